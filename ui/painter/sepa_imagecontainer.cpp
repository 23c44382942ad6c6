#include "ui/painter/sepa_imagecontainer.h"

#include "MP_zoom.h"
#include "ui/painter/sepa_maskdescription.h"

#include <QSettings>

const QString CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION = QStringLiteral("CompositeImageResolution");
const QString CSePa_ImageContainer::ID_COMPOSITE_IMAGE = QStringLiteral("CompositeImage");

namespace {
using P = SSePa_ParamBase;
const Helper::CRect kNoRect(QPoint(0, 0), QPoint(-1, -1));
} // namespace

CSePa_ImageContainer::CSePa_ImageContainer(ISePa_Owner *owner, QObject *parent) : QObject(parent), m_pOwner(owner)
{
    for (int i = 0; i < 4; ++i)
        m_Slots[i] = std::make_unique<TSePa_ImageBuffer>(new SSePa_BufferParam(P::eIMAGE_COMPOSITE, i, true), true);
    m_pFallback = std::make_unique<TSePa_ImageBuffer>(new SSePa_BufferParam(P::eNONE, 0xffffffffu, true), true);
}

CSePa_ImageContainer::~CSePa_ImageContainer() { DestroyImages(); }

bool CSePa_ImageContainer::IsSlotEnabled(int i)
{
    return CSePa_MaskDescription::sIsSlotEnabled(CSePa_MaskDescription::eCOMPOSITE, i);
}

void CSePa_ImageContainer::tCreateImages(const Helper::CSize &size)
{
    bool anyEnabled = false;
    for (int i = 0; i < 4; ++i)
        anyEnabled = anyEnabled || IsSlotEnabled(i);
    if (anyEnabled && !TSePa_ImageBuffer::IsSizeAllowed(size.width(), size.height()))
        throw Helper::CExceptionInvalidParameter();
    if (m_bCreated) {
        bool same = true;
        for (int i = 0; i < 4; ++i)
            if (IsSlotEnabled(i))
                same = same && IsBufferValid(*m_Slots[i], size);
        if (same && m_iWidth == size.width() && m_iHeight == size.height())
            return;
        // Another working size: pictures the user loaded are resampled and
        // keep their records; the others show the checkerboard again.
        ClearCreated();
        Helper::CRGB48Buffer resampled;
        for (int i = 0; i < 4; ++i) {
            if (!IsSlotEnabled(i))
                continue;
            TSePa_ImageBuffer &b = *m_Slots[i];
            if (b.Rec().bOccupied && b.IsUsable()) {
                resampled.Create(size);
                MP_MT_zoomPreviewPicture(b.Buffer(), resampled.Buffer(), float(size.width()), float(size.height()),
                                         float(size.width()), float(b.Width()), float(b.Height()), 0.0f, 0.0f,
                                         float(b.Width()), float(b.Height()));
                b.SwapStorage(resampled);
                b.Create(size);
            } else {
                b.Create(size);
                b.Rec().Reset();
                b.SetCheckerboard();
            }
            ++m_uiBufferCount;
            m_uiTotalBytes += std::uint64_t(b.Capacity()) * 2u;
        }
        SetCreated(size);
        return;
    }
    ClearCreated();
    bool created = false;
    for (int i = 0; i < 4; ++i)
        if (IsSlotEnabled(i)) {
            tCreateBuffer(*m_Slots[i], size);
            created = true;
        }
    SetCreated(size);
    if (created)
        for (int i = 0; i < 4; ++i)
            if (IsSlotEnabled(i))
                m_Slots[i]->SetCheckerboard();
}

void CSePa_ImageContainer::DestroyImages()
{
    ClearCreated();
    for (auto &slot : m_Slots)
        DestroyBuffer(*slot);
    CommitDestroy();
}

void CSePa_ImageContainer::tInit()
{
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    if (m_iWidth < 1 || m_iHeight < 1)
        throw Helper::CExceptionInvalidParameter();
}

TSePa_ImageBuffer *CSePa_ImageContainer::AccessCompositeImageBuffer(unsigned index)
{
    if (m_bCreated && index < 4)
        return m_Slots[index].get();
    m_pFallback->Destroy();
    m_pFallback->Rec().Reset();
    return m_pFallback.get();
}

void CSePa_ImageContainer::tPerformTask(ETask task, const SSePa_BufferDesc &desc, const Helper::CRect &rect,
                                        TSePa_ImageBuffer &scratch)
{
    for (int i = 0; i < 4; ++i) {
        if (desc.iIndex >= 0 && desc.iIndex < 4 && desc.iIndex != i)
            continue;
        if (IsSlotEnabled(i))
            CSePa_BufferContainer::tPerformTask(task, rect, scratch, *m_Slots[i]);
    }
}

void CSePa_ImageContainer::tPerformCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect, TSePa_ImageBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformCrop()"));
    tPerformTask(eCROP, desc, rect, s);
}
void CSePa_ImageContainer::tPerformMirror(const SSePa_BufferDesc &desc, TSePa_ImageBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformMirror()"));
    tPerformTask(eMIRROR, desc, kNoRect, s);
}
void CSePa_ImageContainer::tPerformFlip(const SSePa_BufferDesc &desc, TSePa_ImageBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformFlip()"));
    tPerformTask(eFLIP, desc, kNoRect, s);
}
void CSePa_ImageContainer::tPerformRotateLeft(const SSePa_BufferDesc &desc, TSePa_ImageBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformRotateLeft()"));
    tPerformTask(eROTATE_LEFT, desc, kNoRect, s);
}
void CSePa_ImageContainer::tPerformRotateRight(const SSePa_BufferDesc &desc, TSePa_ImageBuffer &s)
{
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tPerformRotateRight()"));
    tPerformTask(eROTATE_RIGHT, desc, kNoRect, s);
}

void CSePa_ImageContainer::tSave(QSettings &settings, const QString &folder) const
{
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::Save()"));
    if (!m_bCreated) {
        GUI::LogLine(QStringLiteral("CSePa_ImageContainer::Save() -> There is nothing to save..."));
        return;
    }
    m_IO.ClrIOBuffer();
    m_IO.ClrQueue();
    settings.setValue(ID_COMPOSITE_RESOLUTION, QSize(m_iWidth, m_iHeight));
    for (int i = 0; i < 4; ++i) {
        if (!IsSlotEnabled(i))
            continue;
        m_Slots[i]->Rec().Save(settings);
        if (m_Slots[i]->Rec().bOccupied)
            m_IO.Enqueue(sFilePath(folder, ID_COMPOSITE_IMAGE, unsigned(i)), m_Slots[i].get());
    }
    if (m_IO.QueueSize() > 0) {
        m_IO.tSetUpIOBuffer();
        m_IO.tSaveIOBuffer();
    }
}

void CSePa_ImageContainer::tLoad(QSettings &settings, const QString &folder, const TSePa_Version &version)
{
    GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tLoad()"));
    const QSize size = settings.value(ID_COMPOSITE_RESOLUTION, QSize(0, 0)).toSize();
    if (size.width() < 1 || size.height() < 1) {
        DestroyImages();
        GUI::LogLine(QStringLiteral("CSePa_ImageContainer::tLoad() -> There is nothing to load..."));
        return;
    }
    if (!TSePa_ImageBuffer::IsSizeAllowed(size.width(), size.height()))
        throw Helper::CExceptionIOFailure();
    const qint64 bytes = qint64(size.width()) * size.height() * TSePa_ImageBuffer::kBytesPerPixel;
    for (int i = 0; i < 4; ++i) {
        if (!IsSlotEnabled(i))
            continue;
        SSePa_BufferParam probe(P::eIMAGE_COMPOSITE, std::uint32_t(i), true);
        probe.Load(settings, version);
        if (probe.bOccupied)
            Helper::CImageBufferIOBase::tCheckBufferFile(sFilePath(folder, ID_COMPOSITE_IMAGE, unsigned(i)), bytes);
    }
    DestroyImages();
    tCreateImages(Helper::CSize(size));
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    m_IO.ClrIOBuffer();
    m_IO.ClrQueue();
    for (int i = 0; i < 4; ++i) {
        if (!IsSlotEnabled(i))
            continue;
        m_Slots[i]->Rec().Load(settings, version);
        if (m_Slots[i]->Rec().bOccupied)
            m_IO.Enqueue(sFilePath(folder, ID_COMPOSITE_IMAGE, unsigned(i)), m_Slots[i].get());
    }
    if (m_IO.QueueSize() > 0) {
        m_IO.tSetUpIOBuffer();
        m_IO.tLoadIOBuffer();
    }
}
