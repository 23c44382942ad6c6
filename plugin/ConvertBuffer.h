// Pixel converters between the host's samples and the exchange file's, one
// tile of at most 1000 pixels at a time, with the exchange file's header and
// the one-row tile rectangle.
#ifndef TAVINOR_FILTER_CONVERTBUFFER_H
#define TAVINOR_FILTER_CONVERTBUFFER_H

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace TavinorFilter {

// A broken precondition. Thrown, and caught only by the selector dispatch.
enum EError : int16_t { eErrorPrecondition = -1715 };

inline void Require(bool condition)
{
    if (!condition)
        throw eErrorPrecondition;
}

// Host format codes: pixel layout of the host document, and of a file side
// of a converter (2: 16-bit file, 3: float file).
enum : int32_t {
    eFormatNone = 0,
    eFormatRGB8 = 1,
    eFormatRGB16 = 2,
    eFormatRGB32 = 3,
    eFormatGrey8 = 4,
    eFormatGrey16 = 5,
    eFormatGrey32 = 6
};

// 3 for RGB codes, 1 for grey codes, 0 for any other code; code 0 raises EError.
uint32_t ChannelsOfFormat(int32_t format);
// 1 for 8-bit codes, 2 for 16-bit codes, 3 for 32-bit codes, 0 otherwise.
int DepthClassOfFormat(int32_t format);

struct SPnmHeader {
    char szMagic[33];
    int32_t nWidth;
    int32_t nHeight;
    int32_t nMaxValue;
};

void ResetPnmHeader(SPnmHeader &header);
// The header of a converter side's format for an image of width x height.
void MakePnmHeader(SPnmHeader &header, int32_t format, int32_t width, int32_t height);

// One row of a tile: rows top..bottom-1, columns left..right-1, planes lo..hi.
struct STileRect {
    int32_t nTop, nLeft, nBottom, nRight;
    int16_t nLoPlane, nHiPlane;
};

STileRect MakeTileRect(int64_t tile, int64_t tileWidth, int64_t imageWidth, int64_t row,
                       int64_t firstPlane, int64_t planes);
// right - left for a rectangle one row high, else 0.
int32_t GetTileWidth(const STileRect &rect);

class IConvertBuffer {
public:
    virtual ~IConvertBuffer() = default;
    virtual bool Init() = 0;
    virtual void Reset() = 0;
    virtual uint32_t GetMaxPixels() const = 0;
    virtual uint32_t GetSrcChannels() const = 0;
    virtual uint32_t GetDstChannels() const = 0;
    virtual bool SetSource(const void *data, uint64_t bytesAvailable, uint32_t pixels) = 0;
    virtual bool Convert(uint32_t pixels) = 0;
    virtual bool GetDestination(const void **data, uint64_t *bytes, uint32_t pixels) = 0;
    virtual void GetSrcHeader(SPnmHeader &header, int32_t width, int32_t height) const = 0;
    virtual void GetDstHeader(SPnmHeader &header, int32_t width, int32_t height) const = 0;
    virtual void *GetSrcBuffer() = 0;
    virtual const void *GetSrcBuffer() const = 0;
    virtual uint32_t GetSrcBufferBytes() const = 0;
    virtual uint32_t GetSrcBytesPerPixel() const = 0;
    virtual void *GetDstBuffer() = 0;
    virtual const void *GetDstBuffer() const = 0;
    virtual uint32_t GetDstBufferBytes() const = 0;
    virtual uint32_t GetDstBytesPerPixel() const = 0;
};

enum : int { eExport = 0, eImport = 1 };

inline constexpr uint32_t kConvertBufferSamples = 3000;
inline constexpr uint32_t kMaxTilePixels = 1000;

// Single-precision factors between the host's 16-bit range (0..32768) and the
// file's (0..65535).
inline constexpr float kHostToFile16 = 1.999969482421875f;
inline constexpr float kFileToHost16 = 0.50000762939453125f;

inline uint16_t SwapBytes16(uint16_t v)
{
    return (uint16_t)((v >> 8) | (v << 8));
}

// A 16-bit sample between machine order and the file's most-significant-first order.
inline uint16_t BigEndian16(uint16_t v)
{
    if constexpr (std::endian::native == std::endian::little)
        return SwapBytes16(v);
    else
        return v;
}

// A float between machine order and the file's little-endian order.
inline float LittleEndianFloat(float v)
{
    if constexpr (std::endian::native == std::endian::little) {
        return v;
    } else {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        bits = (bits >> 24) | ((bits >> 8) & 0xff00u) | ((bits << 8) & 0xff0000u) | (bits << 24);
        std::memcpy(&v, &bits, 4);
        return v;
    }
}

// The per-sample conversion of each instance.
template <typename TDst, typename TSrc, int Direction>
struct SampleConversion;

template <>
struct SampleConversion<unsigned short, unsigned char, eExport> {
    static unsigned short Apply(unsigned char v) { return (unsigned short)(v * 257u); }
};

template <>
struct SampleConversion<unsigned short, unsigned short, eExport> {
    static unsigned short Apply(unsigned short v)
    {
        float f = (float)v * kHostToFile16;
        if (f < 0.0f)
            f = 0.0f;
        if (f > 65535.0f)
            f = 65535.0f;
        return BigEndian16((unsigned short)f);
    }
};

template <>
struct SampleConversion<float, float, eExport> {
    static float Apply(float v) { return LittleEndianFloat(v); }
};

template <>
struct SampleConversion<unsigned char, unsigned short, eImport> {
    static unsigned char Apply(unsigned short fileSample)
    {
        return (unsigned char)(BigEndian16(fileSample) >> 8);
    }
};

template <>
struct SampleConversion<unsigned short, unsigned short, eImport> {
    static unsigned short Apply(unsigned short fileSample)
    {
        float f = (float)BigEndian16(fileSample) * kFileToHost16;
        if (f < 0.0f)
            f = 0.0f;
        if (f > 32768.0f)
            f = 32768.0f;
        return (unsigned short)f;
    }
};

template <>
struct SampleConversion<float, float, eImport> {
    static float Apply(float v) { return LittleEndianFloat(v); }
};

template <typename TDst, typename TSrc, int Direction>
class CConvertBuffer final : public IConvertBuffer {
public:
    CConvertBuffer(int32_t srcFormat, int32_t dstFormat)
        : m_iSrcFormat(srcFormat), m_iDstFormat(dstFormat)
    {
        Reset();
    }
    ~CConvertBuffer() override { Reset(); }

    bool Init() override
    {
        Reset();
        m_uiSrcChannels = ChannelsOfFormat(m_iSrcFormat);
        m_uiDstChannels = ChannelsOfFormat(m_iDstFormat);
        if (m_uiSrcChannels == 0 || m_uiDstChannels == 0)
            return false;
        m_fSrcChannelsInv = 1.0f / (float)m_uiSrcChannels;
        const uint32_t widest = m_uiSrcChannels > m_uiDstChannels ? m_uiSrcChannels : m_uiDstChannels;
        m_uiMaxPixels = kConvertBufferSamples / widest;
        if (m_uiMaxPixels > kMaxTilePixels)
            m_uiMaxPixels = kMaxTilePixels;
        if (m_uiMaxPixels == 0)
            return false;
        m_uiSrcBytesPerPixel = m_uiSrcChannels * (uint32_t)sizeof(TSrc);
        m_uiDstBytesPerPixel = m_uiDstChannels * (uint32_t)sizeof(TDst);
        m_uiSrcBufferBytes = m_uiMaxPixels * m_uiSrcBytesPerPixel;
        m_uiDstBufferBytes = m_uiMaxPixels * m_uiDstBytesPerPixel;
        m_uiSrcBufferSamples = m_uiMaxPixels * m_uiSrcChannels;
        m_uiDstBufferSamples = m_uiMaxPixels * m_uiDstChannels;
        return true;
    }

    void Reset() override
    {
        m_uiSrcChannels = m_uiDstChannels = m_uiMaxPixels = 0;
        m_uiSrcBytesPerPixel = m_uiDstBytesPerPixel = 0;
        m_uiSrcBufferBytes = m_uiDstBufferBytes = 0;
        m_uiSrcBufferSamples = m_uiDstBufferSamples = 0;
        m_fSrcChannelsInv = 0.0f;
        std::memset(m_SrcBuffer, 0, sizeof m_SrcBuffer);
        std::memset(m_DstBuffer, 0, sizeof m_DstBuffer);
    }

    uint32_t GetMaxPixels() const override
    {
        Require(IsValid());
        return m_uiMaxPixels;
    }
    uint32_t GetSrcChannels() const override
    {
        Require(IsValid());
        return m_uiSrcChannels;
    }
    uint32_t GetDstChannels() const override
    {
        Require(IsValid());
        return m_uiDstChannels;
    }

    bool SetSource(const void *data, uint64_t bytesAvailable, uint32_t pixels) override
    {
        Require(data != nullptr && bytesAvailable != 0 && pixels != 0 && IsValid() &&
                pixels <= m_uiMaxPixels);
        const uint64_t bytes = (uint64_t)pixels * m_uiSrcBytesPerPixel;
        if (bytes > m_uiSrcBufferBytes || bytes > bytesAvailable)
            return false;
        std::memcpy(m_SrcBuffer, data, (size_t)bytes);
        return true;
    }

    bool Convert(uint32_t pixels) override
    {
        Require(pixels != 0 && IsValid() && pixels <= m_uiMaxPixels);
        const bool srcRGB = m_iSrcFormat >= eFormatRGB8 && m_iSrcFormat <= eFormatRGB32;
        const bool srcGrey = m_iSrcFormat >= eFormatGrey8 && m_iSrcFormat <= eFormatGrey32;
        const bool dstRGB = m_iDstFormat >= eFormatRGB8 && m_iDstFormat <= eFormatRGB32;
        const bool dstGrey = m_iDstFormat >= eFormatGrey8 && m_iDstFormat <= eFormatGrey32;
        if (srcRGB && dstRGB)
            return Copy(pixels);
        if (srcRGB && dstGrey)
            return Average(pixels);
        if (srcGrey)
            return Replicate(pixels);
        return false;
    }

    bool GetDestination(const void **data, uint64_t *bytes, uint32_t pixels) override
    {
        Require(data != nullptr && bytes != nullptr && pixels != 0 && IsValid() &&
                pixels <= m_uiMaxPixels);
        const uint64_t count = (uint64_t)pixels * m_uiDstBytesPerPixel;
        if (count > m_uiDstBufferBytes)
            return false;
        *data = m_DstBuffer;
        *bytes = count;
        return true;
    }

    void GetSrcHeader(SPnmHeader &header, int32_t width, int32_t height) const override
    {
        MakePnmHeader(header, m_iSrcFormat, width, height);
    }
    void GetDstHeader(SPnmHeader &header, int32_t width, int32_t height) const override
    {
        MakePnmHeader(header, m_iDstFormat, width, height);
    }

    void *GetSrcBuffer() override { return m_SrcBuffer; }
    const void *GetSrcBuffer() const override { return m_SrcBuffer; }
    uint32_t GetSrcBufferBytes() const override { return m_uiSrcBufferBytes; }
    uint32_t GetSrcBytesPerPixel() const override { return m_uiSrcBytesPerPixel; }
    void *GetDstBuffer() override { return m_DstBuffer; }
    const void *GetDstBuffer() const override { return m_DstBuffer; }
    uint32_t GetDstBufferBytes() const override { return m_uiDstBufferBytes; }
    uint32_t GetDstBytesPerPixel() const override { return m_uiDstBytesPerPixel; }

private:
    using Conversion = SampleConversion<TDst, TSrc, Direction>;

    bool IsValid() const
    {
        return m_uiSrcChannels > 0 && m_uiDstChannels > 0 && m_fSrcChannelsInv > 0.0f &&
               m_uiMaxPixels > 0 && m_uiSrcBytesPerPixel > 0 && m_uiDstBytesPerPixel > 0 &&
               m_uiSrcBufferBytes > 0 && m_uiDstBufferBytes > 0 && m_uiSrcBufferSamples > 0 &&
               m_uiDstBufferSamples > 0;
    }

    TSrc Source(uint64_t index) const
    {
        Require(index < m_uiSrcBufferSamples);
        return m_SrcBuffer[index];
    }
    void SetDestination(uint64_t index, TDst value)
    {
        Require(index < m_uiDstBufferSamples);
        m_DstBuffer[index] = value;
    }

    bool Copy(uint32_t pixels)
    {
        Require(m_uiSrcChannels == m_uiDstChannels);
        for (uint64_t i = 0; i < pixels; ++i) {
            const uint64_t s = i * m_uiSrcChannels;
            const uint64_t d = i * m_uiDstChannels;
            for (uint32_t c = 0; c < m_uiSrcChannels; ++c)
                SetDestination(d + c, Conversion::Apply(Source(s + c)));
        }
        return true;
    }

    bool Average(uint32_t pixels)
    {
        for (uint64_t i = 0; i < pixels; ++i) {
            const uint64_t s = i * m_uiSrcChannels;
            const uint64_t d = i * m_uiDstChannels;
            float sum = 0.0f;
            for (uint32_t c = 0; c < m_uiSrcChannels; ++c)
                sum += (float)Conversion::Apply(Source(s + c));
            float mean = sum * m_fSrcChannelsInv;
            TDst value;
            if constexpr (std::is_floating_point_v<TDst>) {
                value = mean < 0.0f ? 0.0f : (mean > 1.0f ? 1.0f : mean);
            } else {
                const float top = std::is_same_v<TDst, unsigned char> ? 255.0f : 65535.0f;
                mean += mean >= 0.0f ? 0.5f : -0.5f;
                mean = mean < 0.0f ? 0.0f : (mean > top ? top : mean);
                value = (TDst)mean;
            }
            for (uint32_t c = 0; c < m_uiDstChannels; ++c)
                SetDestination(d + c, value);
        }
        return true;
    }

    bool Replicate(uint32_t pixels)
    {
        for (uint64_t i = 0; i < pixels; ++i) {
            const uint64_t s = i * m_uiSrcChannels;
            const uint64_t d = i * m_uiDstChannels;
            const TDst value = Conversion::Apply(Source(s));
            for (uint32_t c = 0; c < m_uiDstChannels; ++c)
                SetDestination(d + c, value);
        }
        return true;
    }

    uint32_t m_uiSrcChannels;
    uint32_t m_uiDstChannels;
    uint32_t m_uiMaxPixels;
    uint32_t m_uiSrcBytesPerPixel;
    uint32_t m_uiDstBytesPerPixel;
    uint32_t m_uiSrcBufferBytes;
    uint32_t m_uiDstBufferBytes;
    uint32_t m_uiSrcBufferSamples;
    uint32_t m_uiDstBufferSamples;
    float m_fSrcChannelsInv;
    int32_t m_iSrcFormat;
    int32_t m_iDstFormat;
    TSrc m_SrcBuffer[kConvertBufferSamples];
    TDst m_DstBuffer[kConvertBufferSamples];
};

// The converter for a host format code and direction, from the free store
// without throwing; null for code 0 or when memory runs out.
IConvertBuffer *NewConverter(int32_t hostFormat, int direction);

} // namespace TavinorFilter

#endif
