// The result image writer and the FreeImage helpers beside it.
#include "app/loading_fixture.h"
#include "document/imagewriter.h"

#include "MP_calc.h"
#include "core/hdrprogresswindow.h"
#include "core/progressservices.h"
#include "core/replacementfile.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <memory>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ImageWriterTest : public LoadingFixture::Base
{
protected:
    void SetUp() override
    {
        LoadingFixture::Base::SetUp();
        ProgressServices::set(&services);
        scope = std::make_unique<HDRProgressThread>(1u, 1000000u);
        HDRProgressThread::OpenCategory(4, false);
        QObject::connect(scope.get(), &HDRProgressThread::sendMessage, scope.get(),
                         [this](SMessage m, f32) {
                             if (!m.strMessage.isEmpty())
                                 messages << m.strMessage;
                         },
                         Qt::DirectConnection);
    }
    void TearDown() override
    {
        SetFreeImageSaver({});
        scope.reset();
        ProgressServices::set(nullptr);
        LoadingFixture::Base::TearDown();
    }

    // w x h, the upper half red, the lower half blue (JPEG blurs single rows).
    static std::vector<unsigned short> redOverBlue(int w, int h)
    {
        std::vector<unsigned short> rgb(size_t(w) * h * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                rgb[(size_t(y) * w + x) * 3 + (y < h / 2 ? 0 : 2)] = 65535;
        return rgb;
    }
    // A JPEG master carrying a camera maker and an IPTC headline.
    QString master()
    {
        FIBITMAP *b = FreeImage_Allocate(300, 200, 24);
        FITAG *tag = FreeImage_CreateTag();
        FreeImage_SetTagKey(tag, "Make");
        FreeImage_SetTagType(tag, FIDT_ASCII);
        FreeImage_SetTagID(tag, 0x010f);
        FreeImage_SetTagLength(tag, 7);
        FreeImage_SetTagCount(tag, 7);
        FreeImage_SetTagValue(tag, "Orbino");
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, b, "Make", tag);
        FreeImage_DeleteTag(tag);
        add_tag(FIMD_IPTC, b, "Headline", "Abend");
        const QString path = home.path() + QStringLiteral("/master.jpg");
        EXPECT_TRUE(FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), 90));
        FreeImage_Unload(b);
        return path;
    }
    static QString tag(FIBITMAP *b, FREE_IMAGE_MDMODEL model, const char *key)
    {
        FITAG *t = nullptr;
        if (!FreeImage_GetMetadata(model, b, key, &t) || !t)
            return QString();
        return QString::fromLatin1(FreeImage_TagToString(model, t, nullptr));
    }

    LoadingFixture::Services services;
    std::unique_ptr<HDRProgressThread> scope;
    QStringList messages;
    SResultWriteContext context;
};

TEST_F(ImageWriterTest, EveryEndingWritesItsFormatTopRowUp)
{
    const auto rgb = redOverBlue(300, 200);
    const QString masterPath = master();
    struct SCase {
        const char *ending;
        const char *written;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
        bool exif;
    };
    const SCase cases[] = {
        {".TIF", ".TIF", FIT_BITMAP, 24, true},     {".tiff", ".tiff", FIT_RGB16, 48, true},
        {".pn8", ".png", FIT_BITMAP, 24, false},    {".png", ".png", FIT_RGB16, 48, false},
        {".jpg", ".jpg", FIT_BITMAP, 24, false},    {".jp2", ".jp2", FIT_RGB16, 48, false},
        {".ppm", ".ppm", FIT_RGB16, 48, false},     {".hdr", ".hdr", FIT_RGBF, 96, false},
        {".exr", ".exr", FIT_RGBF, 96, false},      {".tif32", ".tif", FIT_RGBF, 96, true},
        {".pfm", ".pfm", FIT_RGBF, 96, false},
    };
    for (const SCase &c : cases) {
        const QString base = home.path() + QStringLiteral("/r_") + QString::fromLatin1(c.ending).mid(1);
        WriteResultImage(context, base + QLatin1String(c.ending), rgb.data(), 100, false, 300, 200, masterPath,
                         nullptr);
        const QString written = base + QLatin1String(c.written);
        FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(written).constData(), 0),
                                     QFile::encodeName(written).constData(), 0);
        ASSERT_NE(b, nullptr) << c.ending;
        EXPECT_EQ(FreeImage_GetImageType(b), c.type) << c.ending;
        EXPECT_EQ(FreeImage_GetBPP(b), c.bpp) << c.ending;
        EXPECT_EQ(FreeImage_GetWidth(b), 300u);
        // Scan line 199 is the top row: red there, blue at the bottom.
        const BYTE *top = FreeImage_GetScanLine(b, 199);
        const BYTE *below = FreeImage_GetScanLine(b, 0);
        if (c.type == FIT_BITMAP) {
            EXPECT_GT(top[FI_RGBA_RED], 200) << c.ending;
            EXPECT_GT(below[FI_RGBA_BLUE], 200) << c.ending;
            EXPECT_LT(below[FI_RGBA_RED], 50) << c.ending;
        } else if (c.type == FIT_RGB16) {
            EXPECT_GT(reinterpret_cast<const FIRGB16 *>(top)->red, 60000) << c.ending;
            EXPECT_LT(reinterpret_cast<const FIRGB16 *>(top)->blue, 5000) << c.ending;
        } else {
            EXPECT_GT(reinterpret_cast<const FIRGBF *>(top)->red, 0.9f) << c.ending;
            EXPECT_LT(reinterpret_cast<const FIRGBF *>(top)->blue, 0.1f) << c.ending;
        }
        if (QLatin1String(c.ending) == QLatin1String(".jpg")) {
            EXPECT_FALSE(tag(b, FIMD_IPTC, "OriginatingProgram").isEmpty());
            EXPECT_FALSE(tag(b, FIMD_IPTC, "ProgramVersion").isEmpty());
            EXPECT_EQ(tag(b, FIMD_IPTC, "Headline"), QStringLiteral("Abend")) << "the master's metadata";
        }
        if (QLatin1String(c.ending) == QLatin1String(".exr"))
            EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, b), 0u);
        FreeImage_Unload(b);
    }
    EXPECT_EQ(messages.count(QStringLiteral("Speichern erfolgreich")), 11);
    const QStringList files = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files)
        EXPECT_FALSE(file.startsWith(QLatin1Char('.'))) << "temporary file left: " << file.toStdString();
}

TEST_F(ImageWriterTest, FlagsFollowTheSettingsSnapshot)
{
    struct SRecord {
        FREE_IMAGE_FORMAT format;
        int flags;
    };
    std::vector<SRecord> saves;
    SetFreeImageSaver([&saves](FREE_IMAGE_FORMAT format, FIBITMAP *, const QString &path, int flags) {
        saves.push_back({format, flags});
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x", 1) == 1;
    });
    const auto rgb = redOverBlue(300, 200);
    context.options.iTifCompression = 3;
    context.options.iPngCompression = 0;
    context.options.bPngInterlace = true;
    context.options.fJpgQuality = 0.0f;
    const QString base = home.path() + QStringLiteral("/f");
    WriteResultImage(context, base + QStringLiteral(".tif"), rgb.data(), 100, false, 300, 200, QString(), nullptr);
    WriteResultImage(context, base + QStringLiteral(".png"), rgb.data(), 100, false, 300, 200, QString(), nullptr);
    MP_UI_SetShowPreviewGenerationMode(1);
    WriteResultImage(context, base + QStringLiteral(".pn8"), rgb.data(), 100, false, 300, 200, QString(), nullptr);
    MP_UI_SetShowPreviewGenerationMode(0);
    WriteResultImage(context, base + QStringLiteral(".jpg"), rgb.data(), 98, false, 300, 200, QString(), nullptr);
    WriteResultImage(context, base + QStringLiteral(".jpg"), rgb.data(), 100, false, 300, 200, QString(), nullptr);
    ASSERT_EQ(saves.size(), 5u);
    EXPECT_EQ(saves[0].flags, 0x4000);
    EXPECT_EQ(saves[1].flags, 0x0300);
    EXPECT_EQ(saves[2].flags, 0x0100);
    EXPECT_EQ(saves[3].flags, 98);
    EXPECT_EQ(saves[4].flags, 10);
    context.options.fJpgQuality = 1.0f;
    EXPECT_EQ(JpegSaveFlags(context.options, 0), 100);
}

TEST_F(ImageWriterTest, FailedSaveKeepsTheOldFileAndUnknownEndingsAreReported)
{
    const QString path = home.path() + QStringLiteral("/alt.tif");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alter Inhalt");
    old.close();
    SetFreeImageSaver([](FREE_IMAGE_FORMAT, FIBITMAP *, const QString &path, int) {
        QFile partial(path);
        partial.open(QIODevice::WriteOnly);
        partial.write("halb");
        return false;
    });
    const auto rgb = redOverBlue(300, 200);
    WriteResultImage(context, path, rgb.data(), 100, false, 300, 200, QString(), nullptr);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("alter Inhalt"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.tif")});
    EXPECT_TRUE(messages.contains(QStringLiteral("Dateifehler: ") + path + QStringLiteral(" konnte nicht erstellt werden")));

    SetFreeImageSaver({});
    WriteResultImage(context, home.path() + QStringLiteral("/x.jpeg"), rgb.data(), 100, false, 300, 200, QString(),
                     nullptr);
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/x.jpeg")));
    EXPECT_TRUE(messages.contains(QStringLiteral("Dateiformat wird nicht unterstützt: ") + home.path()
                                  + QStringLiteral("/x.jpeg")));
}

TEST_F(ImageWriterTest, SaveKilledHalfWayLeavesTheOldFileAndNothingForGood)
{
    // A 2000 x 1400 picture in 16 bits: about 16.8 MB of TIFF.
    FIBITMAP *large = FreeImage_AllocateT(FIT_RGB16, 2000, 1400, 48);
    ASSERT_NE(large, nullptr);
    const auto small = redOverBlue(300, 200);
    // The file system's unnamed files, and the hidden names where it has none.
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        ReplacementFile::AllowUnnamed(unnamed);
        const QString folder = home.path() + (unnamed ? QStringLiteral("/a") : QStringLiteral("/b"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/ergebnis.tif");
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alter Inhalt");
        old.close();

        // The child writes the whole picture, says so, and is killed before
        // the file takes the target's place.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SetFreeImageSaver([&ready](FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path, int flags) {
                const bool saved = FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), flags);
                const char byte = saved ? '1' : '0';
                if (::write(ready[1], &byte, 1) != 1)
                    ::_exit(1);
                for (;;)
                    ::pause();
                return saved;
            });
            MP_FreeImage_Save(FIF_TIFF, large, target, TIFF_NONE);
            ::_exit(2);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool reported = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(reported && byte == '1') << "the child did not get to write";
        ASSERT_TRUE(WIFSIGNALED(status));

        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("alter Inhalt"));
        old.close();
        const auto files = [&folder] {
            return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(QLatin1Char(' ')).toStdString();
        };
        if (unnamed)
            EXPECT_EQ(files(), "ergebnis.tif") << "nothing of the killed save is seen";
        else
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2) << files();

        // The next save of the same target clears what the killed one left.
        SetFreeImageSaver({});
        WriteResultImage(context, target, small.data(), 100, false, 300, 200, QString(), nullptr);
        EXPECT_EQ(files(), "ergebnis.tif");
        EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(target).constData(), 0), FIF_TIFF);
    }
    ReplacementFile::AllowUnnamed(true);
    FreeImage_Unload(large);
}

TEST_F(ImageWriterTest, SquareCropTakesTheMiddleColumnsAndAnEmptyCaptionBoxIsHarmless)
{
    std::vector<unsigned short> rgb(size_t(400) * 300 * 3, 0);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            rgb[(size_t(y) * 400 + x) * 3] = (unsigned short)(x * 100);
    SCropSelection crop;
    crop.fAspectRatio = 1.0f;
    const QString path = home.path() + QStringLiteral("/crop.tiff");
    WriteResultImage(context, path, rgb.data(), 100, false, 400, 300, QString(), &crop);
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 300u);
    EXPECT_EQ(FreeImage_GetHeight(b), 300u);
    const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, 0));
    EXPECT_EQ(row[0].red, 50 * 100);
    EXPECT_EQ(row[299].red, 349 * 100);
    FreeImage_Unload(b);

    crop.strText = QStringLiteral("Unterschrift");
    crop.bTextBackground = true;
    crop.drawCaption = [](QPainter &) {}; // paints no pixel
    WriteResultImage(context, path, rgb.data(), 100, false, 400, 300, QString(), &crop);
    EXPECT_EQ(messages.count(QStringLiteral("Speichern erfolgreich")), 2);
}

TEST_F(ImageWriterTest, LoaderArgumentsAreCheckedInOrderAndDpiBecomesDotsPerMetre)
{
    unsigned short grey[4] = {};
    EXPECT_EQ(LoadImageToGrey16Buffer(QString(), 0, 10, nullptr), -2);
    EXPECT_EQ(LoadImageToGrey16Buffer(QString(), 0, 10, grey), -7);
    EXPECT_EQ(LoadImageToGrey16Buffer(QString(), 2, 2, grey), -8);
    EXPECT_EQ(LoadImageToRGB48Buffer(home.path() + QStringLiteral("/fehlt.png"), 2, 2, grey, nullptr, nullptr, false),
              -1);
    FIBITMAP *b = FreeImage_Allocate(4, 4, 24);
    SetFreeImageDpi(b, 72);
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), 2834u);
    SetFreeImageDpi(b, 300);
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(b), 11811u);
    FreeImage_Unload(b);
}

} // namespace
