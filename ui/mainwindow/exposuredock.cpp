#include "ui/mainwindow/exposuredock.h"

#include "MP_calc.h"
#include "core/progressservices.h"
#include "core/settingsvalue.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/exposurelabel.h"
#include "ui/widgets/hdrslider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace {

QString ToolTip(const char *context, const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate(context, key) + QStringLiteral("</p></H3><p></p>");
}

QString StyleCodes(const QString &sheet) { return ProgressServices::get().replaceStyleSheetCodes(sheet); }

void LogStep(double start, const char *step)
{
    std::cout << " " << static_cast<long long>(MP_UI_CalcTimeDifference(start)) << step << std::endl;
}

const char *const kPresetNames[HDRExposureDockWidget::kPresets] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
};

} // namespace

// --- group box -------------------------------------------------------------------------------

HDRExposureGroupBox::HDRExposureGroupBox(QWidget *parent) : QGroupBox(parent)
{
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    setMaximumWidth(260);

    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->setContentsMargins(4, 5, 4, 5);
    column->setSpacing(5);

    auto *thumbnails = new QHBoxLayout;
    thumbnails->setContentsMargins(0, 1, 0, 1);
    thumbnails->setSpacing(2);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(ToolTip("HDRExposureGroupBox", QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip Belichtungsreihenbild")));
    m_pWeightmapLabel = new HDRExposureLabel(this);
    m_pWeightmapLabel->setToolTip(ToolTip("HDRExposureGroupBox", QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip Gewichtungsbild")));
    for (HDRExposureLabel *label : {m_pColourLabel, m_pWeightmapLabel}) {
        thumbnails->addWidget(label);
        connect(label, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    }
    column->addLayout(thumbnails);

    auto *marks = new QHBoxLayout;
    marks->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    marks->addWidget(m_pMasterLabel);
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(ToolTip("HDRExposureGroupBox", QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    marks->addWidget(m_pSyntheticCheckBox);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete"), QIcon()));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(ToolTip("HDRExposureGroupBox", QT_TRANSLATE_NOOP("HDRExposureGroupBox", "Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    marks->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    column->addLayout(marks);

    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                    100, 5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pWeightSlider->setToolTip(ToolTip("HDRExposureGroupBox", QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip Global weight slider")));
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    m_pWeightSlider->SetCenterValueInt(50);
    column->addWidget(m_pWeightSlider);

    m_pExposureValueSlider =
        new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100, 10, 1,
                      false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false);
    m_pExposureValueSlider->setToolTip(ToolTip("HDRExposureGroupBox", QT_TRANSLATE_NOOP("HDRExposureGroupBox", "tooltip EV slider")));
    m_pExposureValueSlider->SetCenterValueInt(0);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
    column->addWidget(m_pExposureValueSlider);

    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    column->addWidget(m_pSpacer);

    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void HDRExposureGroupBox::showEvent(QShowEvent *event)
{
    if (!m_bStyled) {
        m_pMasterLabel->setStyleSheet(StyleCodes(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(event);
}

void HDRExposureGroupBox::SetExposure(CExposure *exposure, bool refreshOnly)
{
    auto drawThumbnails = [this](CExposure *e) {
        m_pColourLabel->setPixmap(e->CreatePixmap(m_pColourLabel->width(), m_pColourLabel->height()));
        m_pWeightmapLabel->setPixmap(
            e->CreatePixmapFromWeightmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
    };
    if (refreshOnly) {
        if (exposure)
            drawThumbnails(exposure);
        return;
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{m_pMasterLabel, m_pDeleteButton, m_pColourLabel,
                                                             m_pWeightmapLabel, m_pWeightSlider,
                                                             m_pExposureValueSlider})
        widget->show();
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    if (exposure) {
        show();
        setCheckable(true);
        setChecked(exposure->m_bActive);
        setEnabled(true);
        setTitle(exposure->m_strFileName);
        const bool on = isChecked();
        m_pMasterLabel->setVisible(exposure->m_bMaster);
        m_pSyntheticCheckBox->hide();
        m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
        m_pDeleteButton->setVisible(!exposure->m_bMaster);
        m_pDeleteButton->setEnabled(on);
        m_pColourLabel->setEnabled(on);
        m_pWeightmapLabel->setEnabled(on);
        drawThumbnails(exposure);
        m_pWeightSlider->setEnabled(on);
        m_pWeightSlider->SetValueF(exposure->m_fGlobalWeight);
        m_pExposureValueSlider->setEnabled(on);
        m_pExposureValueSlider->SetValueF(exposure->m_fExposureValue);
    } else {
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pMasterLabel->hide();
        m_pSyntheticCheckBox->show();
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->show();
        m_pDeleteButton->setEnabled(true);
        m_pColourLabel->clear();
        m_pWeightmapLabel->clear();
    }
    m_pSpacer->hide();
    m_pExposure = exposure;
}

void HDRExposureGroupBox::SetLabelHighlights(bool colour, bool weightmap)
{
    m_pColourLabel->SetChecked(colour);
    m_pWeightmapLabel->SetChecked(weightmap);
}

void HDRExposureGroupBox::ClearSelections()
{
    if (g_pHDRMainWindow && g_pHDRMainWindow->m_pExposureSeriesDock) {
        g_pHDRMainWindow->ClearAllSelectedExposureDockStates();
        return;
    }
    // Without a main window the dock the box sits in clears the marks.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *dock = qobject_cast<HDRExposureDockWidget *>(w)) {
            if (g_pExposureSeries)
                dock->ClearAllSelectedStates(g_pExposureSeries);
            return;
        }
}

void HDRExposureGroupBox::activateClicked(bool checked)
{
    if (!checked && g_pExposureSeries && g_pExposureSeries->GetNumActive() == 1) {
        // The last active exposure cannot be switched off.
        const QSignalBlocker blocker(this);
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    m_pDeleteButton->setEnabled(checked);
    m_pWeightSlider->setEnabled(checked);
    m_pExposureValueSlider->setEnabled(checked);
}

void HDRExposureGroupBox::syntheticClicked()
{
    if (!m_pExposure)
        ClearSelections();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    ClearSelections();
    emit deleteExposure(m_pExposure);
}

void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure)
        return;
    if (sender() == m_pColourLabel) {
        ClearSelections();
        m_bSelected = !m_pColourLabel->m_bChecked;
        emit displayExposureColour(m_pExposure);
    } else if (sender() == m_pWeightmapLabel) {
        ClearSelections();
        m_bSelected = !m_pWeightmapLabel->m_bChecked;
        emit displayExposureWeightmap(m_pExposure);
    }
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pWeightSlider->GetValueF());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->GetValueF());
}

// --- dock ------------------------------------------------------------------------------------

HDRExposureDockWidget::HDRExposureDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // The column's height follows the number of bound boxes (UpdateDisplay),
    // so the layout does not fix its size to its own hint.
    m_pContentLayout->setSpacing(14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    m_pContentLayout->addSpacing(15);
    const int width = m_pContentWidget->width() - 20;

    double t = MP_UI_GetActualTime();
    auto *presetBox = new QGroupBox(tr("HDR WeightPresets"), m_pContentWidget);
    presetBox->setToolTip(ToolTip("HDRExposureDockWidget", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip HDRWeightPreset Groupbox")));
    presetBox->setFixedHeight(60);
    presetBox->setFixedWidth(width);
    auto *presetLayout = new QVBoxLayout(presetBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(presetBox);
    m_pPresetComboBox->setMaximumWidth(270);
    for (const char *name : kPresetNames)
        m_pPresetComboBox->addItem(tr(name));
    m_pPresetComboBox->setMaxVisibleItems(10);
    presetLayout->addWidget(m_pPresetComboBox);
    m_pContentLayout->addWidget(presetBox);
    m_pPresetComboBox->SetCurrentIndex(1, true);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);
    presetBox->hide();
    LogStep(t, " ms - HDRWeightPresets");

    t = MP_UI_GetActualTime();
    // The main window's slots when the parent has them (string connections,
    // so that any receiver with these slots can stand in for it).
    static const char *const kAnnouncements[][2] = {
        {SIGNAL(activateExposure(CExposure *, bool)), SLOT(activateExposure(CExposure *, bool))},
        {SIGNAL(syntheticExposure(CExposure *)), SLOT(syntheticExposure(CExposure *))},
        {SIGNAL(deleteExposure(CExposure *)), SLOT(deleteExposure(CExposure *))},
        {SIGNAL(displayExposureColour(CExposure *)), SLOT(displayExposureColour(CExposure *))},
        {SIGNAL(displayExposureWeightmap(CExposure *)), SLOT(displayExposureWeightmap(CExposure *))},
        {SIGNAL(globalWeightChanged(CExposure *, float)), SLOT(globalWeightChanged(CExposure *, float))},
        {SIGNAL(synExposureValueChanged(CExposure *, float)), SLOT(synExposureValueChanged(CExposure *, float))},
    };
    for (int i = 0; i < kBoxes; ++i) {
        auto *box = new HDRExposureGroupBox(m_pContentWidget);
        m_pGroupBoxes[i] = box;
        m_pContentLayout->addWidget(box);
        box->setFixedWidth(width);
        if (parent) {
            for (const auto &announcement : kAnnouncements) {
                const QByteArray slot =
                    QMetaObject::normalizedSignature(announcement[1] + 1); // without the SLOT code digit
                if (parent->metaObject()->indexOfSlot(slot.constData()) >= 0)
                    connect(box, announcement[0], parent, announcement[1]);
            }
        }
        // After the main window's slot, so that it runs first.
        connect(box, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
        connect(box, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRExposureDockWidget::resetLabelHighlights);
        box->setToolTip(ToolTip("HDRExposureDockWidget", QT_TRANSLATE_NOOP("HDRExposureDockWidget", "tooltip Belichtungsreihenbild an/aus")));
    }
    LogStep(t, " ms - HDRGroupBoxes");

    t = MP_UI_GetActualTime();
    auto *spacer = new QWidget(m_pContentWidget);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pContentLayout->addWidget(spacer);
    LogStep(t, " ms - spacerItem");
}

void HDRExposureDockWidget::UpdateDisplay(CExposureSeries *series, bool refreshOnly)
{
    if (refreshOnly) {
        if (series)
            for (int i = 0; i < series->GetNumExposures() && i < kBoxes; ++i)
                m_pGroupBoxes[i]->SetExposure(series->m_vecExposures[(size_t)i], true);
        return;
    }
    if (series && series->GetNumExposures() > 0) {
        // Before the dock was ever laid out (a document opened at start-up)
        // the box has no height of its own yet: the size hint of the bound box
        // stands in.
        HDRExposureGroupBox *first = m_pGroupBoxes[0];
        const bool laidOut = first->testAttribute(Qt::WA_Resized);
        int height = first->height();
        const int count = series->GetNumExposures();
        m_iBoundBoxes = 0;
        for (int i = 0; i < kBoxes; ++i) {
            m_pGroupBoxes[i]->SetExposure(i < count ? series->m_vecExposures[(size_t)i] : nullptr, false);
            if (i < count)
                ++m_iBoundBoxes;
        }
        if (!laidOut)
            height = first->sizeHint().height();
        m_strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, count);
        // Never shorter than the column needs for its bound boxes, the gaps
        // and the bottom spacer: the boxes stay whole.
        m_pContentWidget->setFixedHeight(
            std::max((height + 20) * m_iBoundBoxes, m_pContentLayout->sizeHint().height()));
        return;
    }
    for (HDRExposureGroupBox *box : m_pGroupBoxes)
        box->SetExposure(nullptr, false);
    m_iBoundBoxes = 0;
    m_strTitle = tr("Belichtungsreihe");
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    const int boxes = g_pExposureSeries ? std::min(g_pExposureSeries->GetNumExposures() + 1, (int)kBoxes) : kBoxes;
    for (int i = 0; i < boxes; ++i)
        m_pGroupBoxes[i]->SetLabelHighlights(false, false);
}

void HDRExposureDockWidget::ClearAllSelectedStates(CExposureSeries *series)
{
    const int boxes = series ? std::min(series->GetNumExposures(), (int)kBoxes) : 0;
    for (int i = 0; i < boxes; ++i)
        m_pGroupBoxes[i]->m_bSelected = false;
}

void HDRExposureDockWidget::ScrollToCenter() { m_pScrollArea->verticalScrollBar()->setValue(0); }

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries *series = g_pExposureSeries;
    if (!series || series->GetNumExposures() == 0)
        return;
    series->CalcGlobalHDRWeights(index);
    CExposure *first = series->m_vecExposures[0];
    m_pGroupBoxes[0]->m_pWeightSlider->SetValueF(first->m_fGlobalWeight);
    // -1 marks the announcement as coming from a preset: the main window
    // keeps the selector as it is.
    first->m_fGlobalWeight = -1.0f;
    m_pGroupBoxes[0]->sliderWeightValueChanged();
    UpdateDisplay(series, false);
}

void HDRExposureDockWidget::ResetPresetToIndex(int idx) { m_pPresetComboBox->SetCurrentIndex(idx, true); }

void HDRExposureDockWidget::GetInfoText(QString &text) { text = tr("HDRExposureDockWidget tavin"); }

void HDRExposureDockWidget::SaveProject(QSettings &settings, const QString &) const
{
    settings.setValue(QStringLiteral("ExposureDock/Preset"), m_pPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings &settings, const QString &)
{
    qint64 index = 0;
    if (!SettingsValueToInt64(settings.value(QStringLiteral("ExposureDock/Preset")), &index) || index < 0
        || index >= kPresets)
        index = 0;
    ResetPresetToIndex(static_cast<int>(index));
}
