#include "ui/editors/cropwindow.h"

#include "MP_display.h"
#include "ui/editors/croplabel.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

QString BuildDescription(int id, const QString &separator)
{
    const CAspectRatio::SPreset &preset = CAspectRatio::sPRESETS[id];
    QString text = QString::fromLatin1(preset.pcKey);
    if (preset.pcSize)
        text += separator + QString::fromLatin1(preset.pcSize);
    if (preset.bUpright)
        text += separator + QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "(hoch)"));
    return text;
}

template <std::size_t... I>
std::array<QString, sizeof...(I)> BuildDescriptions(std::index_sequence<I...>)
{
    return {BuildDescription(int(I), CCropWindow::strDESC_SEPARATOR)...};
}

template <std::size_t... I>
constexpr std::array<CAspectRatio::ERatios, sizeof...(I)> ListOrder(std::index_sequence<I...>)
{
    return {CAspectRatio::ERatios(I)...};
}

const char *const kSPIN_STYLE = "QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                "QDoubleSpinBox::down-button { width: 0px; height: 0px; }";

} // namespace

// Built once at start-up, before any translator exists: the pieces stay in
// their source form and are translated one by one when the list is filled.
const QString CCropWindow::strDESC_SEPARATOR = QStringLiteral("___SPACE___");
const std::array<QString, CAspectRatio::iNUM_PRESETS> CCropWindow::pstrASPECT_ITEM_DESC =
    BuildDescriptions(std::make_index_sequence<CAspectRatio::iNUM_PRESETS>());
const std::array<CAspectRatio::ERatios, CAspectRatio::iNUM_PRESETS> CCropWindow::peASPECT_ITEM_RATIO =
    ListOrder(std::make_index_sequence<CAspectRatio::iNUM_PRESETS>());

CCropWindow::CCropWindow(QWidget *pParent, EMode eMode) : GUI::CDialog(pParent), m_eMode(eMode)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, int(fHANDLE_SIZE_REFERENCE), 900);
    m_iDialogWidth = int(float(screenRect.width()) * fWINDOW_SCALE);
    m_iDialogHeight = int(float(screenRect.height()) * fWINDOW_SCALE);
    m_iHandleSize =
        Helper::MathMax(3, Helper::MathRound(float(screenRect.width()) / fHANDLE_SIZE_REFERENCE * fHANDLE_BASE_SIZE));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iDialogWidth, m_iDialogHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(m_eMode == eMODE_RESULT ? tr("Crop Window Title") : tr("Crop Window Exposure Series Title"));
    setWindowOpacity(1.0);

    auto *layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreateAspectRow(layout);
    m_pCanvas = new CCropLabel(this);
    m_pCanvas->setObjectName(QStringLiteral("canvas"));
    m_pCanvas->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pCanvas, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pCanvas);
    CreateCaptionRow(layout);
    CreateButtonRow(layout);

    Reset();
}

CCropWindow::~CCropWindow() = default;

QString CCropWindow::ToolTip(const QString &key) const
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CCropWindow", key.toUtf8().constData()) +
           QStringLiteral("</p></H3><p></p>");
}

QPushButton *CCropWindow::CreateIconButton(const QString &icon, const QString &tooltipKey, int width, int height,
                                           bool bCheckable)
{
    auto *button = new QPushButton(this);
    button->setFixedSize(width, height);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(ToolTip(tooltipKey));
    button->setCheckable(bCheckable);
    button->setChecked(false);
    return button;
}

void CCropWindow::CreateAspectRow(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    row->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pAspectResetButton = CreateIconButton(QStringLiteral("CropFormatReset"),
                                            QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Reset Aspect Ratio")), 26, 26, false);
    connect(m_pAspectResetButton, &QPushButton::clicked, this, &CCropWindow::OnAspectReset);
    row->addWidget(m_pAspectResetButton);

    m_pAspectList = new GUI::CComboBox(this);
    m_pAspectList->setObjectName(QStringLiteral("aspectList"));
    m_pAspectList->setToolTip(ToolTip(QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Aspect Ratio"))));
    m_pAspectList->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pAspectList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectList->setMaxVisibleItems(30);
    connect(m_pAspectList, &QComboBox::currentIndexChanged, this, &CCropWindow::OnAspectSelected);
    row->addWidget(m_pAspectList);

    static const char *const kVALUE_TIPS[2] = {QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Aspect Ratio Value A"),
                                               QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Aspect Ratio Value B")};
    for (int i = 0; i < 2; ++i) {
        auto *field = new QDoubleSpinBox(this);
        field->setObjectName(i == 0 ? QStringLiteral("valueA") : QStringLiteral("valueB"));
        field->setFixedHeight(26);
        field->setDecimals(2);
        field->setRange(CAspectRatio::fASPECT_VALUE_MIN, CAspectRatio::fASPECT_VALUE_MAX);
        field->setKeyboardTracking(true);
        field->setContextMenuPolicy(Qt::NoContextMenu);
        field->setStyleSheet(QString::fromLatin1(kSPIN_STYLE));
        field->setToolTip(ToolTip(QString::fromLatin1(kVALUE_TIPS[i])));
        connect(field, &QDoubleSpinBox::valueChanged, this, [this, i](double) { OnAspectValueChanged(i); });
        m_pValueFields[i] = field;
        row->addWidget(field);
        if (i == 0) {
            m_pColonLabel = new QLabel(QStringLiteral(":"), this);
            row->addWidget(m_pColonLabel);
        }
    }
    row->addSpacing(GUI::AdjustWidth(75));

    static const char *const kHELPER_ICONS[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt",
                                                 "CropHelplines_Drittel", "CropHelplines_GoldenSpiral"};
    static const char *const kHELPER_TIPS[4] = {
        QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Helplines None"), QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Helplines GoldenerSchnitt"),
        QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Helplines Drittel"), QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Helplines GoldenSpiral")};
    m_pHelperGroup = new QButtonGroup(this);
    m_pHelperGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        m_pHelperButtons[i] = CreateIconButton(QString::fromLatin1(kHELPER_ICONS[i]),
                                               QString::fromLatin1(kHELPER_TIPS[i]), Helper::MathRound(40.8f), 30, true);
        m_pHelperButtons[i]->setObjectName(QStringLiteral("helper%1").arg(i));
        m_pHelperGroup->addButton(m_pHelperButtons[i], i);
        row->addWidget(m_pHelperButtons[i], 0, Qt::AlignCenter);
    }
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnHelperChanged);
    row->addSpacing(GUI::AdjustWidth(20));

    m_pCenterButton = new GUI::CPushButton(this);
    m_pCenterButton->setFixedSize(30, 30);
    m_pCenterButton->setCheckable(true);
    m_pCenterButton->setChecked(false);
    m_pCenterButton->setIcon(QIcon::fromTheme(QStringLiteral("CropHelpLines_Center")));
    m_pCenterButton->setToolTip(ToolTip(QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Center Marking"))));
    connect(m_pCenterButton, &QPushButton::toggled, this, &CCropWindow::OnEnableCenter);
    row->addWidget(m_pCenterButton);

    m_pFlipXButton = CreateIconButton(QStringLiteral("CropHelplines_flipX"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Helplines GoldenSpiral FlipX")), 30, 30, true);
    m_pFlipXButton->setObjectName(QStringLiteral("flipX"));
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CCropWindow::OnHelperFlipX);
    row->addWidget(m_pFlipXButton);
    m_pFlipYButton = CreateIconButton(QStringLiteral("CropHelplines_flipY"),
                                      QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Helplines GoldenSpiral FlipY")), 30, 30, true);
    m_pFlipYButton->setObjectName(QStringLiteral("flipY"));
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CCropWindow::OnHelperFlipY);
    row->addWidget(m_pFlipYButton);

    row->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
}

void CCropWindow::CreateCaptionRow(QVBoxLayout *layout)
{
    m_pCaptionRow = new QWidget(this);
    m_pCaptionRow->setObjectName(QStringLiteral("captionRow"));
    auto *row = new QHBoxLayout(m_pCaptionRow);
    GUI::AdjustLayout(row);
    QMargins margins = row->contentsMargins();
    margins.setTop(0);
    margins.setBottom(4);
    row->setContentsMargins(margins);

    auto *label = new QLabel(tr("Texteingabe"), m_pCaptionRow);
    label->setFixedWidth(GUI::AdjustWidth(90));
    row->addWidget(label);

    m_pCaption = new QLineEdit(m_pCaptionRow);
    m_pCaption->setObjectName(QStringLiteral("caption"));
    m_pCaption->setFixedWidth(m_iDialogWidth / 2);
    m_pCaption->setFixedHeight(30);
    m_pCaption->setMaxLength(1000);
    m_pCaption->setToolTip(ToolTip(QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window SubTitle"))));
    connect(m_pCaption, &QLineEdit::textChanged, this, &CCropWindow::OnSubTitleChanged);
    row->addWidget(m_pCaption);
    row->addStretch();

    m_pBackgroundButton = CreateIconButton(QStringLiteral("CropTextBackground"),
                                           QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Background")), 30, 30, true);
    m_pBackgroundButton->setObjectName(QStringLiteral("background"));
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropWindow::OnBackgroundChanged);
    row->addWidget(m_pBackgroundButton);
    row->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    static const char *const kSIZE_ICONS[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    static const char *const kSIZE_TIPS[3] = {QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Font Small"), QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Font Normal"),
                                              QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Font Large")};
    m_pSizeGroup = new QButtonGroup(this);
    m_pSizeGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        m_pSizeButtons[i] = CreateIconButton(QString::fromLatin1(kSIZE_ICONS[i]), QString::fromLatin1(kSIZE_TIPS[i]),
                                             30, 30, true);
        m_pSizeGroup->addButton(m_pSizeButtons[i], i);
        row->addWidget(m_pSizeButtons[i]);
    }
    connect(m_pSizeGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnSizeChanged);
    row->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));

    static const char *const kPOSITION_ICONS[2] = {"CropTextBottom", "CropTextTop"};
    static const char *const kPOSITION_TIPS[2] = {QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Position Bottom"),
                                                  QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Position Top")};
    m_pPositionGroup = new QButtonGroup(this);
    m_pPositionGroup->setExclusive(true);
    for (int i = 0; i < 2; ++i) {
        m_pPositionButtons[i] = CreateIconButton(QString::fromLatin1(kPOSITION_ICONS[i]),
                                                 QString::fromLatin1(kPOSITION_TIPS[i]), 30, 30, true);
        m_pPositionGroup->addButton(m_pPositionButtons[i], i);
        row->addWidget(m_pPositionButtons[i]);
    }
    connect(m_pPositionGroup, &QButtonGroup::idPressed, this, &CCropWindow::OnPositionChanged);

    m_pCaptionRow->setVisible(m_eMode == eMODE_RESULT);
    layout->addWidget(m_pCaptionRow);
}

void CCropWindow::CreateButtonRow(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    row->addSpacing(GUI::AdjustWidth(6));
    const bool bResult = m_eMode == eMODE_RESULT;

    auto *reset = new QPushButton(tr("Reset"), this);
    reset->setFixedSize(106, 34);
    reset->setToolTip(ToolTip(QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Reset"))));
    connect(reset, &QPushButton::clicked, this, &CCropWindow::OnResetClicked);
    row->addWidget(reset, 1, Qt::AlignLeft);

    m_pAcceptButton = new QPushButton(bResult ? tr("Speichern") : tr("Übernehmen"), this);
    m_pAcceptButton->setObjectName(QStringLiteral("accept"));
    m_pAcceptButton->setFixedSize(106, 34);
    m_pAcceptButton->setToolTip(ToolTip(bResult ? QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Speichern"))
                                                : QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Exposure Series Übernehmen"))));
    connect(m_pAcceptButton, &QPushButton::clicked, this, &CCropWindow::OnAccept);
    row->addWidget(m_pAcceptButton, 1, Qt::AlignRight);

    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setFixedSize(106, 34);
    cancel->setToolTip(ToolTip(bResult ? QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Abbrechen"))
                                       : QStringLiteral(QT_TRANSLATE_NOOP("CCropWindow", "tooltip Crop Window Exposure Series Abbrechen"))));
    connect(cancel, &QPushButton::clicked, this, &CCropWindow::OnReject);
    row->addWidget(cancel, 0, Qt::AlignRight);
    row->addSpacing(GUI::AdjustWidth(6));
    layout->addLayout(row);
}

QString CCropWindow::sAspectItemText(CAspectRatio::ERatios eRatio)
{
    const int id = int(eRatio);
    if (id < 0 || id >= CAspectRatio::iNUM_PRESETS)
        return QString();
    return GUI::TranslateString(QStringLiteral("CCropWindow"), pstrASPECT_ITEM_DESC[id], strDESC_SEPARATOR,
                                QStringLiteral(" "));
}

// --- refresh -------------------------------------------------------------------------

void CCropWindow::Update(unsigned int uiUpdateFlags)
{
    if (isVisible())
        RenderPreview();
    if (uiUpdateFlags & 1u) {
        UpdateTopControls((uiUpdateFlags & 2u) != 0);
        UpdateDialogControls();
    }
}

void CCropWindow::RenderPreview()
{
    int imageWidth = 0, imageHeight = 0;
    const unsigned short *image = GetWidgetHost()->GetActualResultBuffer(&imageWidth, &imageHeight);
    if (!image || imageWidth < 1 || imageHeight < 1)
        return;
    const int border = m_pCanvas->BorderSize();
    const int viewWidth = m_pCanvas->width() - 2 * border;
    const int viewHeight = m_pCanvas->height() - 2 * border;
    unsigned int *pixels = m_PreviewBuffer.Get(viewWidth, viewHeight);
    if (!pixels)
        return;

    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    if (!MP_UI_previewCropView(viewWidth, viewHeight, pixels, imageWidth, imageHeight, image, 0.0f, 0.0f, 1.0f, 1.0f,
                               &left, &top, &right, &bottom))
        return;
    Helper::SRangedRectRel frame;
    frame.Set(left, top, right, bottom);
    m_pCanvas->SetImageFrameRel(frame);
    m_pCanvas->Update();

    const Helper::SRangedRectRel selection = m_pCanvas->GetSelectionRel();
    if (!MP_UI_previewCropView(viewWidth, viewHeight, pixels, imageWidth, imageHeight, image, selection.Left(),
                               selection.Top(), selection.Right(), selection.Bottom(), nullptr, nullptr, nullptr,
                               nullptr))
        return;
    const QImage preview(reinterpret_cast<const uchar *>(pixels), viewWidth, viewHeight, 4 * viewWidth,
                         QImage::Format_ARGB32);
    m_pCanvas->setPixmap(QPixmap::fromImage(preview));
    m_pCanvas->repaint();
}

void CCropWindow::UpdateTopControls(bool bFocus)
{
    const bool bEnabled = m_pCanvas->Selection()->IsSelectionEnabled();
    m_pAspectList->setEnabled(bEnabled);
    m_pAspectResetButton->setEnabled(bEnabled && !m_pCanvas->HasDefaultSelection());

    const bool bInput = m_AspectRatio.InputAvailable();
    for (int i = 0; i < 2; ++i) {
        QDoubleSpinBox *field = m_pValueFields[i];
        const QSignalBlocker blocker(field);
        field->setAlignment(bInput ? Qt::AlignLeft : Qt::AlignCenter);
        field->setSpecialValueText(bInput ? QString() : QStringLiteral("----"));
        field->setValue(bInput ? double(m_AspectRatio.GetValue(i)) : double(CAspectRatio::fASPECT_VALUE_MIN));
        field->setEnabled(bInput);
    }
    m_pColonLabel->setEnabled(bInput);

    const bool bSpiral = m_CropData.iHelperType == 2;
    m_pFlipXButton->setEnabled(bSpiral);
    m_pFlipYButton->setEnabled(bSpiral);

    if (bFocus && bEnabled && (m_pValueFields[0]->hasFocus() || m_pValueFields[1]->hasFocus()))
        m_pAspectList->setFocus(Qt::OtherFocusReason);
}

void CCropWindow::UpdateDialogControls()
{
    if (m_eMode == eMODE_EXPOSURE_SERIES)
        m_pAcceptButton->setEnabled(m_pCanvas->HasSelection());
}

// --- aspect ------------------------------------------------------------------------

void CCropWindow::SetAspect(CAspectRatio::ERatios eRatio)
{
    m_AspectRatio.Set(eRatio);
    m_CropData.fAspectRatio = m_AspectRatio.Ratio();
    m_pCanvas->Reset();
    Update(3);
}

int CCropWindow::ListIndexOfPreset(CAspectRatio::ERatios eRatio) const
{
    for (int i = 0; i < m_pAspectList->count(); ++i) {
        const QVariant data = m_pAspectList->itemData(i);
        if (data.metaType().id() == CAspectRatio::sMetaTypeId() && data.value<CAspectRatio::ERatios>() == eRatio)
            return i;
    }
    return -1;
}

void CCropWindow::SetUpAspectRatios()
{
    const bool bEnabled = m_pCanvas->Selection()->IsSelectionEnabled();
    const int typeId = CAspectRatio::sMetaTypeId();
    {
        const QSignalBlocker blocker(m_pAspectList);
        m_pAspectList->clear();
        for (const CAspectRatio::ERatios eRatio : peASPECT_ITEM_RATIO) {
            if (!bEnabled && eRatio != CAspectRatio::eFREE)
                continue;
            if (CAspectRatio::sPRESETS[eRatio].bSeparatorBefore)
                m_pAspectList->insertSeparator(m_pAspectList->count());
            m_pAspectList->addItem(QIcon(), sAspectItemText(eRatio), QVariant(QMetaType(typeId), &eRatio));
        }
    }
    m_pAspectList->SetCurrentIndex(-1, true);
    m_pAspectList->setCurrentIndex(bEnabled ? 1 : 0);
}

void CCropWindow::Reset()
{
    m_CropData.Reset();
    m_pCanvas->Reset();
    m_pCaption->clear();

    m_AspectRatio.Reset();
    SetUpAspectRatios();
    m_pHelperButtons[0]->setChecked(true);
    m_pCenterButton->setChecked(false);
    m_pFlipXButton->setChecked(false);
    m_pFlipYButton->setChecked(false);

    m_pBackgroundButton->setChecked(m_CropData.bTextBackground);
    m_pPositionButtons[m_CropData.bTextBottom ? 0 : 1]->setChecked(true);
    m_pSizeButtons[Helper::MathClamp(m_CropData.iTextSize, 0, 2)]->setChecked(true);
}

// --- slots -------------------------------------------------------------------------

void CCropWindow::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CCropWindow::OnAspectSelected(int iIdx)
{
    if (iIdx < 0 || iIdx >= m_pAspectList->count())
        return;
    const QVariant data = m_pAspectList->itemData(iIdx);
    const CAspectRatio::ERatios eRatio = data.metaType().id() == CAspectRatio::sMetaTypeId()
                                             ? data.value<CAspectRatio::ERatios>()
                                             : CAspectRatio::eFREE;
    for (const CAspectRatio::ERatios eListed : peASPECT_ITEM_RATIO) {
        if (eListed == eRatio) {
            SetAspect(eRatio);
            return;
        }
    }
}

void CCropWindow::OnAspectValueChanged(int iIdx)
{
    const CCropSelection *selection = m_pCanvas->Selection();
    const float ratioMin = selection->RatioMin();
    const float ratioMax = selection->RatioMax();
    if (!(ratioMin > 0.0f) || !(ratioMax > 0.0f))
        return;
    float a = float(m_pValueFields[0]->value());
    float b = float(m_pValueFields[1]->value());
    if (iIdx == 0)
        b = Helper::MathRound(Helper::MathClamp(b, a / ratioMax, a / ratioMin), 2);
    else if (iIdx == 1)
        a = Helper::MathRound(Helper::MathClamp(a, b * ratioMin, b * ratioMax), 2);
    else
        return;

    const int userEntry = ListIndexOfPreset(CAspectRatio::eUSER);
    if (userEntry >= 0 && m_pAspectList->currentIndex() != userEntry)
        m_pAspectList->SetCurrentIndex(userEntry, true);
    m_AspectRatio.SetValue(0, a);
    m_AspectRatio.SetValue(1, b);
    m_CropData.fAspectRatio = m_AspectRatio.Ratio();
    m_pCanvas->Reset();
    Update(1);
}

void CCropWindow::OnAspectReset()
{
    m_pCanvas->Reset();
    Update(3);
}

void CCropWindow::OnHelperChanged(int iButtonId)
{
    switch (iButtonId) {
    case 1:
        m_CropData.iHelperType = 1;
        m_CropData.fHelperRatio = fGOLDEN_RATIO;
        break;
    case 2:
        m_CropData.iHelperType = 1;
        m_CropData.fHelperRatio = fRULE_OF_THIRDS;
        break;
    case 3:
        m_CropData.iHelperType = 2;
        m_CropData.fHelperRatio = fGOLDEN_RATIO;
        break;
    default:
        m_CropData.iHelperType = 0;
        m_CropData.fHelperRatio = -1.0f;
        break;
    }
    Update(3);
}

void CCropWindow::OnEnableCenter(bool bState)
{
    m_CropData.bShowCenter = bState;
    Update(3);
}

void CCropWindow::OnHelperFlipX(bool bState)
{
    m_CropData.bHelperFlipX = bState;
    Update(3);
}

void CCropWindow::OnHelperFlipY(bool bState)
{
    m_CropData.bHelperFlipY = bState;
    Update(3);
}

void CCropWindow::OnBackgroundChanged(bool bState)
{
    m_CropData.bTextBackground = bState;
    Update(3);
}

void CCropWindow::OnSubTitleChanged(const QString &strSubTitle)
{
    m_CropData.strText = strSubTitle;
    Update(3);
}

void CCropWindow::OnSizeChanged(int iId)
{
    if (iId >= 0 && iId <= 2)
        m_CropData.iTextSize = iId;
    Update(3);
}

void CCropWindow::OnPositionChanged(int iId)
{
    if (iId == 0)
        m_CropData.bTextBottom = true;
    else if (iId == 1)
        m_CropData.bTextBottom = false;
    Update(3);
}

void CCropWindow::OnResetClicked()
{
    Reset();
    Update(3);
}

void CCropWindow::OnAccept() { accept(); }

void CCropWindow::OnReject() { reject(); }

// --- showing -----------------------------------------------------------------------

bool CCropWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CCropWindow::showEvent(QShowEvent *event)
{
    int width = 0, height = 0;
    GetWidgetHost()->GetActualResultBuffer(&width, &height);
    if (width < 1 || height < 1)
        m_AspectRatio.SetFixedAB(1.0f, 1.0f);
    else if (float(width) / float(height) >= 1.0f)
        m_AspectRatio.SetFixedAB(float(width) / float(height), 1.0f);
    else
        m_AspectRatio.SetFixedAB(1.0f, float(height) / float(width));
    CCropSelection *selection = m_pCanvas->Selection();
    const int minimum = 2 * selection->SizeMin();
    selection->SetSelectionEnabled(width >= minimum && height >= minimum);
    Reset();
    setFocus();
    QDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent *event)
{
    m_pCanvas->setPixmap(QPixmap());
    QDialog::hideEvent(event);
}

SCropResult CCropWindow::Show()
{
    SCropResult result;
    GUI::LogLine(QStringLiteral("CCropWindow::Show() -> %1 Aspect presets found.").arg(CAspectRatio::iNUM_PRESETS));
    qApp->installEventFilter(this);
    const int outcome = GUI::CDialog::Show();
    if (outcome == GUI::CDialog::eACCEPTED) {
        SCropData &data = result.sCropData;
        if (m_pCanvas->HasSelection()) {
            GUI::LogLine(QStringLiteral("CCropWindow::Show() -> Crop is used..."));
            data.bCropUsed = true;
            data.rcSelection = m_pCanvas->GetSelectionRel();
        }
        data.strText = m_CropData.strText;
        data.bTextBackground = m_CropData.bTextBackground;
        data.strFont = m_CropData.strFont;
        data.iTextSize = m_CropData.iTextSize;
        data.bTextBottom = m_CropData.bTextBottom;
        data.fAspectRatio = m_CropData.fAspectRatio;
        result.bRejected = false;
    }
    qApp->removeEventFilter(this);
    return result;
}

void CCropWindow::DrawText(QPainter &painter, const SCropData &data)
{
    const QPaintDevice *device = painter.device();
    if (!device)
        return;
    const int width = device->width();
    const int height = device->height();
    if (width < 1 || height < 1)
        return;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, width), Helper::SRange<int>(0, height));
    rect.Set(0, 0, width, height);
    CCropLabel::DrawText(painter, rect, data, false);
}

void CCropWindow::CreateShortcuts(CShortcutHelper *pHelper) { m_pCanvas->CreateShortcuts(pHelper); }
