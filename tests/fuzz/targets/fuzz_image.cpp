// The path of a picture from its bytes to the working image: the decode
// (from memory, the format from the signature), the metadata the exposure
// takes from it and the conversion into 16-bit RGB with the load-time
// development.
#include "fuzzsupport.h"

#include "document/exposure.h"
#include "document/bitmapconvert.h"
#include "document/freeimageio.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    // Larger pictures only measure the allocator.
    SetMaxImagePixels(512 * 512);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    float luminance = 0.0f;
    EDecodeResult result = EDecodeResult::Ok;
    FIBITMAP *bitmap = DecodeImageMemory(data, size, &luminance, &result);
    if (!bitmap) {
        FUZZ_CHECK(result != EDecodeResult::Ok);
        return 0;
    }
    FUZZ_CHECK(result == EDecodeResult::Ok);
    const unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    FUZZ_CHECK(width >= 1 && height >= 1 && (long long)width * height <= MaxImagePixels());

    CExposure exposure;
    FUZZ_CHECK(exposure.Load(QStringLiteral("/fuzz/picture"), bitmap));
    exposure.ParseExif(bitmap);
    exposure.SetDateTime(bitmap);
    (void)exposure.GetGPSNSvalue();
    (void)exposure.GetGPSWEvalue();
    FUZZ_CHECK(exposure.m_iDateTime >= -1);
    if (!IsConvertibleFreeImage(bitmap)) {
        ReleaseFreeImageBitmap(bitmap);
        return 0;
    }
    if (exposure.Prepare(bitmap, luminance)) {
        FUZZ_CHECK(exposure.m_pusBuffer != nullptr);
        FUZZ_CHECK(exposure.m_iWidth == int(width) && exposure.m_iHeight == int(height));
        FUZZ_CHECK(std::isfinite(exposure.m_fAvgLuminance));
    }
    return 0;
}
