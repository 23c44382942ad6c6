// The structure assistant (kept hidden): one of ten scene or measure types
// and, for it, four class weights and a smoothing value. The class weights
// are remembered per type, so switching types and back restores them. Every
// change hands the structure record to every preset tile's stack.
#include "ui/panels/paneltip.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/presetbrowserlink.h"

#include "ui/widgets/hdrslider.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kStructureTypes = 11;

struct SStructureClass {
    const char *pName;   // translated in the dock's context
    const char *pGroove; // end colour of the groove; null: leave the groove
    int iColour;
};

struct SStructureType {
    const char *pIcon; // null: the button shows "-"
    const char *pTip;
    SStructureClass aClass[4];
};

const SStructureClass kOther = {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF};
const SStructureClass kUnused = {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0F0F0F};
const SStructureType kStructureTypeTable[kStructureTypes] = {
    {nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ keiner"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), nullptr, 0xFFFFFF}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), nullptr, 0xFFFFFF}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), nullptr, 0xFFFFFF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), nullptr, 0xFFFFFF}}},
    {"StrukturTyp_01_Wiese", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Nebel"), "dfdfdf", 0xDFDFDF}, kOther}},
    {"StrukturTyp_02_Altstadt", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "7f7fdf", 0x1F1FDF}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Holz/Steine"), "dfaf7f", 0xDFAF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Beton/Wolken"), "dfdfdf", 0xDFDFDF}, kOther}},
    {"StrukturTyp_03_Strand", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Strand"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand"), "dfbf7f", 0xDFBF1F}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wasser/Himmel"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Gischt"), "dfdfdf", 0xDFDFDF}, kOther}},
    {"StrukturTyp_04_Blume", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Blumen"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "7f7fdf", 0x1F1FDF}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blüten"), "df7f7f", 0xDF1F1F}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
      kOther}},
    {"StrukturTyp_05_Wald", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wald"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "grünes Laub"), "7fdf7f", 0x1FDF1F}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Herbstlaub"), "df9f7f", 0xDF5F1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "7f7fdf", 0x1F1FDF}, kOther}},
    {"StrukturTyp_06_Wuste", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wüste"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand/Steine"), "dfaf7f", 0xDF8F1F}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "7f7fdf", 0x1F1FDF}, kOther}},
    {"StrukturTyp_07_Schneeberg", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schnee/Wolken"), "dfdfdf", 0xDFDFDF}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "7f7fdf", 0x1F1FDF},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F}, kOther}},
    {"StrukturTyp_08_Sharpness", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hohe Schärfe"), "df7f7f", 0xDF1F1F}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "mittlere Schärfe"), "7fdf7f", 0x1FDF1F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geringe Schärfe"), "7f7fdf", 0x1F1FDF}, kUnused}},
    {"StrukturTyp_09_Luminanz", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lichter"), "dfdf7f", 0xDFDF7F}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Mitteltöne"), "bfbfbf", 0xBFBFBF}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schatten"), "7f7fdf", 0x1F1F7F},
      kUnused}},
    {"StrukturTyp_10_Saturation", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Farbe"),
     {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "kräftige Farbe"), "df7f7f", 0xDF1F1F}, {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normale Farbe"), "afaf5f", 0xDFDF7F},
      {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gringe Farbe"), "afafaf", 0xAFAFAF}, kUnused}},
};


} // namespace

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    m_pStructureGroupBox = new QGroupBox(tr("Struktur-Assistent"), this);
    m_pStructureGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pStructureGroupBox);
    m_pStructureGroupBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur-Assistent")));
    auto *layout = new QVBoxLayout(m_pStructureGroupBox);

    for (int t = 0; t < kStructureTypes; ++t) {
        const SStructureType &type = kStructureTypeTable[t];
        QPushButton *b = m_pStructureTypButton[t] = PanelButton(type.pIcon, type.pTip, t == 0 ? 20 : 32, 22);
        if (t == 0)
            b->setText(tr("-"));
        b->setCheckable(true);
        b->setChecked(t == 0);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
    }
    m_pStructureShowButton = PanelButton("StructureShowDetection", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur anzeigen"), 20, 22);
    m_pStructureShowButton->setCheckable(true);
    m_pStructureShowButton->setEnabled(false);
    connect(m_pStructureShowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypButtonClicked);
    m_pStructureTypToZeroButton = PanelButton("StrukturSetValue", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Zero"), 20, 18);
    m_pStructureTypToFullButton = PanelButton("StrukturSetValue", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Full"), 20, 18);
    for (QPushButton *b : {m_pStructureTypToZeroButton, m_pStructureTypToFullButton})
        b->setEnabled(false);
    connect(m_pStructureTypToZeroButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    connect(m_pStructureTypToFullButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);

    auto *first = new QHBoxLayout;
    first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    first->setSpacing(21);
    for (int t = 0; t <= 5; ++t)
        first->addWidget(m_pStructureTypButton[t]);
    first->addWidget(m_pStructureShowButton);
    layout->addLayout(first);
    auto *second = new QHBoxLayout;
    second->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    second->setSpacing(21);
    second->addWidget(m_pStructureTypToZeroButton);
    for (int t = 6; t <= 10; ++t)
        second->addWidget(m_pStructureTypButton[t]);
    second->addWidget(m_pStructureTypToFullButton);
    layout->addLayout(second);

    const QString line =
        GetWidgetHost()->ReplaceStyleSheetCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;"));
    auto separator = [&] {
        auto *w = new QWidget;
        w->setFixedHeight(2);
        w->setStyleSheet(line);
        w->hide();
        layout->addWidget(w);
        return w;
    };
    m_pStructureSeparator1 = separator();
    for (HDRSlider *&s : m_pStructureSlider) {
        s = new HDRSlider(m_pStructureGroupBox, QStringLiteral(" "), tr("0%"), tr("100%"), QStringLiteral("%"), 0, 100,
                          10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
        s->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Slider")));
        s->SetValueF(1.0f);
    }
    for (HDRSlider *s : m_pStructureSlider)
        layout->addWidget(s);
    m_pStructureSeparator2 = separator();
    m_pStructureSmoothSlider = new HDRSlider(
        m_pStructureGroupBox, tr("Glättung"), tr("0%"), tr("100%"), QStringLiteral("%"), 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
                       "stop:0.82 #bfbfbf, stop:1 #3f3f3f"),
        false);
    m_pStructureSmoothSlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Glättung Slider")));
    m_pStructureSmoothSlider->SetValueF(0.25f);
    m_pStructureSmoothSlider->SetCenterValueF(0.25f);
    layout->addWidget(m_pStructureSmoothSlider);
    for (HDRSlider *s : {m_pStructureSlider[0], m_pStructureSlider[1], m_pStructureSlider[2], m_pStructureSlider[3],
                         m_pStructureSmoothSlider}) {
        s->hide();
        static_cast<_QSlider *>(s->InnerSlider())->SetKeyInterval(400.0);
        connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
    }
    m_pStructureGroupBox->hide();
}

int HDRPostProcessingDockWidget::getStructureType() const
{
    for (int t = kStructureTypes - 1; t >= 0; --t)
        if (m_pStructureTypButton[t] && m_pStructureTypButton[t]->isChecked())
            return t;
    return 0;
}

void HDRPostProcessingDockWidget::setStructureType(int type)
{
    for (QPushButton *b : m_pStructureTypButton)
        b->setChecked(false);
    if (type < 0 || type >= kStructureTypes)
        return;
    const bool none = type == 0;
    if (none)
        m_pStructureShowButton->setChecked(false);
    m_pStructureShowButton->setEnabled(!none);
    m_pStructureTypToZeroButton->setEnabled(!none);
    m_pStructureTypToFullButton->setEnabled(!none);
    m_pStructureTypButton[type]->setChecked(true);
    m_pStructureSeparator1->setVisible(!none);
    m_pStructureSeparator2->setVisible(!none);
    m_pStructureSmoothSlider->setVisible(!none);
    const SStructureType &entry = kStructureTypeTable[type];
    for (int c = 0; c < 4; ++c) {
        const SStructureClass &k = entry.aClass[c];
        HDRSlider *s = m_pStructureSlider[c];
        s->setVisible(!none && (c < 3 || type <= 7));
        s->SetName(QCoreApplication::translate("HDRPostProcessingDockWidget", k.pName));
        // An empty groove leaves the slider's groove as it was.
        s->SetStyleSheet(k.pGroove ? QStringLiteral("stop:0 #3f3f3f, stop:1 #") + QLatin1String(k.pGroove)
                                   : QString());
        m_aiStructureColor[c] = k.iColour;
    }
}

void HDRPostProcessingDockWidget::setStructureSliderValues(float smooth, float value1, float value2, float value3,
                                                           float value4)
{
    const float values[4] = {value1, value2, value3, value4};
    const QSignalBlocker smoothBlocker(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->SetValueF(smooth);
    for (int c = 0; c < 4; ++c) {
        const QSignalBlocker blocker(m_pStructureSlider[c]);
        m_pStructureSlider[c]->SetValueF(values[c]);
    }
}

void HDRPostProcessingDockWidget::PushStructureData(int type)
{
    GetPresetBrowserLink()->SetAllStructureData(
        type, m_pStructureSmoothSlider->GetValueF(), m_pStructureSlider[0]->GetValueF(),
        m_pStructureSlider[1]->GetValueF(), m_pStructureSlider[2]->GetValueF(), m_pStructureSlider[3]->GetValueF(),
        m_pStructureShowButton->isChecked(), m_aiStructureColor[0], m_aiStructureColor[1], m_aiStructureColor[2],
        m_aiStructureColor[3]);
}

void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    QObject *sender = this->sender();
    int type = getStructureType();
    if (sender != m_pStructureShowButton) {
        int clicked = -1, previous = -1;
        for (int t = 0; t < kStructureTypes; ++t) {
            if (m_pStructureTypButton[t] == sender)
                clicked = t;
            else if (m_pStructureTypButton[t]->isChecked())
                previous = t;
        }
        if (clicked < 0)
            return;
        if (previous < 0)
            previous = type;
        for (int c = 0; c < 4; ++c)
            m_afStructureRecoverValue[previous][c] = m_pStructureSlider[c]->GetValueF();
        type = clicked;
        for (int c = 0; c < 4; ++c)
            m_pStructureSlider[c]->SetValueF(m_afStructureRecoverValue[type][c]);
        setStructureType(type);
    }
    PushStructureData(type);
    const bool show = m_pStructureShowButton->isChecked();
    IPresetBrowserLink *browser = GetPresetBrowserLink();
    if (!show)
        browser->StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (!show)
        browser->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::structureSliderChanged()
{
    const int type = getStructureType();
    for (int c = 0; c < 4; ++c)
        m_afStructureRecoverValue[type][c] = m_pStructureSlider[c]->GetValueF();
    PushStructureData(type);
    RefreshWithPreviews();
}

void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    bool change = false;
    for (HDRSlider *s : m_pStructureSlider)
        change = change || s->GetValueF() != 0.0f;
    if (!change)
        return;
    for (HDRSlider *s : m_pStructureSlider)
        s->SetValueF(0.0f);
    PushStructureData(getStructureType());
    RefreshWithPreviews();
}

void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    bool change = false;
    for (HDRSlider *s : m_pStructureSlider)
        change = change || s->GetValueF() < 1.0f;
    if (!change)
        return;
    for (HDRSlider *s : m_pStructureSlider)
        s->SetValueF(1.0f);
    PushStructureData(getStructureType());
    RefreshWithPreviews();
}
