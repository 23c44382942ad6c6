#include "ui/editors/srcomparewindow.h"

#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/widgetlog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char *const kEMPTY = "___EMPTY___";

QString ToolTip(const char *context, const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate(context, key) + QStringLiteral("</p></H3><p></p>");
}

// The 1 x 1 px spacer that pushes a row's content to the centre or the right.
QSpacerItem *ExpandingSpacer() { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

void DrawWidgetBevel(QWidget *widget)
{
    if (widget->width() < 1 || widget->height() < 1)
        return;
    QPainter painter(widget);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    GUI::DrawRectangle(painter, widget->rect(), Qt::gray, Qt::darkGray);
}

} // namespace

// --- top controls --------------------------------------------------------------------------------

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow *pOwner) : QWidget(pOwner), m_pOwner(pOwner)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);
    CreateDisplayModeControls(layout);
    Reset();
}

void CSuRe_TopControls::Reset()
{
    m_uiDisplayMode = eSPLIT_ORIGINAL_LEFT;
    m_uiQuality = 0;
    m_uiZoomMode = 0;
    m_bRadarEnabled = true;
    m_bZoomEnabled = false;
}

int CSuRe_TopControls::GetDisplayModeType(EDisplayMode eMode)
{
    return (eMode == eSIDE_PROCESSED_LEFT || eMode == eSIDE_ORIGINAL_LEFT) ? eSIDE_BY_SIDE : eSPLIT;
}

QPushButton *CSuRe_TopControls::CreateButton(const char *icon, const char *tooltipKey, const QSize &size)
{
    auto *button = new QPushButton(this);
    // Toggles, not dialog buttons: Return must not press them, and the
    // keyboard stays with the window's shortcut and its Accept button.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setFixedSize(size);
    button->setCheckable(true);
    button->setChecked(false);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setToolTip(ToolTip("CSuRe_TopControls", tooltipKey));
    return button;
}

void CSuRe_TopControls::CreateDisplayModeControls(QBoxLayout *pLayout)
{
    static const char *const kDISPLAY_ICONS[4] = {"SRCompare_DisplayType_0", "SRCompare_DisplayType_1",
                                                  "SRCompare_DisplayType_2", "SRCompare_DisplayType_3"};
    static const char *const kDISPLAY_TIPS[4] = {QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode0"),
                                                 QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode1"),
                                                 QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode2"),
                                                 QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode3")};
    const QSize modeSize(50, 34), toggleSize(34, 34), zoomModeSize(24, 24);

    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    for (int id = 0; id < 4; ++id) {
        m_pDisplayModeButtons[id] = CreateButton(kDISPLAY_ICONS[id], kDISPLAY_TIPS[id], modeSize);
        m_pDisplayModeButtons[id]->setObjectName(QStringLiteral("displayMode%1").arg(id));
        m_pDisplayModeGroup->addButton(m_pDisplayModeButtons[id], id);
    }
    m_pQualityButton = CreateButton("SRCompare_DisplayQuality", QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Quality Mode"),
                                    toggleSize);
    m_pQualityButton->setObjectName(QStringLiteral("quality"));
    m_pRadarButton = CreateButton("SRCompare_Radar", QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Radar"), toggleSize);
    m_pRadarButton->setObjectName(QStringLiteral("radar"));
    m_pZoomButton = CreateButton("SRCompare_Zoom", QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Zoom"), toggleSize);
    m_pZoomButton->setObjectName(QStringLiteral("zoom"));
    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    m_pZoomModeButtons[0] = CreateButton("SRCompare_ZoomMode1", QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Zoom Mode0"),
                                         zoomModeSize);
    m_pZoomModeButtons[1] = CreateButton("SRCompare_ZoomMode2", QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Zoom Mode1"),
                                         zoomModeSize);
    for (int id = 0; id < 2; ++id) {
        m_pZoomModeButtons[id]->setObjectName(QStringLiteral("zoomMode%1").arg(id));
        m_pZoomModeGroup->addButton(m_pZoomModeButtons[id], id);
    }

    // Split modes first (original left, then processed left), then the
    // side-by-side pair, then the toggles.
    pLayout->addSpacerItem(ExpandingSpacer());
    pLayout->addWidget(m_pDisplayModeButtons[eSPLIT_ORIGINAL_LEFT]);
    pLayout->addWidget(m_pDisplayModeButtons[eSPLIT_PROCESSED_LEFT]);
    pLayout->addSpacing(10);
    pLayout->addWidget(m_pDisplayModeButtons[eSIDE_ORIGINAL_LEFT]);
    pLayout->addWidget(m_pDisplayModeButtons[eSIDE_PROCESSED_LEFT]);
    pLayout->addSpacing(50);
    pLayout->addWidget(m_pQualityButton);
    pLayout->addSpacing(10);
    pLayout->addWidget(m_pRadarButton);
    pLayout->addSpacing(10);
    pLayout->addWidget(m_pZoomButton);
    pLayout->addWidget(m_pZoomModeButtons[0]);
    pLayout->addWidget(m_pZoomModeButtons[1]);
    pLayout->addSpacerItem(ExpandingSpacer());

    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    connect(m_pQualityButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnQualityModeChanged);
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
}

void CSuRe_TopControls::CreateShortcuts(CShortcutHelper *pHelper)
{
    if (!pHelper)
        return;
    // A second registry replaces the shortcut: two for one key would block each other.
    delete m_pToggleZoomShortcut;
    m_pToggleZoomShortcut = pHelper->CreateShortcut(this, QStringLiteral("toggleZoom"), CShortcutHelper::MODIFIER_NONE);
    if (m_pToggleZoomShortcut)
        connect(m_pToggleZoomShortcut, &QShortcut::activated, m_pZoomButton, &QPushButton::click);
}

void CSuRe_TopControls::Update(quint32)
{
    for (int id = 0; id < 4; ++id) {
        const QSignalBlocker blocker(m_pDisplayModeButtons[id]);
        m_pDisplayModeButtons[id]->setChecked(unsigned(id) == m_uiDisplayMode);
    }
    {
        const QSignalBlocker blocker(m_pQualityButton);
        m_pQualityButton->setChecked(m_uiQuality == 1);
    }
    {
        const QSignalBlocker blocker(m_pRadarButton);
        m_pRadarButton->setEnabled(m_pOwner->Image()->IsRadarNeeded());
        m_pRadarButton->setChecked(m_bRadarEnabled);
    }
    {
        const QSignalBlocker blocker(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setChecked(m_bZoomEnabled);
        m_pZoomButton->show();
    }
    for (int id = 0; id < 2; ++id) {
        const QSignalBlocker blocker(m_pZoomModeButtons[id]);
        m_pZoomModeButtons[id]->setEnabled(m_bZoomEnabled);
        m_pZoomModeButtons[id]->setChecked(unsigned(id) == m_uiZoomMode);
        m_pZoomModeButtons[id]->show();
    }
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnDisplayModeChanged() -> %1").arg(iDisplayMode));
    if (iDisplayMode < eSPLIT_PROCESSED_LEFT || iDisplayMode > eSIDE_ORIGINAL_LEFT)
        return;
    // A change of layout rebuilds the picture around the current centre.
    const quint32 flags = GetDisplayModeType(EDisplayMode(iDisplayMode)) != GetDisplayModeType()
                              ? (SuRe::uiIMAGE | SuRe::uiGEOMETRY)
                              : SuRe::uiIMAGE;
    m_uiDisplayMode = unsigned(iDisplayMode);
    emit SigDisplayModeChanged();
    emit SigUpdate(flags);
}

void CSuRe_TopControls::OnQualityModeChanged(bool bState)
{
    GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnQualityModeChanged() -> %1").arg(bState ? 1 : 0));
    m_uiQuality = bState ? 1 : 0;
    emit SigUpdate(SuRe::uiIMAGE);
}

void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnRadarEnabled() -> %1").arg(bState ? 1 : 0));
    m_bRadarEnabled = bState;
    emit SigUpdate(SuRe::uiIMAGE);
}

void CSuRe_TopControls::OnZoomEnabled(bool bState)
{
    GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnZoomEnabled() -> %1").arg(bState ? 1 : 0));
    m_bZoomEnabled = bState;
    emit SigUpdate(bState ? (SuRe::uiZOOM | SuRe::uiZOOM_RESET) : SuRe::uiREPAINT);
}

void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode)
{
    GUI::LogLine(QStringLiteral("CSuRe_TopControls::OnZoomModeChanged() -> %1").arg(iZoomMode));
    // Takes effect at the next pointer movement.
    if (iZoomMode == 0 || iZoomMode == 1)
        m_uiZoomMode = unsigned(iZoomMode);
}

void CSuRe_TopControls::paintEvent(QPaintEvent *event)
{
    DrawWidgetBevel(this);
    QWidget::paintEvent(event);
}

// --- caption line --------------------------------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow *pOwner) : QWidget(pOwner), m_pOwner(pOwner)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);
    // 20 points of the 72-dpi design are 20 pixels.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    for (QLabel **label : {&m_pLeft, &m_pRight}) {
        *label = new QLabel(QLatin1String(kEMPTY), this);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*label)->setFont(font);
        layout->addWidget(*label);
    }
    m_pLeft->setObjectName(QStringLiteral("leftCaption"));
    m_pRight->setObjectName(QStringLiteral("rightCaption"));
}

QString CSuRe_InfoAera::GetOriginalText()
{
    return QCoreApplication::translate("CSuRe_InfoAera", "Compare Window Original Image FAMILY_TAVIN");
}

QString CSuRe_InfoAera::GetResultText()
{
    return QCoreApplication::translate("CSuRe_InfoAera", "Compare Window Processed Image FAMILY_TAVIN");
}

void CSuRe_InfoAera::OnSetInfo()
{
    switch (m_pOwner->TopControls()->DisplayMode()) {
    case CSuRe_TopControls::eSPLIT_PROCESSED_LEFT:
    case CSuRe_TopControls::eSIDE_PROCESSED_LEFT:
        m_pLeft->setText(GetResultText());
        m_pRight->setText(GetOriginalText());
        break;
    case CSuRe_TopControls::eSPLIT_ORIGINAL_LEFT:
    case CSuRe_TopControls::eSIDE_ORIGINAL_LEFT:
        m_pLeft->setText(GetOriginalText());
        m_pRight->setText(GetResultText());
        break;
    default:
        m_pLeft->setText(QLatin1String(kEMPTY));
        m_pRight->setText(QLatin1String(kEMPTY));
        break;
    }
}

void CSuRe_InfoAera::showEvent(QShowEvent *event)
{
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    OnSetInfo();
    QWidget::showEvent(event);
}

// --- page controls -------------------------------------------------------------------------------

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow *pOwner) : QWidget(pOwner)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);
    layout->addSpacerItem(ExpandingSpacer());
    m_pDiscard = new QPushButton(GetDiscardText(), this);
    m_pDiscard->setObjectName(QStringLiteral("discard"));
    m_pDiscard->setToolTip(GetDiscardTooltip());
    m_pAccept = new QPushButton(GetAcceptText(), this);
    m_pAccept->setObjectName(QStringLiteral("accept"));
    m_pAccept->setToolTip(GetAcceptTooltip());
    for (QPushButton *button : {m_pDiscard, m_pAccept}) {
        button->setFixedSize(106, 34);
        layout->addWidget(button);
    }
    // Rejecting is left to the close button and Escape; Return accepts.
    m_pDiscard->hide();
    m_pDiscard->setAutoDefault(false);
    m_pAccept->setDefault(true);
    connect(m_pDiscard, &QPushButton::clicked, pOwner, &CSRCompareWindow::OnDiscard);
    connect(m_pAccept, &QPushButton::clicked, pOwner, &CSRCompareWindow::OnAccept);
}

QString CSuRe_PageControls::GetAcceptText()
{
    return QCoreApplication::translate("CSuRe_PageControls", "Compare Window Accept");
}

QString CSuRe_PageControls::GetDiscardText()
{
    return QCoreApplication::translate("CSuRe_PageControls", "Compare Window Discard");
}

QString CSuRe_PageControls::GetAcceptTooltip() { return ToolTip("CSuRe_PageControls", QT_TRANSLATE_NOOP("CSuRe_PageControls", "tooltip Compare Window Accept")); }

QString CSuRe_PageControls::GetDiscardTooltip()
{
    return ToolTip("CSuRe_PageControls", QT_TRANSLATE_NOOP("CSuRe_PageControls", "tooltip Compare Window Discard"));
}

void CSuRe_PageControls::showEvent(QShowEvent *event) { QWidget::showEvent(event); }

// --- window --------------------------------------------------------------------------------------

CSRCompareWindow::CSRCompareWindow(QWidget *pParent) : GUI::CDialog(pParent)
{
    QSize screen(1024, 768);
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->size();
    m_WindowSize = QSize(int(float(screen.width()) * fSCREEN_SHARE), int(float(screen.height()) * fSCREEN_SHARE));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_WindowSize);
    setWindowOpacity(1.0);

    auto *layout = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    m_pInfoArea = new CSuRe_InfoAera(this);
    m_pImage = new CSuRe_Image(this);
    m_pImage->setObjectName(QStringLiteral("picture"));
    m_pPageControls = new CSuRe_PageControls(this);
    layout->addWidget(m_pTopControls);
    layout->addWidget(m_pInfoArea);
    layout->addWidget(m_pImage);
    layout->addWidget(m_pPageControls);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea, &CSuRe_InfoAera::OnSetInfo);
    Reset();
}

bool CSRCompareWindow::sIsRecordUsable(const MP_SRCOMPARE_DATA &data)
{
    return data.original && data.processed && data.originalWidth > 0 && data.originalHeight > 0
           && data.processedWidth > 0 && data.processedHeight > 0;
}

int CSRCompareWindow::Show(const MP_SRCOMPARE_DATA &data)
{
    if (!sIsRecordUsable(data)) {
        GUI::LogLine(QStringLiteral("CSRCompareWindow::Show()-> Not shown, images missing or empty. Original: %1 / %2"
                                    "    Zoomed: %3 / %4")
                         .arg(data.original ? data.originalWidth : 0)
                         .arg(data.original ? data.originalHeight : 0)
                         .arg(data.processed ? data.processedWidth : 0)
                         .arg(data.processed ? data.processedHeight : 0));
        return eREJECTED;
    }
    Init(data);
    m_pTopControls->Init();
    m_pImage->Init();
    GUI::LogLine(QStringLiteral("CSRCompareWindow::Show()-> Original: %1 / %2    Zoomed: %3 / %4")
                     .arg(data.originalWidth)
                     .arg(data.originalHeight)
                     .arg(data.processedWidth)
                     .arg(data.processedHeight));
    const int result = GUI::CDialog::Show();
    m_pImage->Exit();
    // The copy keeps the caller's record, but not a pointer into the freed bitmaps.
    m_Data.output = nullptr;
    m_Data.outputWidth = m_Data.outputHeight = 0;
    return result;
}

void CSRCompareWindow::Init(const MP_SRCOMPARE_DATA &data)
{
    setWindowTitle(data.title ? QString::fromWCharArray(data.title) : QStringLiteral("Compare view"));
    Reset();
    m_Data = data;
}

void CSRCompareWindow::Reset() { m_Data = MP_SRCOMPARE_DATA{}; }

void CSRCompareWindow::Update(quint32 uiUpdateFlags)
{
    m_pImage->Update(uiUpdateFlags);
    m_pTopControls->Update(uiUpdateFlags);
}

void CSRCompareWindow::CreateShortcuts(CShortcutHelper *pHelper)
{
    if (!pHelper)
        return;
    pHelper->SetCategory(QStringLiteral("SRCompareWindow"));
    m_pTopControls->CreateShortcuts(pHelper);
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CSRCompareWindow::OnAccept()
{
    GUI::LogLine(QStringLiteral("CSRCompareWindow::OnAccept()"));
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    GUI::LogLine(QStringLiteral("CSRCompareWindow::OnDiscard()"));
    reject();
}

void CSRCompareWindow::showEvent(QShowEvent *event)
{
    // The picture area needs its final size before the first rendering.
    setFixedSize(m_WindowSize);
    layout()->activate();
    Update(SuRe::uiGEOMETRY | SuRe::uiINITIAL_CENTER | SuRe::uiCHECKERBOARD | SuRe::uiIMAGE | SuRe::uiRADAR);
    GUI::CDialog::showEvent(event);
}
