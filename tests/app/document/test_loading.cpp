// Bitmap conversion, FreeImage file access and the parallel image loader.
#include "document/bitmapconvert.h"
#include "app/exif_fixture.h"
#include "document/freeimageio.h"
#include "document/imageloader.h"
#include "core/enginelock.h"
#include "testdng.h"
#include "app/loading_fixture.h"
#include "stack/processinghost.h"

#include "MP_calc.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace LoadingFixture;

namespace {

std::vector<unsigned short> convert(FIBITMAP *b, bool mt, bool *ok = nullptr)
{
    std::vector<unsigned short> out((size_t)FreeImage_GetWidth(b) * FreeImage_GetHeight(b) * 3, 7);
    const bool r = ConvertFreeImageToRGB16(b, out.data(), mt);
    if (ok)
        *ok = r;
    return out;
}

std::vector<unsigned short> px(const std::vector<unsigned short> &img, int w, int x, int y)
{
    const size_t i = ((size_t)y * w + x) * 3;
    return {img[i], img[i + 1], img[i + 2]};
}

using V = std::vector<unsigned short>;

class LoadingConvert : public Base
{
};

TEST_F(LoadingConvert, EightBitColourEntersTimes256TopRowFirstInBothForms)
{
    for (unsigned bpp : {24u, 32u}) {
        FIBITMAP *b = FreeImage_Allocate(2, 2, bpp);
        BYTE *bottom = FreeImage_GetScanLine(b, 0), *top = FreeImage_GetScanLine(b, 1);
        const unsigned step = bpp / 8;
        for (int x = 0; x < 2; ++x) {
            bottom[x * step + FI_RGBA_RED] = 255;
            top[x * step + FI_RGBA_BLUE] = 255;
            top[x * step + FI_RGBA_GREEN] = 1;
        }
        for (bool mt : {false, true}) {
            const auto img = convert(b, mt);
            EXPECT_EQ(px(img, 2, 1, 0), (V{0, 256, 65280})) << bpp << " mt " << mt;
            EXPECT_EQ(px(img, 2, 0, 1), (V{65280, 0, 0})) << bpp << " mt " << mt;
        }
        FreeImage_Unload(b);
    }
}

TEST_F(LoadingConvert, PaletteGreyAnd16BitColourBitmapsGoThroughA24BitCopy)
{
    // 8-bit grey
    FIBITMAP *grey = FreeImage_Allocate(3, 1, 8);
    RGBQUAD *pal = FreeImage_GetPalette(grey);
    for (int i = 0; i < 256; ++i)
        pal[i].rgbRed = pal[i].rgbGreen = pal[i].rgbBlue = (BYTE)i;
    FreeImage_GetScanLine(grey, 0)[1] = 200;
    EXPECT_EQ(px(convert(grey, true), 3, 1, 0), (V{200 * 256, 200 * 256, 200 * 256}));
    FreeImage_Unload(grey);

    // 16-bit 5-6-5 colour: pure red and pure green must not be misread
    FIBITMAP *b16 = FreeImage_Allocate(2, 1, 16, FI16_565_RED_MASK, FI16_565_GREEN_MASK, FI16_565_BLUE_MASK);
    WORD *s = reinterpret_cast<WORD *>(FreeImage_GetScanLine(b16, 0));
    s[0] = FI16_565_RED_MASK;
    s[1] = FI16_565_GREEN_MASK;
    const auto img = convert(b16, true);
    EXPECT_GT(img[0], 60000);
    EXPECT_EQ(img[1], 0);
    EXPECT_EQ(img[2], 0);
    EXPECT_EQ(img[3], 0);
    EXPECT_GT(img[4], 60000);
    EXPECT_EQ(img[5], 0);
    FreeImage_Unload(b16);
}

TEST_F(LoadingConvert, SixteenBitTypesAreCopied)
{
    FIBITMAP *rgb = FreeImage_AllocateT(FIT_RGB16, 2, 1);
    auto *p = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(rgb, 0));
    p[0] = {65535, 1, 2};
    p[1] = {3, 40000, 5};
    for (bool mt : {false, true}) {
        const auto img = convert(rgb, mt);
        EXPECT_EQ(img, (V{65535, 1, 2, 3, 40000, 5})) << mt;
    }
    FreeImage_Unload(rgb);

    FIBITMAP *rgba = FreeImage_AllocateT(FIT_RGBA16, 1, 1);
    *reinterpret_cast<FIRGBA16 *>(FreeImage_GetScanLine(rgba, 0)) = {10, 20, 30, 40};
    EXPECT_EQ(convert(rgba, false), (V{10, 20, 30}));
    FreeImage_Unload(rgba);

    FIBITMAP *grey = FreeImage_AllocateT(FIT_UINT16, 1, 1);
    *reinterpret_cast<WORD *>(FreeImage_GetScanLine(grey, 0)) = 12345;
    EXPECT_EQ(convert(grey, true), (V{12345, 12345, 12345}));
    FreeImage_Unload(grey);
}

TEST_F(LoadingConvert, FloatPicturesAreNormalisedAndFlagTheEngine)
{
    MP_UI_SetLoadedIsHDRMode(0);
    // Grey float between 0 and 0.5 with one negative sample.
    FIBITMAP *f = FreeImage_AllocateT(FIT_FLOAT, 3, 1);
    float *s = reinterpret_cast<float *>(FreeImage_GetScanLine(f, 0));
    s[0] = -1.0f;
    s[1] = 0.25f;
    s[2] = 0.5f;
    const auto img = convert(f, true);
    EXPECT_EQ(s[0], 0.0f) << "negative samples are set to 0 in the bitmap";
    EXPECT_EQ(px(img, 3, 0, 0), (V{0, 0, 0}));
    EXPECT_EQ(px(img, 3, 2, 0), (V{65535, 65535, 65535}));
    EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 1);
    // All samples equal: range 0.001, every sample 0.
    s[0] = s[1] = s[2] = 0.3f;
    EXPECT_EQ(convert(f, false), V(9, 0));
    FreeImage_Unload(f);

    // RGBF on the calling thread: gamma only, clamped.
    FIBITMAP *rgbf = FreeImage_AllocateT(FIT_RGBF, 1, 1);
    *reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(rgbf, 0)) = {0.0f, 1.0f, 4.0f};
    EXPECT_EQ(convert(rgbf, false), (V{0, 65535, 65535}));
    FreeImage_Unload(rgbf);

    // RGBAF: normalised, alpha ignored.
    FIBITMAP *rgbaf = FreeImage_AllocateT(FIT_RGBAF, 2, 1);
    auto *q = reinterpret_cast<FIRGBAF *>(FreeImage_GetScanLine(rgbaf, 0));
    q[0] = {0.0f, 0.0f, 0.0f, 9.0f};
    q[1] = {0.5f, 0.5f, 0.5f, -3.0f};
    EXPECT_EQ(convert(rgbaf, false), (V{0, 0, 0, 65535, 65535, 65535}));
    FreeImage_Unload(rgbaf);
}

TEST_F(LoadingConvert, UnsupportedTypesLeaveDestinationAndEngineAlone)
{
    struct Host : NullProcessingHost {
        int applied = 0;
        void SetLuminanceRGBBySliderValues() override { ++applied; }
    } host;
    SetProcessingHost(&host);
    int &applied = host.applied;
    for (FREE_IMAGE_TYPE t : {FIT_DOUBLE, FIT_INT32, FIT_INT16, FIT_UINT32, FIT_COMPLEX}) {
        MP_UI_SetLoadedIsHDRMode(5);
        FIBITMAP *b = FreeImage_AllocateT(t, 2, 2);
        bool ok = true;
        EXPECT_EQ(convert(b, true, &ok), V(12, 7)) << t;
        EXPECT_FALSE(ok);
        EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 5);
        FreeImage_Unload(b);
    }
    EXPECT_EQ(applied, 0);
    FIBITMAP *b = FreeImage_Allocate(1, 1, 24);
    convert(b, false);
    EXPECT_EQ(applied, 1) << "the settings' luminance weights are re-applied after a conversion";
    FreeImage_Unload(b);
    SetProcessingHost(nullptr);
}

class LoadingFiles : public Base
{
};

// Each picture is written by FreeImage and must come back with its size and
// the sample value of its first pixel.
TEST_F(LoadingFiles, RealFilesOfEveryDepthDecode)
{
    struct Case {
        const char *name;
        FREE_IMAGE_FORMAT fif;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
        unsigned short expected; // first sample after conversion
    };
    const Case cases[] = {
        {"rgb8.png", FIF_PNG, FIT_BITMAP, 24, 100 * 256},  {"grey8.png", FIF_PNG, FIT_BITMAP, 8, 100 * 256},
        {"rgb16.png", FIF_PNG, FIT_RGB16, 48, 40000},      {"grey16.tif", FIF_TIFF, FIT_UINT16, 16, 40000},
        {"rgb16.tif", FIF_TIFF, FIT_RGB16, 48, 40000},     {"rgbf.tif", FIF_TIFF, FIT_RGBF, 96, 0},
        {"rgb8.jpg", FIF_JPEG, FIT_BITMAP, 24, 0},         {"grey8 ü €.bmp", FIF_BMP, FIT_BITMAP, 8, 100 * 256},
    };
    for (const Case &c : cases) {
        FIBITMAP *b = FreeImage_AllocateT(c.type, 30, 20, c.bpp);
        if (c.type == FIT_BITMAP && c.bpp == 8) {
            RGBQUAD *pal = FreeImage_GetPalette(b);
            for (int i = 0; i < 256; ++i)
                pal[i].rgbRed = pal[i].rgbGreen = pal[i].rgbBlue = (BYTE)i;
        }
        for (unsigned y = 0; y < 20; ++y) {
            BYTE *s = FreeImage_GetScanLine(b, (int)y);
            for (unsigned i = 0; i < FreeImage_GetLine(b); ++i)
                s[i] = 0;
            if (c.type == FIT_BITMAP)
                std::memset(s, 100, FreeImage_GetLine(b));
            else if (c.type == FIT_RGBF)
                for (unsigned x = 0; x < 30 * 3; ++x)
                    reinterpret_cast<float *>(s)[x] = (float)x / 90.0f;
            else
                for (unsigned x = 0; x < FreeImage_GetLine(b) / 2; ++x)
                    reinterpret_cast<WORD *>(s)[x] = 40000;
        }
        const QString path = file(QString::fromUtf8(c.name));
        ASSERT_TRUE(save(b, c.fif, path, c.fif == FIF_JPEG ? 100 : 0)) << c.name;
        FreeImage_Unload(b);

        EDecodeResult result = EDecodeResult::Failed;
        float lum = 0.0f;
        FIBITMAP *loaded = DecodeImageFile(path, &lum, &result);
        ASSERT_NE(loaded, nullptr) << c.name;
        EXPECT_EQ(result, EDecodeResult::Ok);
        EXPECT_EQ(lum, -1.0f);
        EXPECT_EQ(FreeImage_GetWidth(loaded), 30u);
        EXPECT_EQ(FreeImage_GetHeight(loaded), 20u);
        const auto img = convert(loaded, true);
        if (c.fif == FIF_JPEG)
            EXPECT_NEAR(img[0], 100 * 256, 2 * 256) << c.name;
        else
            EXPECT_EQ(img[0], c.expected) << c.name;
        FreeImage_Unload(loaded);
    }
}

TEST_F(LoadingFiles, AFileWithoutSignatureLoadsByItsExtension)
{
    // A Targa file has no signature; its extension names the format.
    FIBITMAP *b = redTopBlueBottom(8, 6);
    const QString path = file(QStringLiteral("plain.tga"));
    ASSERT_TRUE(save(b, FIF_TARGA, path));
    FreeImage_Unload(b);
    FIBITMAP *loaded = LoadImageToFiBitmap(path, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loaded), 8u);
    FreeImage_Unload(loaded);
}

class LoadingOrientation : public Base
{
};

// FreeImage's own EXIF rotation of JPEGs is the reference for ours.
TEST_F(LoadingOrientation, QuarterAndHalfTurnsMatchFreeImagesOwnRotation)
{
    for (WORD orientation : {3, 6, 8}) {
        FIBITMAP *b = FreeImage_Allocate(40, 16, 24);
        // A red block in the top-left corner.
        for (int y = 12; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                FreeImage_GetScanLine(b, y)[x * 3 + FI_RGBA_RED] = 255;
        ExifFixture::Exif exif;
        exif.main.push_back(ExifFixture::shortTag(0x0112, orientation));
        const QString path = file(QStringLiteral("o%1.jpg").arg(orientation));
        ASSERT_TRUE(ExifFixture::writeJpegWithExif(b, path, exif, 100));
        FreeImage_Unload(b);

        FIBITMAP *reference = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), JPEG_ACCURATE | JPEG_EXIFROTATE);
        FIBITMAP *plain = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), JPEG_ACCURATE);
        ASSERT_TRUE(reference && plain);
        FIBITMAP *ours = RotateFreeImageByExifOrientation(plain);
        FIBITMAP *loaded = DecodeImageFile(path, nullptr, nullptr);
        ASSERT_TRUE(ours && loaded);
        const unsigned w = FreeImage_GetWidth(reference), h = FreeImage_GetHeight(reference);
        EXPECT_EQ(w, orientation == 3 ? 40u : 16u);
        for (FIBITMAP *candidate : {ours, loaded}) {
            ASSERT_EQ(FreeImage_GetWidth(candidate), w) << orientation;
            ASSERT_EQ(FreeImage_GetHeight(candidate), h) << orientation;
            const auto a = convert(reference, false), c = convert(candidate, false);
            int worst = 0;
            for (size_t i = 0; i < a.size(); ++i)
                worst = std::max(worst, std::abs((int)a[i] - (int)c[i]));
            EXPECT_LE(worst, 256) << "orientation " << orientation;
        }
        // The decoder turned the JPEG once: the turned picture asks for no more.
        FIBITMAP *again = RotateFreeImageByExifOrientation(loaded);
        EXPECT_EQ(again, loaded);
        FreeImage_Unload(reference);
        FreeImage_Unload(ours);
        FreeImage_Unload(again);
    }
}

TEST_F(LoadingOrientation, PortraitRightSideTopEndsUpright)
{
    // Stored 4 x 2 with the red pixel at the top left; "right side, top"
    // means the camera was turned clockwise: upright, the red pixel is at
    // the top right of a 2 x 4 picture.
    FIBITMAP *b = FreeImage_Allocate(4, 2, 24);
    FreeImage_GetScanLine(b, 1)[FI_RGBA_RED] = 255;
    FITAG *tag = FreeImage_CreateTag();
    WORD six = 6;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, 2);
    FreeImage_SetTagValue(tag, &six);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, b, "Orientation", tag);
    FreeImage_DeleteTag(tag);

    SetExifOrientationEnabled(false);
    EXPECT_EQ(RotateFreeImageByExifOrientation(b), b) << "the option off leaves the picture";
    SetExifOrientationEnabled(true);
    FIBITMAP *r = RotateFreeImageByExifOrientation(b);
    ASSERT_EQ(FreeImage_GetWidth(r), 2u);
    ASSERT_EQ(FreeImage_GetHeight(r), 4u);
    const auto img = convert(r, false);
    EXPECT_EQ(px(img, 2, 1, 0)[0], 65280);
    EXPECT_EQ(px(img, 2, 0, 0)[0], 0);
    FreeImage_Unload(r);
}

class LoadingLoader : public Base
{
};

TEST_F(LoadingLoader, BadFilesGiveNullAndOneErrorEachWhileGoodOnesArrive)
{
    recordMessages();
    FIBITMAP *b = redTopBlueBottom(300, 200);
    ASSERT_TRUE(save(b, FIF_PNG, file("good.png")));
    FreeImage_Unload(b);
    b = redTopBlueBottom(301, 200);
    ASSERT_TRUE(save(b, FIF_PNG, file("huge.png")));
    b = (FreeImage_Unload(b), redTopBlueBottom(300, 200));
    ASSERT_TRUE(save(b, FIF_JPEG, file("full.jpg"), 90));
    FreeImage_Unload(b);
    QFile full(file("full.jpg"));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    writeBytes(file("truncated.jpg"), full.readAll().left(600));
    writeBytes(file("notes.txt"), "Dies ist kein Bild, nur Text.\n");
    writeBytes(file("empty.jpg"), QByteArray());
    // huge.png: beyond the (lowered) size limit, decided from its header.
    SetMaxImagePixels(300 * 200);

    const unsigned long long before = FreeImageMessageCount();
    CImageLoader loader;
    loader.m_iMaxThreads = 2;
    const QStringList names = {"good.png", "notes.txt", "truncated.jpg", "empty.jpg", "huge.png"};
    for (const QString &n : names)
        loader.Enqueue(file(n), true);
    loader.Load();
    SetMaxImagePixels(0);

    ASSERT_EQ(loader.m_vecBitmaps.size(), 5u);
    ASSERT_NE(loader.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[0]), 300u);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(loader.m_vecBitmaps[i], nullptr) << names[i].toStdString();
    EXPECT_EQ(loader.m_vecAvgLuminance, std::vector<float>(5, -1.0f));
    FreeImage_Unload(loader.m_vecBitmaps[0]);
    EXPECT_GT(FreeImageMessageCount(), before) << "the decoders' complaints reach the handler";

    const auto errs = errors();
    ASSERT_EQ(errs.size(), 4u);
    EXPECT_EQ(errs[0].strMessage, QStringLiteral("notes.txt: Datei ist kein Bild"));
    for (size_t i = 0; i < errs.size(); ++i) {
        EXPECT_EQ(errs[i].uiCategory, 1u);
        EXPECT_TRUE(errs[i].strMessage.startsWith(names[(int)i + 1] + QStringLiteral(": ")))
            << errs[i].strMessage.toStdString();
    }
}

// The test program's main installs no FreeImage handler: the loader puts its
// own in place before its first decode, so a JPEG cut in half is refused
// (run alone, this test is the process's first decode).
TEST_F(LoadingLoader, JpegCutInHalfIsRefusedWithoutAHandlerFromMain)
{
    recordMessages();
    FIBITMAP *b = redTopBlueBottom(640, 480);
    ASSERT_TRUE(save(b, FIF_JPEG, file("whole.jpg"), 95));
    FreeImage_Unload(b);
    QFile whole(file("whole.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    writeBytes(file("half.jpg"), bytes.left(bytes.size() / 2));

    CImageLoader loader;
    loader.m_iMaxThreads = 2;
    loader.Enqueue(file("half.jpg"), true);
    loader.Enqueue(file("whole.jpg"), true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 2u);
    EXPECT_EQ(loader.m_vecBitmaps[0], nullptr);
    ASSERT_NE(loader.m_vecBitmaps[1], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[1]), 640u);
    FreeImage_Unload(loader.m_vecBitmaps[1]);
    const auto errs = errors();
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_TRUE(errs[0].strMessage.startsWith(QStringLiteral("half.jpg: "))) << errs[0].strMessage.toStdString();
}

TEST_F(LoadingLoader, WavesKeepQueueOrderAndCheckModeDecodesNothing)
{
    recordMessages();
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        FIBITMAP *b = FreeImage_Allocate(10 + i, 5, 24);
        paths << file(QStringLiteral("w%1.png").arg(i));
        ASSERT_TRUE(save(b, FIF_PNG, paths.back()));
        FreeImage_Unload(b);
    }
    for (int budget : {2, 0}) {
        CImageLoader loader;
        loader.m_iMaxThreads = budget;
        for (const QString &p : paths)
            loader.Enqueue(p, true);
        loader.Load();
        EXPECT_FALSE(loader.HasNext());
        EXPECT_TRUE(loader.m_vecThreads.empty());
        ASSERT_EQ(loader.m_vecBitmaps.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(loader.m_vecBitmaps[i], nullptr);
            EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[i]), 10u + i) << "budget " << budget;
            FreeImage_Unload(loader.m_vecBitmaps[i]);
        }
    }

    writeBytes(file("notes.txt"), "text");
    CImageLoader check;
    check.Enqueue(paths[0], false);
    check.Enqueue(file("notes.txt"), false);
    check.Load();
    ASSERT_EQ(check.m_vecBitmaps.size(), 2u);
    EXPECT_EQ(check.m_vecBitmaps[0], CImageLoader::CheckedMarker());
    EXPECT_EQ(check.m_vecBitmaps[1], nullptr);
    EXPECT_EQ(check.m_vecAvgLuminance[0], -1.0f);
    bool sawCheck = false;
    for (const SMessage &m : messages)
        sawCheck |= m.strMessage == QStringLiteral("Prüfe Datei: w0.png");
    EXPECT_TRUE(sawCheck);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(LoadingLoader, AnEmptyQueueStillAnnouncesTheLoad)
{
    recordMessages();
    CImageLoader loader;
    loader.Load();
    EXPECT_TRUE(loader.m_vecBitmaps.empty());
    EXPECT_TRUE(loader.AllFinished());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front().strMessage, QStringLiteral("Ladevorgang"));
}

} // namespace

// A camera RAW file's preview is measured on the loader's own thread, which
// may hold the engine lock while it waits (as the series does when it adds
// images): the load threads never wait for that lock.
TEST_F(LoadingLoader, CameraRawLoadsWhileTheWaitingThreadHoldsTheEngineLock)
{
    const QString path = file("scene.dng");
    ASSERT_TRUE(TestDng::write(path, 64, 48, [](int x, int) {
        return std::array<quint16, 3>{quint16(x < 32 ? 30000 : 8000), 16000, quint16(x < 32 ? 8000 : 30000)};
    }));
    CEngineLocker engine;
    CImageLoader loader;
    loader.Enqueue(path, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 1u);
    ASSERT_NE(loader.m_vecBitmaps[0], nullptr);
    EXPECT_EQ(FreeImage_GetImageType(loader.m_vecBitmaps[0]), FIT_RGB16);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_vecBitmaps[0]), 64u);
    EXPECT_GT(loader.m_vecAvgLuminance[0], 0.0f);
    EXPECT_LT(loader.m_vecAvgLuminance[0], 1.0f);
    FreeImage_Unload(loader.m_vecBitmaps[0]);
}
