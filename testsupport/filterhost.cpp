#include "filterhost.h"

#include "FilterSystem.h"

#include <cstring>
#include <new>

namespace {

FakeFilterHost *g_active = nullptr;

struct FakeHandle {
    std::vector<char> bytes;
    FakeFilterHost *owner;
};

HostHandle NewHandle(int32_t size)
{
    if (!g_active || size < 0)
        return nullptr;
    // Fresh host memory is not zeroed: the plug-in must set every field.
    FakeHandle *h = new FakeHandle{std::vector<char>((size_t)size, (char)0xCD), g_active};
    ++g_active->handlesCreated;
    return reinterpret_cast<HostHandle>(h);
}

HostHandle FailingNewHandle(int32_t)
{
    return nullptr;
}

void DisposeHandle(HostHandle handle)
{
    delete reinterpret_cast<FakeHandle *>(handle);
}

int32_t GetHandleSize(HostHandle handle)
{
    return (int32_t)reinterpret_cast<FakeHandle *>(handle)->bytes.size();
}

int16_t SetHandleSize(HostHandle handle, int32_t size)
{
    reinterpret_cast<FakeHandle *>(handle)->bytes.resize((size_t)size);
    return 0;
}

void *LockHandle(HostHandle handle, uint8_t)
{
    FakeHandle *h = reinterpret_cast<FakeHandle *>(handle);
    ++h->owner->handleLocks;
    return h->bytes.data();
}

void UnlockHandle(HostHandle handle)
{
    FakeHandle *h = reinterpret_cast<FakeHandle *>(handle);
    if (h->bytes.empty())
        ++h->owner->parameterUnlocks;
    else
        ++h->owner->handleUnlocks;
}

// Copies the samples of planes lo..hi of the pixels x0..x1-1 of one row
// between the image (all planes) and a tile row (planes lo..hi only).
void CopyRow(uint8_t *image, uint8_t *tileRow, int x0, int x1, int lo, int hi, int planes, size_t bps,
             bool toTile)
{
    const size_t tilePlanes = (size_t)(hi - lo + 1);
    if (lo == 0 && hi == planes - 1) {
        const size_t bytes = (size_t)(x1 - x0) * tilePlanes * bps;
        if (toTile)
            std::memcpy(tileRow, image + (size_t)x0 * planes * bps, bytes);
        else
            std::memcpy(image + (size_t)x0 * planes * bps, tileRow, bytes);
        return;
    }
    for (int x = x0; x < x1; ++x) {
        for (int p = lo; p <= hi; ++p) {
            uint8_t *t = tileRow + ((size_t)(x - x0) * tilePlanes + (size_t)(p - lo)) * bps;
            uint8_t *i = image + ((size_t)x * planes + p) * bps;
            if (toTile)
                std::memcpy(t, i, bps);
            else
                std::memcpy(i, t, bps);
        }
    }
}

} // namespace

FakeFilterHost::FakeFilterHost(int width, int height, int16_t imageMode, int depth, int planes)
    : m_width(width), m_height(height), m_depth(depth), m_planes(planes)
{
    const size_t bytes = (size_t)width * (size_t)height * (size_t)planes * bytesPerSample();
    m_source.assign(bytes, 0);

    record.imageMode = imageMode;
    record.depth = depth;
    record.planes = (int16_t)planes;
    record.inLayerPlanes = (int16_t)planes;
    record.outLayerPlanes = (int16_t)planes;
    record.imageSize = {(int16_t)height, (int16_t)width};
    record.bufferSpace = 123456;
    record.platformData = &platform;
    record.handleProcs = &procs;
    record.advanceState = &FakeFilterHost::Advance;
    record.abortProc = &FakeFilterHost::Abort;
    record.bigDocumentData = &bigDocument;
    bigDocument.imageSize32 = {height, width};
    platform.hwnd = 0x1234;
    about.platformData = &platform;
    setHandles(Handles::Host);
}

FakeFilterHost::~FakeFilterHost()
{
    if (data != 0) {
        if (m_handles == Handles::None)
            TavinorFilter::PlatformSystem().DisposeMemoryHandle(reinterpret_cast<HostHandle>(data));
        else
            DisposeHandle(reinterpret_cast<HostHandle>(data));
    }
    if (m_parameters)
        DisposeHandle(m_parameters);
    if (g_active == this)
        g_active = nullptr;
}

void FakeFilterHost::setHandles(Handles handles)
{
    procs = {};
    m_handles = handles;
    if (handles == Handles::None) {
        record.handleProcs = nullptr;
        return;
    }
    record.handleProcs = &procs;
    procs.handleProcVersion = 1;
    procs.numHandleProcs = 8;
    procs.newProc = handles == Handles::Failing ? &FailingNewHandle : &NewHandle;
    procs.disposeProc = &DisposeHandle;
    procs.getSizeProc = &GetHandleSize;
    procs.setSizeProc = &SetHandleSize;
    procs.lockProc = &LockHandle;
    procs.unlockProc = &UnlockHandle;
}

void FakeFilterHost::setParametersHandle(bool on)
{
    if (on && !m_parameters)
        m_parameters = reinterpret_cast<HostHandle>(new FakeHandle{{}, this});
    record.parameters = on ? m_parameters : nullptr;
}

void FakeFilterHost::removeBigDocument()
{
    record.bigDocumentData = nullptr;
}

void *FakeFilterHost::globalsBlock() const
{
    if (data == 0)
        return nullptr;
    return reinterpret_cast<FakeHandle *>(data)->bytes.data();
}

double FakeFilterHost::get(const std::vector<uint8_t> &image, size_t index) const
{
    const uint8_t *p = image.data() + index * bytesPerSample();
    switch (m_depth) {
    case 8:
        return *p;
    case 16: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    default: {
        float v;
        std::memcpy(&v, p, 4);
        return v;
    }
    }
}

void FakeFilterHost::put(std::vector<uint8_t> &image, size_t index, double value)
{
    uint8_t *p = image.data() + index * bytesPerSample();
    switch (m_depth) {
    case 8:
        *p = (uint8_t)value;
        break;
    case 16: {
        const uint16_t v = (uint16_t)value;
        std::memcpy(p, &v, 2);
        break;
    }
    default: {
        const float v = (float)value;
        std::memcpy(p, &v, 4);
        break;
    }
    }
}

void FakeFilterHost::setSource(int x, int y, int plane, double value)
{
    put(m_source, ((size_t)y * m_width + x) * m_planes + plane, value);
}

double FakeFilterHost::source(int x, int y, int plane) const
{
    return get(m_source, ((size_t)y * m_width + x) * m_planes + plane);
}

double FakeFilterHost::output(int x, int y, int plane) const
{
    return get(m_output.empty() ? m_source : m_output, ((size_t)y * m_width + x) * m_planes + plane);
}

bool FakeFilterHost::outputEqualsSource() const
{
    return m_output.empty() || m_output == m_source;
}

int16_t FakeFilterHost::call(int16_t selector)
{
    g_active = this;
    if (selector == kSelectorStart)
        beginStart();
    if (selector == kSelectorAbout) {
        about.platformData = withAboutWindow ? &platform : nullptr;
        PluginMain(selector, &about, &data, &result);
    } else {
        record.advanceState = withAdvanceState ? &FakeFilterHost::Advance : nullptr;
        PluginMain(selector, &record, &data, &result);
        commitOutput();
    }
    return result;
}

void FakeFilterHost::beginStart()
{
    g_active = this;
    // The host fills the output with the source before the filter runs.
    m_output = m_source;
}

int16_t FakeFilterHost::Advance()
{
    return g_active ? g_active->advance() : -1;
}

uint8_t FakeFilterHost::Abort()
{
    if (!g_active)
        return 0;
    return g_active->abortQueries++ == g_active->abortAtQuery ? 1 : 0;
}

HostRect32 FakeFilterHost::currentRect(bool input) const
{
    if (record.bigDocumentData && record.bigDocumentData->PluginUsing32BitCoordinates)
        return input ? bigDocument.inRect32 : bigDocument.outRect32;
    const HostRect16 &r = input ? record.inRect : record.outRect;
    return {(uint16_t)r.top, (uint16_t)r.left, (uint16_t)r.bottom, (uint16_t)r.right};
}

bool FakeFilterHost::tileFits(const HostRect32 &r, int lo, int hi) const
{
    return r.top >= 0 && r.left >= 0 && r.bottom <= m_height && r.right <= m_width && r.top < r.bottom &&
           r.left < r.right && lo >= 0 && lo <= hi && hi < m_planes;
}

void FakeFilterHost::commitOutput()
{
    if (!m_outPending)
        return;
    m_outPending = false;
    const size_t bps = bytesPerSample();
    const size_t stride = (size_t)(m_outRect.right - m_outRect.left) * (size_t)(m_outHi - m_outLo + 1) * bps;
    for (int y = m_outRect.top; y < m_outRect.bottom; ++y)
        CopyRow(m_output.data() + (size_t)y * m_width * m_planes * bps,
                m_outTile.data() + (size_t)(y - m_outRect.top) * stride, m_outRect.left, m_outRect.right, m_outLo,
                m_outHi, m_planes, bps, false);
}

int16_t FakeFilterHost::advance()
{
    commitOutput();
    const int call = advanceCalls++;
    if (call == failAdvanceAt)
        return advanceError;

    const HostRect32 in = currentRect(true);
    inputTiles.push_back(in);
    if (!tileFits(in, record.inLoPlane, record.inHiPlane))
        return -50;
    const size_t bps = bytesPerSample();
    const size_t inPlanes = (size_t)(record.inHiPlane - record.inLoPlane + 1);
    const size_t inStride = (size_t)(in.right - in.left) * inPlanes * bps;
    m_inTile.assign(inStride * (size_t)(in.bottom - in.top), 0);
    for (int y = in.top; y < in.bottom; ++y)
        CopyRow(m_source.data() + (size_t)y * m_width * m_planes * bps, m_inTile.data() + (size_t)(y - in.top) * inStride,
                in.left, in.right, record.inLoPlane, record.inHiPlane, m_planes, bps, true);
    record.inData = nullInData ? nullptr : m_inTile.data();
    record.inRowBytes = (int32_t)inStride;

    const HostRect32 out = currentRect(false);
    if (!tileFits(out, record.outLoPlane, record.outHiPlane))
        return -50;
    m_outRect = out;
    m_outLo = record.outLoPlane;
    m_outHi = record.outHiPlane;
    const size_t outPlanes = (size_t)(m_outHi - m_outLo + 1);
    const size_t outStride = (size_t)(out.right - out.left) * outPlanes * bps;
    m_outTile.assign(outStride * (size_t)(out.bottom - out.top), 0);
    for (int y = out.top; y < out.bottom; ++y)
        CopyRow(m_output.data() + (size_t)y * m_width * m_planes * bps, m_outTile.data() + (size_t)(y - out.top) * outStride,
                out.left, out.right, m_outLo, m_outHi, m_planes, bps, true);
    record.outData = m_outTile.data();
    record.outRowBytes = (int32_t)outStride - outRowBytesShortfall;
    m_outPending = true;
    return 0;
}
