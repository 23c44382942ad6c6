// The dock's two modes (finishing and expert) and the panels each shows, the
// painter and stencil windows opened from the finishing mode, the hidden
// web-animation group, and the dock's info text.
#include "ui/panels/dockwindowlink.h"
#include "ui/panels/paneltip.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/presetbrowserlink.h"

#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/widgethost.h"

#include "core/options.h"

#include "MP_calc.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

NullDockWindowLink g_noWindowLink;
IDockWindowLink *g_pDockWindowLink = nullptr;

QString Framed(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

} // namespace

IDockWindowLink *GetDockWindowLink() { return g_pDockWindowLink ? g_pDockWindowLink : &g_noWindowLink; }

void SetDockWindowLink(IDockWindowLink *link) { g_pDockWindowLink = link; }

// --- the two modes ---------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    m_pSplittedModeFinishButton = new QPushButton(tr("Finalisieren"));
    m_pSplittedModeExpertButton = new QPushButton(tr("Experte"));
    m_pSplittedModeFinishButton->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Finalisieren Button")));
    m_pSplittedModeExpertButton->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Expertenmodus Button")));
    for (QPushButton *button : {m_pSplittedModeFinishButton, m_pSplittedModeExpertButton}) {
        button->setCheckable(true);
        button->setFixedHeight(24);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    m_pSplittedModeFinishButton->setChecked(true);
    m_pExtraLayout->addLayout(row);
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // A click on the checked expert button unchecks it: it is checked again.
    const bool expert = sender() == m_pSplittedModeExpertButton;
    m_pSplittedModeExpertButton->setChecked(expert);
    m_pSplittedModeFinishButton->setChecked(!expert);
    if (expert)
        RecalcExpertInfoArea();
    SetupDockWidgetByMode();
}

bool HDRPostProcessingDockWidget::IsExpertMode() const
{
    return m_pSplittedModeExpertButton && m_pSplittedModeExpertButton->isChecked();
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    if (!m_pSplittedModeExpertButton || !m_pSplittedModeFinishButton)
        return;
    // With both buttons checked the finishing mode is applied last and wins;
    // with neither nothing changes.
    for (const bool expert : {true, false}) {
        const QPushButton *button = expert ? m_pSplittedModeExpertButton : m_pSplittedModeFinishButton;
        if (!button->isChecked())
            continue;
        for (QWidget *hidden : std::initializer_list<QWidget *>{m_pTonemappingCollapsible, m_pWebAnimGroupBox})
            if (hidden)
                hidden->hide();
        if (m_pPostProcessCollapsible)
            m_pPostProcessCollapsible->setVisible(expert);
        if (m_pStackGroupBox)
            m_pStackGroupBox->setVisible(expert);
        if (m_pParameterStack)
            m_pParameterStack->setVisible(expert && m_pStackList && m_pStackList->count() > 0);
        SetupFinishingPanelsByMode(expert);
    }
}

void HDRPostProcessingDockWidget::GetInfoText(QString &text)
{
    text = tr("HDRPostProcessingDockWidget tavin VERSION_PRO") + QStringLiteral("</br>");
}

// --- painter and stencil windows -------------------------------------------------------------------

void HDRPostProcessingDockWidget::SetStencilActiveModefromButton()
{
    MP_UI_SetPPStencilCopyMode(m_pStencilActiveButton->isChecked() ? 1 : 0);
}

namespace {

// After a painter window: an accepted one recomputes in the preview mode it
// found (switching back when the opening switched it); the preset previews
// restart in either case.
void FinishPainterWindow(HDRPostProcessingDockWidget *dock, bool accepted, bool previewBefore)
{
    if (accepted) {
        if (CPostProcessing *stack = dock->CurrentPostProcessing()) {
            stack->m_bChanged = true;
            stack->m_bForced = true;
        }
        if (COptions::getInstance()->m_bPreviewMode == previewBefore)
            dock->UpdatePostProcessing(false, false);
        else
            GetWidgetHost()->TogglePreviewButton();
    }
    if (GetDockWindowLink()->IsPresetsDockVisible())
        GetPresetBrowserLink()->CreateAllPreviews(true);
}

void StopPresetPreviews()
{
    QApplication::processEvents();
    if (GetDockWindowLink()->IsPresetsDockVisible())
        GetPresetBrowserLink()->StopAllPreviews();
}

} // namespace

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    IDockWindowLink *link = GetDockWindowLink();
    if (link->IsAutoUndoStencilChecked())
        link->SetUndo();
    link->CountUsage(QStringLiteral("m_iStencilWindowOpened"));

    // The retouch window works on a reduced result without stencils.
    const int stencilMode = MP_UI_GetPPStencilCopyMode();
    MP_UI_SetPPStencilCopyMode(0);
    const bool previewBefore = COptions::getInstance()->m_bPreviewMode;
    if (previewBefore)
        UpdatePostProcessing(true, true);
    else
        GetWidgetHost()->TogglePreviewButton();
    StopPresetPreviews();
    MP_UI_SetPPStencilCopyMode(stencilMode);

    int width = 0, height = 0;
    const unsigned short *result = GetWidgetHost()->GetActualPPBuffer(&width, &height);
    const bool accepted = link->ShowStencilPainter(result, width, height);
    m_pStencilActiveButton->setChecked(true);
    SetStencilActiveModefromButton();
    FinishPainterWindow(this, accepted, previewBefore);
}

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    IDockWindowLink *link = GetDockWindowLink();
    if (link->IsAutoUndoSelectivePaintChecked())
        link->SetUndo();
    link->CountUsage(QStringLiteral("m_iSelectivePaintWindowOpened"));

    // The painter works on a full-size result without its own work and
    // without stencils.
    const int selectiveMode = MP_UI_GetPPSelectiveCalcMode();
    const int stencilMode = MP_UI_GetPPStencilCopyMode();
    MP_UI_SetPPSelectiveCalcMode(0);
    MP_UI_SetPPStencilCopyMode(0);
    const bool previewBefore = COptions::getInstance()->m_bPreviewMode;
    if (!previewBefore)
        UpdatePostProcessing(true, true);
    else
        GetWidgetHost()->TogglePreviewButton();
    StopPresetPreviews();
    MP_UI_SetPPSelectiveCalcMode(selectiveMode);
    const bool accepted = link->ShowSelectivePainter();
    MP_UI_SetPPStencilCopyMode(stencilMode);

    m_pSelectivePainterActiveButton->setChecked(true);
    SetSelectiveCalcModefromButton();
    FinishPainterWindow(this, accepted, previewBefore);
}

// --- web animations --------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    m_pWebAnimGroupBox = new QGroupBox(tr("Web-Animationen"), this);
    m_pWebAnimGroupBox->setMaximumWidth(285);
    m_pWebAnimGroupBox->setToolTip(Framed(tr("tooltip Web-Animationen")));
    m_pContentLayout->addWidget(m_pWebAnimGroupBox);
    auto *layout = new QVBoxLayout(m_pWebAnimGroupBox);

    const auto addRow = [&](const QString &caption, const QString &tip) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(caption);
        label->setFixedWidth(70);
        auto *edit = new QLineEdit;
        edit->setFixedHeight(22);
        edit->setToolTip(Framed(tip));
        row->addWidget(label);
        row->addWidget(edit);
        layout->addLayout(row);
        return edit;
    };
    m_pWebAnimTitleEdit = addRow(tr("Titel:"), tr("Tooltip WebAnim Title"));
    m_pWebAnimAuthorEdit = addRow(tr("Autor:"), tr("Tooltip WebAnim Autor"));

    m_pWebAnimQualitySlider = new HDRSlider(
        m_pWebAnimGroupBox, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                       "stop:1 #3faf3f"),
        false);
    m_pWebAnimQualitySlider->setToolTip(Framed(tr("tooltip Jpg-Qualität")));
    m_pWebAnimQualitySlider->SetValueF(0.778f);
    m_pWebAnimQualitySlider->SetCenterValueF(0.778f);
    layout->addWidget(m_pWebAnimQualitySlider);

    m_pWebAnimSaveButton = new QPushButton(tr("Web-Animation speichern"));
    m_pWebAnimSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("AnimWeb"), QIcon()));
    m_pWebAnimSaveButton->setToolTip(Framed(tr("tooltip Web-Animation speichern")));
    m_pWebAnimSaveButton->setFixedHeight(40);
    layout->addWidget(m_pWebAnimSaveButton);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);

    m_pWebAnimGroupBox->hide();
}

namespace {

int WebAnimQuality(const HDRSlider *slider)
{
    return int(std::clamp(slider->GetValueF() * 90.0f + 10.0f, 1.0f, 100.0f));
}

} // namespace

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    GetDockWindowLink()->CalcWebAnim(false, 1, WebAnimQuality(m_pWebAnimQualitySlider), 0, 0, 0, 0, 0,
                                     m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    GetDockWindowLink()->CalcVideoAnim(false, 1, WebAnimQuality(m_pWebAnimQualitySlider), 0, 0, 0, 0, 0,
                                       m_pWebAnimAuthorEdit->text(), m_pWebAnimTitleEdit->text());
}

// --- result image and kept entry points ------------------------------------------------------------

void HDRPostProcessingDockWidget::SaveBrowserImage(QString path)
{
    int width = 0, height = 0;
    const unsigned short *result = GetWidgetHost()->GetActualResultBuffer(&width, &height);
    if (result)
        GetDockWindowLink()->SaveImageFile(path, result, width, height, 100);
}

void HDRPostProcessingDockWidget::GetFarbSpektrumColorValues(float *red, float *orange, float *yellow, float *green,
                                                             float *cyan, float *blue, float *purple, float *magenta)
{
    for (float *out : {red, orange, yellow, green, cyan, blue, purple, magenta})
        if (out)
            *out = 0.5f;
}
