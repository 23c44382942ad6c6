// The film-type panel (kept hidden): a look of a photographic film chosen
// from the shipped film-type list, its intensity and grain, and whether it is
// applied before or after the operators. The list is read once at start-up
// into the dock's table, which the operator stack's film-type pass reads.
#include "ui/panels/paneltip.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/presetbrowserlink.h"
#include "ui/panels/variantrun.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/widgethost.h"

#include "platform/paths.h"

#include "MP_calc.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

const char *const kFilmTypeAttributes[kFilmTypeValues] = {
    "gradation", "brightness", "contrast", "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",  "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared", "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};

namespace {

// A value of the list: a text that is no finite number reads as 0, any
// other is limited to -1..1.
float FilmTypeValue(const QDomElement &entry, const char *name)
{
    bool ok = false;
    const float v = entry.attribute(QLatin1String(name)).toFloat(&ok);
    if (!ok || !std::isfinite(v))
        return 0.0f;
    return std::clamp(v, -1.0f, 1.0f);
}


} // namespace

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    m_pFilmTypGroupBox = new QGroupBox(tr("Filmtyp"), this);
    m_pFilmTypGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pFilmTypGroupBox);
    auto *layout = new QVBoxLayout(m_pFilmTypGroupBox);
    layout->setContentsMargins(11, 5, 11, 11);

    m_pFilmTypResetButton = PanelButton("FilmTypeToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Filmtyp ResetButton"), 17, 20);
    m_pFilmTypResetButton->setEnabled(false);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    m_pFilmTypBrowserButton = PanelButton("HDRBrowser", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip FilmType Browser Button"), 32, 26);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    m_pFilmTypBrowserButton->hide();

    m_pFilmTypComboBox = new GUI::CComboBox;
    m_pFilmTypComboBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Filmtyp")));
    QFile list(Platform::contentsFolder() + QStringLiteral("/settings/filmtypes_tavin.xml"));
    ReadFilmTypeList(list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray());
    m_pFilmTypComboBox->setMaxVisibleItems(30);
    m_pFilmTypComboBox->setFixedHeight(26);
    m_pFilmTypComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::filmTypIndexChanged);

    m_pFilmTypPreButton = PanelButton("FilmTypPre", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Filmtyp PreButton"), 17, 20);
    m_pFilmTypPostButton = PanelButton("FilmTypPost", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Filmtyp PostButton"), 17, 20);
    for (QPushButton *b : {m_pFilmTypPreButton, m_pFilmTypPostButton})
        b->setCheckable(true);
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 1);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    m_pFilmTypPostButton->hide();

    auto *row = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_pFilmTypBrowserButton), static_cast<QWidget *>(m_pFilmTypResetButton),
                       static_cast<QWidget *>(m_pFilmTypComboBox), static_cast<QWidget *>(m_pFilmTypPreButton),
                       static_cast<QWidget *>(m_pFilmTypPostButton)})
        row->addWidget(w);
    layout->addLayout(row);

    m_pFilmTypIntensitySlider =
        new HDRSlider(m_pFilmTypGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 100,
                      10, 1, false, QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), false);
    m_pFilmTypIntensitySlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Filmtype Intensity Slider")));
    m_pFilmTypIntensitySlider->SetCenterValueF(1.0f);
    m_pFilmTypGrainingSlider = new HDRSlider(
        m_pFilmTypGroupBox, tr("Körnung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        false);
    m_pFilmTypGrainingSlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Filmtype Graining Slider")));
    m_pFilmTypGrainingSlider->SetCenterValueF(0.2f);
    for (HDRSlider *s : {m_pFilmTypIntensitySlider, m_pFilmTypGrainingSlider}) {
        layout->addWidget(s);
        s->SetToCenterValue();
        static_cast<_QSlider *>(s->InnerSlider())->SetKeyInterval(400.0);
        s->hide();
    }
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged);
    m_pFilmTypGroupBox->hide();
}

void HDRPostProcessingDockWidget::ReadFilmTypeList(const QByteArray &xml)
{
    const QSignalBlocker blocker(m_pFilmTypComboBox);
    m_pFilmTypComboBox->clear();
    for (SFilmTyp &record : m_asFilmTyp)
        record = SFilmTyp();

    QDomDocument doc;
    if (!xml.isEmpty()) {
        QString message;
        int line = 0, column = 0;
        if (!doc.setContent(xml, &message, &line, &column)) {
            std::printf("ERROR in filmtypes.xml: %s at line %d column %d\n", message.toLocal8Bit().constData(), line,
                        column);
            doc.clear();
        }
    }

    std::printf("filmtypes: ");
    const QDomNodeList entries = doc.elementsByTagName(QStringLiteral("operator"));
    int taken = 0;
    for (int i = 0; i < entries.size() && taken < kMaxFilmTypes; ++i) {
        const QDomElement entry = entries.at(i).toElement();
        if (entry.attribute(QStringLiteral("visible")) != QLatin1String("1")
            || entry.attribute(QStringLiteral("version")).toInt() > 300)
            continue;
        const QString name = entry.attribute(QStringLiteral("name"));
        if (name.contains(QLatin1String("Separator"))) {
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        } else {
            SFilmTyp &record = m_asFilmTyp[taken];
            for (int v = 0; v < kFilmTypeValues; ++v)
                record.afValue[v] = FilmTypeValue(entry, kFilmTypeAttributes[v]);
            m_pFilmTypComboBox->addItem(QCoreApplication::translate("FilmTypes", name.toUtf8().constData()), taken);
            ++taken;
        }
        std::printf("%s, ", name.toUtf8().constData());
    }
    std::printf("\n");
    std::fflush(stdout);
}

SFilmTypeChoice HDRPostProcessingDockWidget::GetFilmTypeChoice() const
{
    SFilmTypeChoice choice;
    if (!m_pFilmTypComboBox)
        return choice;
    choice.iFilmTyp = m_pFilmTypComboBox->currentData().toInt();
    choice.fIntensity = m_pFilmTypIntensitySlider->GetValueF();
    choice.fGraining = m_pFilmTypGrainingSlider->GetValueF();
    return choice;
}

bool HDRPostProcessingDockWidget::GetFilmTypeRecord(int index, float *values) const
{
    if (index < 0 || index >= kMaxFilmTypes || !values)
        return false;
    std::copy(std::begin(m_asFilmTyp[index].afValue), std::end(m_asFilmTyp[index].afValue), values);
    return true;
}

void HDRPostProcessingDockWidget::RefreshWithPreviews()
{
    IPresetBrowserLink *browser = GetPresetBrowserLink();
    browser->StopAllPreviews();
    UpdatePostProcessing(true, true);
    browser->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    const int t = std::clamp(m_pFilmTypComboBox->currentData().toInt(), 0, kMaxFilmTypes - 1);
    m_pFilmTypResetButton->setEnabled(t != 0);
    m_pFilmTypIntensitySlider->SetValueF(1.0f);
    m_pFilmTypGrainingSlider->SetCenterValueF(m_asFilmTyp[t].afValue[SFilmTyp::kGrainStrength]);
    m_pFilmTypGrainingSlider->SetToCenterValue();
    GetPresetBrowserLink()->SetAllFilmTypes(t);
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetFilmTyp(t);
}

void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    RefreshWithPreviews();
}

void HDRPostProcessingDockWidget::filmTypResetButtonClicked() { m_pFilmTypComboBox->setCurrentIndex(0); }

void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    MP_UI_SetFilmTypeAfterPPMode(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    if (m_pFilmTypComboBox->currentData().toInt() > 0)
        RefreshWithPreviews();
}

void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged() { RefreshWithPreviews(); }
void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged() { RefreshWithPreviews(); }

void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    SVariantRun run;
    run.iCount = m_pFilmTypComboBox->count();
    run.iCurrent = m_pFilmTypComboBox->currentIndex();
    run.caption = [this](int i) { return m_pFilmTypComboBox->itemText(i); };
    run.show = [this](int i) {
        m_pFilmTypComboBox->SetCurrentIndex(i, true);
        handleFilmTypIndexChanged();
    };
    run.recompute = [this] { RecomputeForced(m_pCurrentPostProcessing); };
    RunVariantBrowser(run);
}
