// Texture files: the search through the three folders, loading into the
// engine's texture table, user textures and texture databases.
#include "document/texturefiles.h"

#include "app/loading_fixture.h"

#include "MP_runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace TextureFiles;

namespace {

class TextureFilesTest : public LoadingFixture::Base
{
protected:
    void SetUp() override
    {
        LoadingFixture::Base::SetUp();
        folders.addon = dir.path() + QStringLiteral("/addon/");
        folders.user = dir.path() + QStringLiteral("/user/");
        folders.application = dir.path() + QStringLiteral("/app/");
        for (const QString &folder : {folders.addon, folders.user, folders.application})
            QDir().mkpath(folder);
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
    }
    void TearDown() override
    {
        MP_UI_FreeTexturesData();
        LoadingFixture::Base::TearDown();
    }
    // A raw 16-bit RGB file, every sample `value`, `bytes` long.
    static void writeDat(const QString &path, std::int64_t bytes, unsigned short value)
    {
        std::vector<unsigned short> samples(size_t(bytes + 1) / 2, value);
        LoadingFixture::writeBytes(path, QByteArray(reinterpret_cast<const char *>(samples.data()), int(bytes)));
    }
    // A grey 8-bit TIFF picture of size w x h.
    static void writeTif(const QString &path, int w, int h, int grey)
    {
        FIBITMAP *b = FreeImage_Allocate(w, h, 24);
        for (int y = 0; y < h; ++y)
            std::memset(FreeImage_GetScanLine(b, y), grey, size_t(w) * 3);
        ASSERT_TRUE(LoadingFixture::save(b, FIF_TIFF, path));
        FreeImage_Unload(b);
    }
    // Sample i of a 16-bit slot.
    static unsigned short sample16(int slot, size_t i) { return static_cast<unsigned short *>(MP_UI_GetTexturePointer(slot))[i]; }
    static bool allSamples16(int slot, unsigned short v)
    {
        const size_t n = size_t(MP_UI_GetTextureSizeX(slot)) * MP_UI_GetTextureSizeY(slot) * 3;
        for (size_t i = 0; i < n; ++i)
            if (sample16(slot, i) != v)
                return false;
        return true;
    }
    // Loads a 4 x 3 16-bit texture into slot 5.
    void load(const QString &name, int to8Bit = 0)
    {
        MP_UI_SetTextureNeeded(5, 1);
        Load(folders, name, 5, 4, 3, 6, 2, 0, to8Bit);
    }
    Folders folders;
};

TEST_F(TextureFilesTest, FirstFolderWithAnyFileWinsAndTifBeforeJpgBeforeDat)
{
    const QString name = QStringLiteral("gr_test.dat");
    EXPECT_TRUE(FindFile(folders, name).isEmpty());
    writeDat(folders.application + name, 72, 7);
    EXPECT_EQ(FindFile(folders, name), folders.application + name);
    writeTif(folders.user + QStringLiteral("gr_test.jpg"), 2, 2, 0); // a jpg by name only: found, not decoded
    EXPECT_EQ(FindFile(folders, name), folders.user + QStringLiteral("gr_test.jpg"));
    writeTif(folders.user + QStringLiteral("gr_test.tif"), 2, 2, 0);
    EXPECT_EQ(FindFile(folders, name), folders.user + QStringLiteral("gr_test.tif"));
    writeDat(folders.addon + name, 72, 9);
    EXPECT_EQ(FindFile(folders, name), folders.addon + name);
    // A name without ".dat" is looked for as itself beside the pictures.
    writeDat(folders.application + QStringLiteral("plain"), 72, 3);
    EXPECT_EQ(FindFile(folders, QStringLiteral("plain")), folders.application + QStringLiteral("plain"));
}

TEST_F(TextureFilesTest, UserTifBeatsApplicationDatAndIsRescaled)
{
    const QString name = QStringLiteral("st_a.dat");
    writeDat(folders.application + name, 72, 1000);
    writeTif(folders.user + QStringLiteral("st_a.tif"), 8, 6, 255);
    load(name);
    EXPECT_EQ(MP_UI_GetTextureSizeX(5), 4);
    EXPECT_EQ(MP_UI_GetTextureTyp(5), 2);
    for (size_t i = 0; i < 36; ++i)
        ASSERT_EQ(sample16(5, i) >> 8, 255) << i; // white, not the application's 1000
}

TEST_F(TextureFilesTest, AddonDatBeatsUserTifAndIsCopiedByteForByte)
{
    const QString name = QStringLiteral("st_b.dat");
    writeTif(folders.user + QStringLiteral("st_b.tif"), 8, 6, 255);
    writeDat(folders.addon + name, 72, 1234);
    load(name);
    EXPECT_TRUE(allSamples16(5, 1234));
}

TEST_F(TextureFilesTest, MissingBadOrWronglySizedFilesLeaveTheSlotZero)
{
    struct Case {
        const char *what;
        std::int64_t datBytes; // -1: no .dat; -2: an undecodable .tif
    } cases[] = {{"missing", -1}, {"one byte short", 71}, {"one byte long", 73}, {"empty", 0}, {"bad picture", -2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folders.addon).removeRecursively();
        QDir().mkpath(folders.addon);
        const QString name = QStringLiteral("zz.dat");
        if (c.datBytes >= 0)
            writeDat(folders.addon + name, c.datBytes, 0xffff);
        if (c.datBytes == -2)
            LoadingFixture::writeBytes(folders.addon + QStringLiteral("zz.tif"), QByteArray("II*\0garbage", 11));
        // Fill the slot with something first: a reload must not keep it.
        load(name);
        std::memset(MP_UI_GetTexturePointer(5), 0xab, 72);
        load(name);
        ASSERT_NE(MP_UI_GetTexturePointer(5), nullptr);
        EXPECT_TRUE(allSamples16(5, 0));
    }
}

TEST_F(TextureFilesTest, SlotNotNeededStaysUntouchedAndEightBitKeepsHighBytes)
{
    const QString name = QStringLiteral("st_c.dat");
    writeDat(folders.user + name, 72, 0x12ff);
    Load(folders, name, 6, 4, 3, 6, 1, 0, 0);
    EXPECT_EQ(MP_UI_GetTexturePointer(6), nullptr);

    load(name, 1);
    EXPECT_EQ(MP_UI_GetTextureItemsize(5), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(5), 2);
    const auto *bytes = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(5));
    for (int i = 0; i < 36; ++i)
        ASSERT_EQ(bytes[i], 0x12);
}

} // namespace
