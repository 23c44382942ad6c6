#include "ui/painter/sepa_maskcontainer.h"

#include "MP_convert.h"
#include "MP_zoom.h"
#include "painter/MP_paintertools.h"
#include "ui/widgets/helpermath.h"

#include <QSettings>

#include <cstring>

const QString CSePa_MaskContainer::ID_RESOLUTION = QStringLiteral("MaskResolution");
const QString CSePa_MaskContainer::ID_STANDARD_MASK = QStringLiteral("StandardMask");
const QString CSePa_MaskContainer::ID_COMPOSITE_MASK = QStringLiteral("CompositeMask");
const QString CSePa_MaskContainer::ID_TEXTURE_MASK = QStringLiteral("TextureMask");
const QString CSePa_MaskContainer::ID_3D_MASK = QStringLiteral("3DMask");

namespace {
using D = CSePa_MaskDescription;
using P = SSePa_ParamBase;
constexpr std::uint32_t kNoIndex = 0xffffffffu;
} // namespace

// --- slot tables ---------------------------------------------------------------------

int CSePa_MaskContainer::sKindBase(int kind)
{
    switch (kind) {
    case D::eSTANDARD:
        return kFirstMask;
    case D::eCOMPOSITE:
        return kFirstMask + 12;
    case D::eTEXTURE:
        return kFirstMask + 16;
    default:
        return kFirstMask + 32;
    }
}

int CSePa_MaskContainer::sParamIndex(int kind, int slotIndex)
{
    switch (kind) {
    case D::eSTANDARD:
        return slotIndex;
    case D::eCOMPOSITE:
        return 12 + slotIndex;
    case D::eTEXTURE:
        return 16 + slotIndex;
    default:
        return kParam3D;
    }
}

QString CSePa_MaskContainer::sFilePrefix(int kind)
{
    switch (kind) {
    case D::eSTANDARD:
        return ID_STANDARD_MASK;
    case D::eCOMPOSITE:
        return ID_COMPOSITE_MASK;
    case D::eTEXTURE:
        return ID_TEXTURE_MASK;
    default:
        return ID_3D_MASK;
    }
}

P::EType CSePa_MaskContainer::sMaskType(int kind)
{
    static const P::EType t[] = {P::eMASK_STANDARD, P::eMASK_COMPOSITE, P::eMASK_TEXTURE, P::eMASK_3D};
    return t[kind];
}

P::EType CSePa_MaskContainer::sTypeType(int kind)
{
    static const P::EType t[] = {P::eTYPE_STANDARD, P::eTYPE_COMPOSITE, P::eTYPE_TEXTURE, P::eTYPE_3D};
    return t[kind];
}

CSePa_MaskContainer::CSePa_MaskContainer(ISePa_Owner *owner, QObject *parent) : QObject(parent), m_pOwner(owner)
{
    auto make = [](P::EType type, std::uint32_t index, bool master, bool transparent) {
        return std::make_unique<TSePa_MaskBuffer>(new SSePa_MaskBufferParam(type, index, master), transparent);
    };
    m_Slots[kClipboard] = make(P::eNONE, kNoIndex, true, true);
    m_Slots[kUndo] = make(P::eNONE, kNoIndex, true, true);
    m_Slots[kOverlay] = make(P::eNONE, kNoIndex, true, true);
    for (int kind = D::eSTANDARD; kind <= D::e3D; ++kind)
        for (int i = 0; i < D::sMaxSubTypes(kind); ++i)
            m_Slots[sKindBase(kind) + i] =
                make(sMaskType(kind), std::uint32_t(i), !(kind == D::e3D && i == 1), kind != D::e3D);
    m_Slots[kFallback] = make(P::eNONE, kNoIndex, true, true);

    for (int kind = D::eSTANDARD; kind <= D::eTEXTURE; ++kind)
        for (int i = 0; i < D::sMaxSubTypes(kind); ++i)
            m_Params[sParamIndex(kind, i)] = std::make_unique<SSePa_MaskParam>(sTypeType(kind), std::uint32_t(i));
    m_Params[kParam3D] = std::make_unique<SSePa_MaskParam>(P::eTYPE_3D, kNoIndex);
    m_Params[kParamFallback] = std::make_unique<SSePa_MaskParam>(P::eNONE, kNoIndex);
    m_pFallbackMaster = std::make_unique<SSePa_MaskBufferParam>(P::eNONE, kNoIndex, true);
    Reset();
}

CSePa_MaskContainer::~CSePa_MaskContainer() { DestroyMasks(); }

template <typename F>
void CSePa_MaskContainer::ForEachEnabled(F &&f) const
{
    for (int kind = D::eSTANDARD; kind <= D::e3D; ++kind)
        for (int i = 0; i < D::sMaxSubTypes(kind); ++i)
            if (D::sIsSlotEnabled(kind, i))
                f(kind, i, Slot(kind, i));
}

// --- life cycle --------------------------------------------------------------------------

void CSePa_MaskContainer::tCreateMasks(const Helper::CSize &size)
{
    if (!TSePa_MaskBuffer::IsSizeAllowed(size.width(), size.height()))
        throw Helper::CExceptionInvalidParameter();
    if (m_bCreated) {
        bool same = IsBufferValid(*m_Slots[kClipboard], size) && IsBufferValid(*m_Slots[kUndo], size)
                    && IsBufferValid(*m_Slots[kOverlay], size);
        ForEachEnabled([&](int, int, TSePa_MaskBuffer &b) { same = same && IsBufferValid(b, size); });
        if (same)
            return;
        tResampleMasks(size);
        return;
    }
    ClearCreated();
    for (int s : {kClipboard, kUndo, kOverlay})
        tCreateBuffer(*m_Slots[s], size);
    ForEachEnabled([&](int, int, TSePa_MaskBuffer &b) { tCreateBuffer(b, size); });
    SetCreated(size);
}

void CSePa_MaskContainer::tResampleMasks(const Helper::CSize &size)
{
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tCreateMasks() -> Resampling masks from %1/%2 to %3/%4.")
                     .arg(m_iWidth)
                     .arg(m_iHeight)
                     .arg(size.width())
                     .arg(size.height()));
    ClearCreated();
    Helper::CMono16Buffer resampled;
    ForEachEnabled([&](int, int, TSePa_MaskBuffer &b) {
        if (b.Rec().bOccupied && b.IsUsable()) {
            resampled.Create(size);
            MP_MT_zoomWeightBufferInterpolate(b.Buffer(), resampled.Buffer(), float(size.width()),
                                              float(size.height()), float(size.width()), float(b.Width()),
                                              float(b.Height()), 0.0f, 0.0f, float(b.Width()), float(b.Height()));
            b.SwapStorage(resampled);
            b.Create(size);
        } else {
            b.Create(size);
            b.Clear();
            b.Rec().Reset();
        }
        ++m_uiBufferCount;
        m_uiTotalBytes += std::uint64_t(b.Capacity()) * 2u;
    });
    DropWorkingBuffers(size);
    SetCreated(size);
}

void CSePa_MaskContainer::DropWorkingBuffers(const Helper::CSize &size)
{
    ClearUndo();
    m_ClipboardSource.Reset();
    for (int s : {kClipboard, kUndo, kOverlay}) {
        TSePa_MaskBuffer &b = *m_Slots[s];
        if (!b.HasData())
            continue;
        b.Create(size);
        b.Clear();
        b.Rec().Reset();
    }
    m_bOverlayImageValid = false;
}

void CSePa_MaskContainer::DestroyMasks()
{
    ClearCreated();
    for (int s : {kClipboard, kUndo, kOverlay})
        DestroyBuffer(*m_Slots[s]);
    for (int kind = D::eSTANDARD; kind <= D::e3D; ++kind)
        for (int i = 0; i < D::sMaxSubTypes(kind); ++i)
            DestroyBuffer(Slot(kind, i));
    for (int i = 0; i <= kParam3D; ++i)
        m_Params[i]->Reset();
    CommitDestroy();
}

void CSePa_MaskContainer::tInit()
{
    Exit();
    Reset();
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    if (m_iWidth < 1 || m_iHeight < 1)
        throw Helper::CExceptionInvalidParameter();
    m_SelectedDisplay.Create(m_iWidth, m_iHeight);
    m_OverlayDisplay.Create(m_iWidth, m_iHeight);
    m_bInitialised = true;
}

void CSePa_MaskContainer::Exit()
{
    m_SelectedDisplay.Destroy();
    m_OverlayDisplay.Destroy();
    m_BrushPatch.Destroy();
    m_SelectedMaskImage = QImage();
    m_OverlayImage = QImage();
    m_bInitialised = false;
}

void CSePa_MaskContainer::Reset()
{
    m_bInitialised = false;
    m_bSelectedImageValid = false;
    m_bOverlayImageValid = false;
    m_SelectedMask.Reset();
    m_ClipboardSource.Reset();
    m_UndoSource.Reset();
}

// --- access ------------------------------------------------------------------------------

bool CSePa_MaskContainer::IsSlotInRange(const CSePa_MaskDescription &desc) const
{
    if (!desc.IsValid())
        return false;
    const int idx = desc.SubTypeIdx();
    return desc.Type() >= D::eSTANDARD && desc.Type() <= D::e3D && idx >= 0 && idx < D::sMaxSubTypes(desc.Type());
}

TSePa_MaskBuffer *CSePa_MaskContainer::AccessMaskBuffer(const CSePa_MaskDescription &desc)
{
    if (m_bCreated && IsSlotInRange(desc))
        return &Slot(desc.Type(), desc.SubTypeIdx());
    TSePa_MaskBuffer *fb = m_Slots[kFallback].get();
    fb->Destroy();
    fb->Rec().Reset();
    return fb;
}

const TSePa_MaskBuffer *CSePa_MaskContainer::AccessMaskBuffer(const CSePa_MaskDescription &desc) const
{
    return const_cast<CSePa_MaskContainer *>(this)->AccessMaskBuffer(desc);
}

SSePa_MaskParam *CSePa_MaskContainer::GetParam(const CSePa_MaskDescription &desc)
{
    if (m_bCreated && IsSlotInRange(desc))
        return m_Params[sParamIndex(desc.Type(), desc.SubTypeIdx())].get();
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> "
                                "using fallback."));
    m_Params[kParamFallback]->Reset();
    return m_Params[kParamFallback].get();
}

const SSePa_MaskParam *CSePa_MaskContainer::GetParam(const CSePa_MaskDescription &desc) const
{
    return const_cast<CSePa_MaskContainer *>(this)->GetParam(desc);
}

void CSePa_MaskContainer::SetParam(const CSePa_MaskDescription &desc, const SSePa_MaskParam &param)
{
    if (!m_bInitialised || !m_bCreated || !IsSlotInRange(desc))
        return;
    *GetParam(desc) = param;
}

SSePa_MaskBufferParam *CSePa_MaskContainer::GetMasterBufferParam(const CSePa_MaskDescription &desc)
{
    SSePa_MaskBufferParam *own = GetBufferParam(desc);
    if (own->m_bMaster)
        return own;
    for (int i = 0; i < desc.NumSubTypes(); ++i) {
        SSePa_MaskBufferParam *p = GetBufferParam(CSePa_MaskDescription(D::EType(desc.Type()), i));
        if (p->m_bMaster)
            return p;
    }
    m_pFallbackMaster->Reset();
    return m_pFallbackMaster.get();
}

SSePa_MaskParam *CSePa_MaskContainer::GetMasterParam(const CSePa_MaskDescription &desc)
{
    if (GetBufferParam(desc)->m_bMaster)
        return GetParam(desc);
    for (int i = 0; i < desc.NumSubTypes(); ++i) {
        const CSePa_MaskDescription d(D::EType(desc.Type()), i);
        if (GetBufferParam(d)->m_bMaster)
            return GetParam(d);
    }
    m_Params[kParamFallback]->Reset();
    return m_Params[kParamFallback].get();
}

bool CSePa_MaskContainer::IsUndoAvailable() const
{
    return IsMaskSelected() && m_UndoSource.IsValid() && m_UndoSource == m_SelectedMask;
}

bool CSePa_MaskContainer::IsClipboardAvailable() const { return IsMaskSelected() && m_ClipboardSource.IsValid(); }

const QImage &CSePa_MaskContainer::GetSelectedMaskImage() const
{
    return (IsMaskSelected() && m_bSelectedImageValid) ? m_SelectedMaskImage : m_EmptyImage;
}

QImage &CSePa_MaskContainer::GetOverlayMaskImage() { return m_bOverlayImageValid ? m_OverlayImage : m_EmptyImage; }

// --- display images ----------------------------------------------------------------------

void CSePa_MaskContainer::ConvertToDisplay(const TSePa_MaskBuffer &mask, Helper::CARGB32Buffer &display,
                                           const QRect &region, bool alpha, int pitchWidth, int pitchHeight) const
{
    const QColor c = m_pOwner ? m_pOwner->GetMaskColor() : QColor(Qt::white);
    MP_MT_ConvertGrey16toARGB8888(mask.Width(), mask.Height(), region.left(), region.top(), region.right() + 1,
                                  region.bottom() + 1, 1.0f, pitchWidth, pitchHeight, mask.Buffer(), display.Buffer(),
                                  alpha ? 1 : 0, c.red(), c.green(), c.blue());
}

void CSePa_MaskContainer::GenerateSelectedMaskImage(const SSePa_Brush &brush)
{
    if (!IsMaskSelected())
        return;
    TSePa_MaskBuffer &mask = *AccessSelectedMaskBuffer();
    if (!m_bSelectedImageValid || !brush.IsValid()) {
        m_bSelectedImageValid = false;
        if (!mask.IsUsable() || !m_SelectedDisplay.IsUsable())
            return;
        ConvertToDisplay(mask, m_SelectedDisplay, QRect(0, 0, mask.Width(), mask.Height()), mask.m_bTransparent,
                         m_SelectedDisplay.Width(), m_SelectedDisplay.Height());
        m_SelectedMaskImage = QImage(reinterpret_cast<uchar *>(m_SelectedDisplay.Buffer()), m_SelectedDisplay.Width(),
                                     m_SelectedDisplay.Height(), qsizetype(m_SelectedDisplay.Width()) * 4,
                                     QImage::Format_ARGB32);
        m_bSelectedImageValid = true;
        return;
    }
    if (!mask.IsUsable() || !m_SelectedDisplay.IsUsable())
        return;
    const int s = brush.iBrushSize;
    const int r = Helper::MathRound(float(s) * 0.5f);
    const int x = brush.ptEnd.x(), y = brush.ptEnd.y();
    Helper::CRect area(QPoint(x - r - 2, y - r - 2), QPoint(x - r + s + 1, y - r + s + 1));
    area.Clamp(QRect(0, 0, mask.Width(), mask.Height()));
    if (!area.IsGreater(Helper::CSize(0, 0)))
        return;
    const int w = area.width(), h = area.height();
    m_BrushPatch.Create(w, h);
    ConvertToDisplay(mask, m_BrushPatch, area, mask.m_bTransparent, w, h);
    for (int row = 0; row < h; ++row)
        std::memcpy(m_SelectedDisplay.Buffer() + std::size_t(area.top() + row) * m_SelectedDisplay.Width() + area.left(),
                    m_BrushPatch.Buffer() + std::size_t(row) * w, std::size_t(w) * 4);
}

void CSePa_MaskContainer::RefreshSelectedMaskImage() { GenerateSelectedMaskImage(SSePa_Brush()); }

void CSePa_MaskContainer::OnSelectMask(const CSePa_MaskDescription &desc)
{
    if (!m_bInitialised)
        return;
    m_SelectedMask = desc;
    m_bSelectedImageValid = false;
    GenerateSelectedMaskImage(SSePa_Brush());
    if (m_pOwner)
        m_pOwner->CalcResult(SSePa_Brush());
    emit SigUpdate(17);
}

// --- operations ----------------------------------------------------------------------------

TSePa_MaskBuffer *CSePa_MaskContainer::UsableSelected()
{
    if (!IsMaskSelected())
        return nullptr;
    TSePa_MaskBuffer *b = AccessSelectedMaskBuffer();
    return b->IsUsable() ? b : nullptr;
}

bool CSePa_MaskContainer::CopySamples(const TSePa_MaskBuffer &from, TSePa_MaskBuffer &to)
{
    if (!from.IsUsable() || !to.IsUsable() || from.ElementCount() != to.ElementCount())
        return false;
    std::memcpy(to.Buffer(), from.Buffer(), from.ElementCount() * sizeof(unsigned short));
    return true;
}

bool CSePa_MaskContainer::UtilizeSelectedMask(const SSePa_Brush &brush)
{
    TSePa_MaskBuffer *b = UsableSelected();
    if (!b)
        return false;
    b->Rec().bOccupied = true;
    b->Rec().bActive = true;
    GenerateSelectedMaskImage(brush);
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    TSePa_MaskBuffer *b = UsableSelected();
    if (!b)
        return false;
    b->Clear();
    b->Rec().bOccupied = false;
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    TSePa_MaskBuffer *b = UsableSelected();
    if (!b)
        return false;
    unsigned short *p = b->Buffer();
    for (std::size_t i = 0, n = b->ElementCount(); i < n; ++i)
        p[i] = (unsigned short)(65535 - p[i]);
    b->Rec().bOccupied = true;
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::PerformOnSelectedMask(EMaskOperations operation, bool strong)
{
    TSePa_MaskBuffer *b = UsableSelected();
    if (!b)
        return false;
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   Strong: %2")
                     .arg(int(operation))
                     .arg(strong ? 1 : 0));
    int result;
    switch (operation) {
    case eERODE:
        result = MP_MT_CalcSPGrey16Erode(strong ? 5 : 1, b->Width(), b->Height(), b->Buffer());
        break;
    case eDILATE:
        result = MP_MT_CalcSPGrey16Dilate(strong ? 5 : 1, b->Width(), b->Height(), b->Buffer());
        break;
    case eSMOOTH:
        result = MP_MT_CalcSPGrey16Smooth(strong ? 1 : 0, b->Width(), b->Height(), b->Buffer());
        break;
    default:
        return false;
    }
    if (result != 0)
        return false;
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    TSePa_MaskBuffer *b = UsableSelected();
    if (!b)
        return false;
    const QString path = GetSePaHost()->ImageFileDialog(nullptr);
    if (path.isEmpty())
        return false;
    const int result = GetSePaHost()->LoadImageToGrey16Buffer(path, b->Width(), b->Height(), b->Buffer());
    QString name;
    switch (result) {
    case 0:
        name = QStringLiteral("MP_SUCCESS");
        break;
    case -8:
        name = QStringLiteral("MP_NOPATH");
        break;
    case -7:
        name = QStringLiteral("MP_NORESOLUTION");
        break;
    case -2:
        name = QStringLiteral("MP_ZEROPOINTER");
        break;
    case -1:
        name = QStringLiteral("MP_OUTOFMEMORY");
        break;
    default:
        name = QStringLiteral("___UNKNOWN___");
        break;
    }
    const bool done = result == 0;
    if (done) {
        b->Rec().bOccupied = true;
        b->Rec().bActive = true;
        RefreshSelectedMaskImage();
    }
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                     .arg(b->Width())
                     .arg(b->Height())
                     .arg(name));
    return done;
}

void CSePa_MaskContainer::SaveSelectedMask() const
{
    if (!IsMaskSelected())
        return;
    const TSePa_MaskBuffer *b = AccessSelectedMaskBuffer();
    if (!b->IsUsable())
        return;
    GUI::LogLine(
        QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2").arg(b->Width()).arg(b->Height()));
    GetSePaHost()->SaveGrey16BufferToImage(b->Width(), b->Height(), b->Buffer());
}

void CSePa_MaskContainer::CopySelectedMaskToUndo()
{
    TSePa_MaskBuffer *b = UsableSelected();
    if (b && CopySamples(*b, *m_Slots[kUndo]))
        m_UndoSource = m_SelectedMask;
}

bool CSePa_MaskContainer::CopyUndoToSelectedMask()
{
    TSePa_MaskBuffer *b = UsableSelected();
    if (!b || !IsUndoAvailable() || !CopySamples(*m_Slots[kUndo], *b))
        return false;
    b->Rec().bOccupied = true;
    ClearUndo();
    RefreshSelectedMaskImage();
    return true;
}

void CSePa_MaskContainer::CopySelectedMaskToClipboard()
{
    TSePa_MaskBuffer *b = UsableSelected();
    if (b && CopySamples(*b, *m_Slots[kClipboard]))
        m_ClipboardSource = m_SelectedMask;
}

bool CSePa_MaskContainer::CopyClipboardToSelectedMask()
{
    TSePa_MaskBuffer *b = UsableSelected();
    if (!b || !IsClipboardAvailable() || !CopySamples(*m_Slots[kClipboard], *b))
        return false;
    b->Rec().bOccupied = true;
    b->Rec().bActive = true;
    RefreshSelectedMaskImage();
    return true;
}

// --- overlay -----------------------------------------------------------------------------------

void CSePa_MaskContainer::GenerateOverlayMaskImage()
{
    m_bOverlayImageValid = false;
    const TSePa_MaskBuffer &o = *m_Slots[kOverlay];
    if (!o.IsUsable() || !m_OverlayDisplay.IsUsable())
        return;
    ConvertToDisplay(o, m_OverlayDisplay, QRect(0, 0, o.Width(), o.Height()), true, m_OverlayDisplay.Width(),
                     m_OverlayDisplay.Height());
    m_OverlayImage = QImage(reinterpret_cast<uchar *>(m_OverlayDisplay.Buffer()), m_OverlayDisplay.Width(),
                            m_OverlayDisplay.Height(), qsizetype(m_OverlayDisplay.Width()) * 4, QImage::Format_ARGB32);
    m_bOverlayImageValid = true;
}

void CSePa_MaskContainer::UtilizeOverlayMask()
{
    if (!m_Slots[kOverlay]->IsUsable())
        return;
    m_Slots[kOverlay]->Rec().bOccupied = true;
    GenerateOverlayMaskImage();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    TSePa_MaskBuffer &o = *m_Slots[kOverlay];
    if (!o.IsUsable() || !o.Rec().bOccupied)
        return;
    o.Rec().bOccupied = false;
    o.Clear();
    GenerateOverlayMaskImage();
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
}

// --- geometry ------------------------------------------------------------------------------------

void CSePa_MaskContainer::tPerformTask(ETask task, const SSePa_BufferDesc &, const Helper::CRect &rect,
                                       TSePa_MaskBuffer &scratch)
{
    if (scratch.Width() < 1 || scratch.Height() < 1)
        throw Helper::CExceptionInvalidParameter();
    DropWorkingBuffers(scratch.Size());
    ForEachEnabled([&](int kind, int i, TSePa_MaskBuffer &b) {
        CSePa_BufferContainer::tPerformTask(task, rect, scratch, b);
        if (kind == D::eCOMPOSITE && (task == eROTATE_LEFT || task == eROTATE_RIGHT)) {
            SSePa_MaskParam &p = *m_Params[sParamIndex(kind, i)];
            std::swap(p.iCOM_OriginalWidth, p.iCOM_OriginalHeight);
        }
    });
    m_bSelectedImageValid = false;
}

namespace {
const Helper::CRect kNoRect(QPoint(0, 0), QPoint(-1, -1));
}

void CSePa_MaskContainer::tPerformCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect, TSePa_MaskBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformCrop()"));
    tPerformTask(eCROP, desc, rect, s);
}
void CSePa_MaskContainer::tPerformMirror(const SSePa_BufferDesc &desc, TSePa_MaskBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformMirror()"));
    tPerformTask(eMIRROR, desc, kNoRect, s);
}
void CSePa_MaskContainer::tPerformFlip(const SSePa_BufferDesc &desc, TSePa_MaskBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformFlip()"));
    tPerformTask(eFLIP, desc, kNoRect, s);
}
void CSePa_MaskContainer::tPerformRotateLeft(const SSePa_BufferDesc &desc, TSePa_MaskBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformRotateLeft()"));
    tPerformTask(eROTATE_LEFT, desc, kNoRect, s);
}
void CSePa_MaskContainer::tPerformRotateRight(const SSePa_BufferDesc &desc, TSePa_MaskBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tPerformRotateRight()"));
    tPerformTask(eROTATE_RIGHT, desc, kNoRect, s);
}

// --- project ---------------------------------------------------------------------------------------

void CSePa_MaskContainer::tSave(QSettings &settings, const QString &folder) const
{
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::Save()"));
    if (!m_bCreated) {
        GUI::LogLine(QStringLiteral("CSePa_MaskContainer::Save() -> There is nothing to save..."));
        return;
    }
    m_IO.ClrIOBuffer();
    m_IO.ClrQueue();
    settings.setValue(ID_RESOLUTION, QSize(m_iWidth, m_iHeight));
    bool any3D = false;
    ForEachEnabled([&](int kind, int i, TSePa_MaskBuffer &b) {
        if (kind != D::e3D) {
            m_Params[sParamIndex(kind, i)]->Save(settings);
            b.Rec().Save(settings);
            if (b.Rec().bOccupied)
                m_IO.Enqueue(sFilePath(folder, sFilePrefix(kind), unsigned(i)), &b);
            return;
        }
        any3D = true;
        b.Rec().Save(settings);
        if (b.Rec().bOccupied)
            m_IO.Enqueue(sFilePath(folder, ID_3D_MASK, unsigned(i)), &b);
        else
            GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tSave() -> Mask isn't occupied -> Skipping save of buffer "
                                        "data."));
    });
    if (any3D)
        m_Params[kParam3D]->Save(settings);
    else
        GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its "
                                    "parameter."));
    if (m_IO.QueueSize() > 0) {
        m_IO.tSetUpIOBuffer();
        m_IO.tSaveIOBuffer();
    }
}

void CSePa_MaskContainer::tLoad(QSettings &settings, const QString &folder, const TSePa_Version &version)
{
    GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tLoad()"));
    const QSize size = settings.value(ID_RESOLUTION, QSize(0, 0)).toSize();
    if (size.width() < 1 || size.height() < 1) {
        DestroyMasks();
        GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tLoad() -> There is nothing to load..."));
        return;
    }
    // The size comes from the file: bounded before anything is allocated.
    if (!TSePa_MaskBuffer::IsSizeAllowed(size.width(), size.height()))
        throw Helper::CExceptionIOFailure();
    // Every buffer file is checked against that size before a mask changes.
    const qint64 bytes = qint64(size.width()) * size.height() * TSePa_MaskBuffer::kBytesPerPixel;
    ForEachEnabled([&](int kind, int i, TSePa_MaskBuffer &) {
        SSePa_MaskBufferParam probe(sMaskType(kind), std::uint32_t(i), true);
        probe.Load(settings, version);
        if (probe.bOccupied)
            Helper::CImageBufferIOBase::tCheckBufferFile(sFilePath(folder, sFilePrefix(kind), unsigned(i)), bytes);
    });

    DestroyMasks();
    tCreateMasks(Helper::CSize(size));
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    m_IO.ClrIOBuffer();
    m_IO.ClrQueue();
    ForEachEnabled([&](int kind, int i, TSePa_MaskBuffer &b) {
        if (kind != D::e3D)
            m_Params[sParamIndex(kind, i)]->Load(settings, version);
        b.Rec().Load(settings, version);
        if (b.Rec().bOccupied)
            m_IO.Enqueue(sFilePath(folder, sFilePrefix(kind), unsigned(i)), &b);
        else if (kind == D::e3D)
            GUI::LogLine(QStringLiteral("CSePa_MaskContainer::tLoad() -> Mask isn't occupied -> Skipping load of buffer "
                                        "data."));
    });
    m_Params[kParam3D]->Load(settings, version);
    if (m_IO.QueueSize() > 0) {
        m_IO.tSetUpIOBuffer();
        m_IO.tLoadIOBuffer();
    }
}
