#include "ui/painter/stencilpainter.h"

#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/opacitywidgets.h"
#include "ui/widgets/widgetlog.h"

#include "core/hdrprogresswindow.h"

#include "MP_convert.h"
#include "MP_runtime.h"
#include "painter/MP_stencil.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <iostream>

namespace {

NullStencilPainterHost g_defaultHost;

const char *const kGrooveStops = "stop:0 #3f3f3f, stop:1 #dfdfdf";
constexpr int kGroupWidth = 252;
constexpr int kWideControl = 226;

QString ToolTip(const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CStencilPainter", key)
           + QStringLiteral("</p></H3><p></p>");
}

template <typename Button>
Button *MakeButton(QWidget *parent, int width, const char *icon, const char *tip, bool checkable)
{
    auto *b = new Button(parent);
    b->setFixedSize(width, 34);
    b->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    b->setToolTip(ToolTip(tip));
    b->setCheckable(checkable);
    return b;
}

QHBoxLayout *Row(QWidget *left, QWidget *right)
{
    auto *row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    row->addWidget(left);
    if (right)
        row->addWidget(right);
    return row;
}

void Spacer(QVBoxLayout *layout, int height)
{
    layout->addSpacerItem(new QSpacerItem(0, GUI::AdjustHeight(height), QSizePolicy::Minimum, QSizePolicy::Fixed));
}

} // namespace

QPixmap NullStencilPainterHost::CreatePixmap(const QImage &image) { return QPixmap::fromImage(image); }

CStencilPainter::CStencilPainter(QWidget *parent) : GUI::CDialog(parent)
{
    BuildWindow();
    Clear();
}

CStencilPainter::~CStencilPainter() { ReleaseResources(); }

IStencilPainterHost *CStencilPainter::Host() const { return m_pHost ? m_pHost : &g_defaultHost; }

void CStencilPainter::BuildWindow()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize s = screen->size();
        m_iWindowWidth = int(float(s.width() + 1) * fWINDOW_SCALE);
        m_iWindowHeight = int(float(s.height() + 1) * fWINDOW_SCALE);
    }
    if (m_iWindowWidth < 1 || m_iWindowHeight < 1) {
        m_iWindowWidth = 800;
        m_iWindowHeight = 600;
    }
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Stencil Painter"));
    setWindowOpacity(1.0);

    auto *main = new QHBoxLayout(this);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GUI::AdjustLayout(main);

    m_pView = new CStencilLabel(this, this);
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch,
            Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
    main->addWidget(m_pView);

    auto *column = new QVBoxLayout;
    GUI::AdjustLayout(column);
    main->addLayout(column);

    // Radar group: overview, zoom, variation view, stencils on and sources.
    auto *radarGroup = new QGroupBox(this);
    radarGroup->setFixedWidth(kGroupWidth);
    auto *radarLayout = new QVBoxLayout(radarGroup);
    GUI::AdjustLayout(radarLayout);
    m_pRadar = new CStencilPainterRadarLabel(this, radarGroup);
    m_pRadar->setFixedSize(kWideControl,
                           Helper::MathRound(float(kWideControl) * float(m_iWindowHeight) / float(m_iWindowWidth)));
    connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
    radarLayout->addWidget(m_pRadar);

    m_pZoomSlider = new GUI::CSlider(radarGroup, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Zoom")));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    radarLayout->addWidget(m_pZoomSlider);

    Spacer(radarLayout, 20);
    m_pVariationButton = MakeButton<QPushButton>(radarGroup, 34, "StencilShowVariation",
                                                 QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Show Variation"), true);
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    m_pVariationSlider = new HDRSlider(radarGroup, tr("-"), tr("+"));
    m_pVariationSlider->SetStyleSheet(QLatin1String(kGrooveStops));
    m_pVariationSlider->setFixedWidth(158);
    m_pVariationSlider->SetValueVisible(false);
    m_pVariationSlider->SetCenterValueF(0.5f);
    m_pVariationSlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Variation Intensity")));
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    radarLayout->addLayout(Row(m_pVariationButton, m_pVariationSlider));

    Spacer(radarLayout, 4);
    m_pStencilsButton =
        MakeButton<QPushButton>(radarGroup, 106, "StencilActive", QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Stencil Active"), true);
    connect(m_pStencilsButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    m_pShowSourcesButton = MakeButton<QPushButton>(radarGroup, 106, "StencilShowSources",
                                                   QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Show Sources"), true);
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    radarLayout->addLayout(Row(m_pStencilsButton, m_pShowSourcesButton));
    column->addWidget(radarGroup);

    // General group.
    auto *generalGroup = new QGroupBox(this);
    generalGroup->setFixedWidth(kGroupWidth);
    auto *generalLayout = new QVBoxLayout(generalGroup);
    GUI::AdjustLayout(generalLayout);
    m_pRecalcAllButton = MakeButton<QPushButton>(generalGroup, 106, "StencilRecalcAll",
                                                 QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Recalc All"), false);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    m_pDeleteAllButton = MakeButton<QPushButton>(generalGroup, 106, "StencilDeleteAll",
                                                 QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Delete All"), false);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    generalLayout->addLayout(Row(m_pRecalcAllButton, m_pDeleteAllButton));
    column->addWidget(generalGroup);

    // Stencil group: new stencils and the selected one.
    column->addSpacing(4);
    m_pStencilGroup = new GUI::COpacityGroupBox(this);
    m_pStencilGroup->setTitle(QStringLiteral("Placeholder"));
    m_pStencilGroup->setFixedWidth(kGroupWidth);
    auto *stencilLayout = new QVBoxLayout(m_pStencilGroup);
    GUI::AdjustLayout(stencilLayout);
    m_pNewStencilButton = MakeButton<GUI::COpacityPushButton>(m_pStencilGroup, 34, "StencilNew",
                                                             QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window New Stencil"), true);
    connect(m_pNewStencilButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    const float resetSize = SStencilData::RadiusRelToPercent(m_NewStencil.fRadiusRel);
    m_pNewSizeSlider = new GUI::CSlider(m_pStencilGroup, tr("Größe"), tr("-"), tr("+"));
    m_pNewSizeSlider->SetStyleSheet(QLatin1String(kGrooveStops));
    m_pNewSizeSlider->setFixedWidth(158);
    m_pNewSizeSlider->SetResetValueFloat(resetSize);
    m_pNewSizeSlider->SetSmoothUpdate(true);
    m_pNewSizeSlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window New Stencil Size")));
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    stencilLayout->addLayout(Row(m_pNewStencilButton, m_pNewSizeSlider));
    Spacer(stencilLayout, 40);

    m_pSelectedCaption = new GUI::COpacityLabel(tr("Selektierter Bereich"), m_pStencilGroup);
    m_pSelectedCaption->SetStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    m_pSelectedCaption->setAlignment(Qt::AlignCenter);
    stencilLayout->addWidget(m_pSelectedCaption);
    m_pSizeSlider = new GUI::CSlider(m_pStencilGroup, tr("Größe"), tr("-"), tr("+"));
    m_pSizeSlider->SetStyleSheet(QLatin1String(kGrooveStops));
    m_pSizeSlider->setFixedWidth(kWideControl);
    m_pSizeSlider->SetResetValueFloat(resetSize);
    m_pSizeSlider->SetSmoothUpdate(true);
    m_pSizeSlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Stencil Size")));
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    stencilLayout->addWidget(m_pSizeSlider);
    Spacer(stencilLayout, 20);
    m_pBestMatchButton = MakeButton<GUI::COpacityPushButton>(m_pStencilGroup, 106, "StencilBestMatch",
                                                            QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Best Match"), false);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    m_pDeleteButton = MakeButton<GUI::COpacityPushButton>(m_pStencilGroup, 106, "StencilDelete",
                                                         QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Delete"), false);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    stencilLayout->addLayout(Row(m_pBestMatchButton, m_pDeleteButton));
    column->addWidget(m_pStencilGroup);

    column->addSpacerItem(new QSpacerItem(kWideControl, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Page group.
    auto *pageGroup = new QGroupBox(this);
    pageGroup->setFixedWidth(kGroupWidth);
    auto *pageLayout = new QVBoxLayout(pageGroup);
    GUI::AdjustLayout(pageLayout);
    m_pFinishButton = new QPushButton(tr("Beenden"), pageGroup);
    m_pFinishButton->setFixedSize(kWideControl, 34);
    m_pFinishButton->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CStencilPainter", "tooltip Stencil Window Finish")));
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    pageLayout->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    column->addWidget(pageGroup);
}

// --- showing ------------------------------------------------------------------------------

bool CStencilPainter::Show(unsigned short *image, unsigned int width, unsigned int height)
{
    bool result = false;
    if (image && width > 0 && height > 0 && Helper::CRGB48Buffer::IsSizeAllowed(int(std::min(width, 65536u)),
                                                                                int(std::min(height, 65536u)))) {
        bool ready = true;
        try {
            m_WorkImage.Create(int(width), int(height));
            m_WorkImage.Clear();
            m_DisplayImage.Create(int(width), int(height));
        } catch (const std::exception &) {
            ready = false;
        }
        if (ready) {
            m_apPixmap[0] = std::make_unique<QPixmap>();
            m_apPixmap[1] = std::make_unique<QPixmap>();
            m_Image.Set(image, Helper::CSize(int(width), int(height)));
            result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
        }
        ReleaseResources();
    }
    std::cout << "CStencilPainter::Show() -> Return value: " << (result ? 1 : 0) << std::endl;
    return result;
}

bool CStencilPainter::ShowOnHostPicture()
{
    int width = 0;
    int height = 0;
    const unsigned short *buffer = Host()->GetActualPPBuffer(&width, &height);
    if (!buffer || width < 1 || height < 1)
        return false;
    // The dialog only reads the picture.
    return Show(const_cast<unsigned short *>(buffer), unsigned(width), unsigned(height));
}

void CStencilPainter::ReleaseResources()
{
    m_Image.Reset();
    m_apPixmap[0].reset();
    m_apPixmap[1].reset();
    m_WorkImage.Destroy();
    m_DisplayImage.Destroy();
}

bool CStencilPainter::AreResourcesValid() const
{
    return m_WorkImage.IsUsable() && m_DisplayImage.IsUsable() && m_apPixmap[0] && m_apPixmap[1];
}

void CStencilPainter::Clear()
{
    m_pView->Clear();
    m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    m_NewStencil.Reset();
    SetVariationEnabled(false);
    SetStencilsEnabled(true);
    SetShowSources(false);
    Reset();
}

void CStencilPainter::Reset()
{
    m_pView->Reset();
    m_bPixmapsOutdated = true;
    SetNewStencil(false);
}

bool CStencilPainter::ApplyToBuffer(unsigned short *buffer, const QSize &size) const
{
    if (!buffer || size.width() < 1 || size.height() < 1)
        return false;
    SStencilRawData raw = GetStencilRawData();
    MP_UI_StencilCopyAll(int(raw.uiCount), raw.afDstX, raw.afDstY, raw.afRadiusRel, raw.afSrcX, raw.afSrcY,
                         size.width(), size.height(), buffer, buffer);
    return true;
}

// --- preview pixmaps ----------------------------------------------------------------------

QPixmap *CStencilPainter::GetPixmap(unsigned index)
{
    if (index >= 2 || !AreResourcesValid() || !m_Image.IsValid())
        return nullptr;
    if (m_bPixmapsOutdated) {
        BuildPixmap(0);
        BuildPixmap(1);
    } else if (m_apPixmap[index]->isNull()) {
        BuildPixmap(index);
    }
    m_bPixmapsOutdated = false;
    return m_apPixmap[index].get();
}

void CStencilPainter::BuildPixmap(unsigned index)
{
    const int w = m_Image.m_Size.width();
    const int h = m_Image.m_Size.height();
    unsigned short *work = m_WorkImage.Buffer();
    std::memcpy(work, m_Image.m_pBuffer, std::size_t(w) * std::size_t(h) * 3 * sizeof(unsigned short));
    if (index == 0) {
        if (m_bStencilsEnabled) {
            SStencilRawData raw = GetStencilRawData();
            MP_UI_StencilCopyAll(int(raw.uiCount), raw.afDstX, raw.afDstY, raw.afRadiusRel, raw.afSrcX, raw.afSrcY, w,
                                 h, work, m_Image.m_pBuffer);
        }
        if (m_bVariationEnabled)
            MP_UI_StencilCalcVariationToBuffer(w, h, work, work, m_fVariationIntensity);
    }
    MP_UI_ConvertRGB48toARGB8888(w, h, work, m_DisplayImage.Buffer());
    const QImage image(reinterpret_cast<const uchar *>(m_DisplayImage.Buffer()), w, h, qsizetype(w) * 4,
                       QImage::Format_ARGB32);
    *m_apPixmap[index] = Host()->CreatePixmap(image);
}

// --- update -------------------------------------------------------------------------------

void CStencilPainter::Update()
{
    m_pView->Update();
    m_pRadar->Update();
    const bool edit = m_pView->IsStencilEditEnabled();
    const unsigned count = GetNumStencils();
    const unsigned selected = m_pView->SelectedIdx();
    const float opacity = edit ? 1.0f : 0.25f;

    m_pStencilGroup->setEnabled(edit);
    m_pNewStencilButton->setEnabled(edit && count < CStencilLabel::kSlots);
    bool sizeEnabled = false;
    bool bestMatchEnabled = false;
    bool newSizeEnabled = false;
    if (edit) {
        if (m_bNewStencilMode) {
            newSizeEnabled = true;
        } else if (selected != CStencilLabel::kNone) {
            const SStencilData &data = m_pView->GetStencilData(selected);
            m_pSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(data.fRadiusRel), true);
            sizeEnabled = true;
            bestMatchEnabled = !data.bFindBestMatch;
        }
    }
    m_pSizeSlider->SetEnabled(sizeEnabled);
    m_pSelectedCaption->setEnabled(sizeEnabled);
    m_pDeleteButton->setEnabled(sizeEnabled);
    m_pBestMatchButton->setEnabled(bestMatchEnabled);
    m_pNewSizeSlider->SetEnabled(newSizeEnabled);
    m_pStencilGroup->SetOpacity(opacity);
    m_pNewStencilButton->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSelectedCaption->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pBestMatchButton->SetOpacity(opacity);
    m_pDeleteButton->SetOpacity(opacity);

    m_pZoomSlider->SetValueFloat(m_pView->GetZoomStrengthRel(), true);
    m_pVariationSlider->SetEnabled(m_bVariationEnabled);
    m_pVariationSlider->SetValueF(m_fVariationIntensity);
    m_pNewSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(m_NewStencil.fRadiusRel), true);

    m_pStencilGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ")
                              + QString::asprintf("( %i/%i )", int(count), int(CStencilLabel::kSlots)));
    m_pRecalcAllButton->setEnabled(count > 0);
    m_pDeleteAllButton->setEnabled(count > 0);
    SwitchShortcuts();
}

// --- flags and their buttons -----------------------------------------------------------------

void CStencilPainter::SetNewStencil(bool b)
{
    m_bNewStencilMode = b;
    m_pNewStencilButton->setChecked(b);
}

void CStencilPainter::SetShowSources(bool b)
{
    m_bShowSources = b;
    m_pShowSourcesButton->setChecked(b);
}

void CStencilPainter::SetStencilsEnabled(bool b)
{
    m_bStencilsEnabled = b;
    m_pStencilsButton->setChecked(b);
}

void CStencilPainter::SetVariationEnabled(bool b)
{
    m_bVariationEnabled = b;
    m_pVariationButton->setChecked(b);
}

// --- slots --------------------------------------------------------------------------------

void CStencilPainter::OnUpdate() { Update(); }

void CStencilPainter::OnSetNewStencil(bool bState) { SetNewStencil(bState); }

void CStencilPainter::OnCreatePixmap() { m_bPixmapsOutdated = true; }

void CStencilPainter::OnZoomUpdated()
{
    m_pView->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnEnableVariation(bool bState)
{
    m_bVariationEnabled = bState;
    m_bPixmapsOutdated = true;
    Update();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pVariationSlider->GetValueF();
    m_bPixmapsOutdated = true;
    Update();
}

void CStencilPainter::OnEnableStencils(bool bState)
{
    m_bStencilsEnabled = bState;
    m_bPixmapsOutdated = true;
    Update();
}

void CStencilPainter::OnShowSources(bool bState)
{
    m_bShowSources = bState;
    m_bPixmapsOutdated = true;
    Update();
}

void CStencilPainter::OnNewStencil(bool bState)
{
    if (bState)
        m_pView->Deselect();
    m_bNewStencilMode = bState;
    Update();
}

void CStencilPainter::OnNewSizeUpdated()
{
    m_NewStencil.fRadiusRel = SStencilData::PercentToRadiusRel(m_pNewSizeSlider->GetValueFloat());
    Update();
}

void CStencilPainter::ResizeSelected(bool search)
{
    const unsigned selected = m_pView->SelectedIdx();
    if (selected == CStencilLabel::kNone)
        return;
    SStencilData data = m_pView->GetStencilData(selected);
    data.fRadiusRel = SStencilData::PercentToRadiusRel(m_pSizeSlider->GetValueFloat());
    data.bFindBestMatch = true;
    m_pView->SetStencilData(selected, data);
    if (search)
        m_pView->UpdateStencilData(selected, true);
}

void CStencilPainter::OnSizeUpdated()
{
    ResizeSelected(false);
    Update();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    ResizeSelected(true);
    Update();
}

void CStencilPainter::SetSelectedBestMatch(bool toggle)
{
    const unsigned selected = m_pView->SelectedIdx();
    if (selected == CStencilLabel::kNone)
        return;
    SStencilData data = m_pView->GetStencilData(selected);
    data.bFindBestMatch = toggle ? !data.bFindBestMatch : true;
    m_pView->SetStencilData(selected, data);
    if (data.bFindBestMatch)
        m_pView->UpdateStencilData(selected, false);
}

void CStencilPainter::OnBestMatch()
{
    SetSelectedBestMatch(false);
    Update();
}

void CStencilPainter::OnToggleBestMatch()
{
    SetSelectedBestMatch(true);
    Update();
}

void CStencilPainter::OnDeleteSelected()
{
    // Nothing to ask about without a selection.
    if (m_pView->IsSelected()
        && GUI::SecurityQuery(this, tr("Korrektur löschen"),
                              tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"), tr("Ja"), tr("Nein")))
        m_pView->DeleteSelected();
    Update();
}

void CStencilPainter::OnDeleteAll()
{
    if (GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                           tr("Ja"), tr("Nein"))) {
        m_pView->Clear();
        m_bPixmapsOutdated = true;
    }
    Update();
}

void CStencilPainter::OnRecalcAll()
{
    const unsigned count = GetNumStencils();
    if (count > 0) {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(19, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        const double started = MP_UI_GetActualTime();
        unsigned done = 0;
        for (unsigned i = 0; i < CStencilLabel::kSlots; ++i)
            if (m_pView->UpdateStencilData(i, false))
                HDRProgressThread::AddMessage(19, float(++done) / float(count));
        std::cout << "OnRecalcAll: " << (MP_UI_GetActualTime() - started) << " ms" << std::endl;
        Helper::CSleep::msleep(250);
    }
    Update();
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int iMode)
{
    m_pView->SelectOther(m_pView->SelectedIdx(), iMode != 0);
    Update();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    if (iIdx < 0 || iIdx > 11)
        return;
    static const int kSteps[3] = {1, 5, 10};
    static const int kDirections[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const int step = kSteps[iIdx / 4];
    m_pView->MoveSelected(QPoint(kDirections[iIdx % 4][0] * step, kDirections[iIdx % 4][1] * step));
    m_bPixmapsOutdated = true;
    Update();
}

void CStencilPainter::OnSizePlus()
{
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
}

// --- events -------------------------------------------------------------------------------

void CStencilPainter::enterEvent(QEnterEvent *event)
{
    m_bMouseInside = true;
    Update();
    GUI::CDialog::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent *event)
{
    // Leaving into a child widget is no leaving.
    if (!geometry().contains(QCursor::pos())) {
        m_bMouseInside = false;
        Update();
    }
    GUI::CDialog::leaveEvent(event);
}

void CStencilPainter::showEvent(QShowEvent *event)
{
    GUI::CDialog::showEvent(event);
    Reset();
    m_pView->CalcParam();
    m_pView->SetInitialZoom();
    m_pZoomSlider->SetResetValueFloat(m_pView->GetZoomStrengthRel());
    Update();
    setFocus();
}

// --- shortcuts ----------------------------------------------------------------------------

void CStencilPainter::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper || m_bShortcutsCreated)
        return;
    m_bShortcutsCreated = true;
    helper->SetCategory(QStringLiteral("StencilPainter"));
    const auto add = [&](const char *name, CShortcutHelper::EModifier modifier, EShortcutScope scope,
                         auto &&action) {
        QShortcut *s = helper->CreateShortcut(this, QLatin1String(name), modifier);
        if (!s)
            return static_cast<QShortcut *>(nullptr);
        s->blockSignals(true);
        connect(s, &QShortcut::activated, this, action);
        m_vecShortcuts.push_back({s, QLatin1String(name), int(modifier), scope});
        return s;
    };
    add("zoomIn", CShortcutHelper::MODIFIER_NONE, eALWAYS, [this] { m_pView->OnZoomIn(); });
    add("zoomOut", CShortcutHelper::MODIFIER_NONE, eALWAYS, [this] { m_pView->OnZoomOut(); });
    add("enableStencils", CShortcutHelper::MODIFIER_NONE, eMOUSE_INSIDE, [this] { m_pStencilsButton->click(); });
    add("newStencil", CShortcutHelper::MODIFIER_NONE, eEDITING, [this] { m_pNewStencilButton->click(); });
    add("deleteSelected", CShortcutHelper::MODIFIER_NONE, eEDITING, [this] { m_pDeleteButton->click(); });
    add("sizePlus", CShortcutHelper::MODIFIER_NONE, eEDITING, [this] { OnSizePlus(); });
    add("sizeMinus", CShortcutHelper::MODIFIER_NONE, eEDITING, [this] { OnSizeMinus(); });
    add("selectPrevious", CShortcutHelper::MODIFIER_NONE, eEDITING, [this] { OnSelectOther(0); });
    add("selectNext", CShortcutHelper::MODIFIER_NONE, eEDITING, [this] { OnSelectOther(1); });
    static const char *const kMoves[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    static const CShortcutHelper::EModifier kModifiers[3] = {
        CShortcutHelper::MODIFIER_NONE, CShortcutHelper::MODIFIER_SHIFT, CShortcutHelper::MODIFIER_CTRL};
    for (int m = 0; m < 3; ++m)
        for (int d = 0; d < 4; ++d) {
            const int index = m * 4 + d;
            if (QShortcut *s = add(kMoves[d], kModifiers[m], eEDITING, [this, index] { OnMoveStencil(index); }))
                s->setAutoRepeat(false);
        }
    SwitchShortcuts();
}

void CStencilPainter::SwitchShortcuts()
{
    if (!m_bShortcutsCreated)
        return;
    const bool edit = m_pView->IsStencilEditEnabled();
    for (const SShortcut &s : m_vecShortcuts) {
        bool on = true;
        if (s.eScope == eMOUSE_INSIDE)
            on = m_bMouseInside;
        else if (s.eScope == eEDITING)
            on = m_bMouseInside && edit;
        s.pShortcut->blockSignals(!on);
    }
}

QShortcut *CStencilPainter::Shortcut(const QString &name, int modifier) const
{
    for (const SShortcut &s : m_vecShortcuts)
        if (s.strName == name && s.iModifier == modifier)
            return s.pShortcut;
    return nullptr;
}
