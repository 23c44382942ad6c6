// Texture files: the search through the three folders, loading into the
// engine's texture table, user textures and texture databases.
#include "document/texturefiles.h"

#include "app/loading_fixture.h"

#include "MP_runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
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

// --- seam matching ---------------------------------------------------------------------

class SeamTest : public ::testing::Test
{
protected:
    static constexpr int N = 800;
    SeamTest() : s(size_t(N) * N * 3), t(size_t(N) * N * 3) {}
    unsigned short &at(int x, int y, int c = 0) { return s[(size_t(y) * N + x) * 3 + c]; }
    template <typename F> void fill(F f)
    {
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                for (int c = 0; c < 3; ++c)
                    at(x, y, c) = (unsigned short)f(x, y, c);
    }
    std::vector<unsigned short> s, t;
};

TEST_F(SeamTest, SymmetryKeepsMirroredPicturesAndHalvesTheEdges)
{
    // Symmetric left to right and top to bottom: nothing changes.
    fill([](int x, int y, int c) { return (std::min(x, 799 - x) * 131 + std::min(y, 799 - y) * 17 + c) % 65536; });
    const std::vector<unsigned short> before = s;
    MatchSeams(s.data(), t.data(), SeamMode::Symmetry);
    EXPECT_EQ(s, before);

    // A picture that varies only from left to right: rows stay alike, so
    // the vertical pass changes nothing and the horizontal pass shows.
    fill([](int x, int, int c) { return x == 0 ? 1001 + c : (x == 799 ? 60000 : 20000 + x); });
    const unsigned short middle = at(400, 400);
    MatchSeams(s.data(), t.data(), SeamMode::Symmetry);
    EXPECT_EQ(at(0, 400), (1001 + 60000) / 2);     // floored mean of columns 0 and 799
    EXPECT_EQ(at(0, 400, 2), (1003 + 60000) / 2);  // every sample alike
    EXPECT_EQ(at(400, 400), middle);
    // Column 799 takes the weight w(1/400) = 8601, not one half.
    EXPECT_EQ(at(799, 400), (60000u * 8601u + 1001u * (16384u - 8601u)) >> 14);
}

TEST_F(SeamTest, RadialKeepsTheCentreAndTakesTheShiftedCopyOutside)
{
    fill([](int x, int y, int c) { return (x * 80 + y * 3 + c * 7) % 65536; });
    const std::vector<unsigned short> picture = s;
    auto original = [&](int x, int y) { return picture[(size_t(y) * N + x) * 3]; };
    auto shifted = [&](int x, int y) { return original((x + 400) % 800, (y + 400) % 800); };
    MatchSeams(s.data(), t.data(), SeamMode::Radial);
    EXPECT_EQ(at(400, 400), original(400, 400));
    EXPECT_EQ(at(410, 380), original(410, 380)); // d < 0.5
    for (auto [x, y] : {std::pair{0, 0}, {799, 0}, {0, 799}, {799, 799}, {400, 0}, {0, 400}, {700, 50}})
        EXPECT_EQ(at(x, y), shifted(x, y)) << x << "," << y; // d > 1 and the edge midpoints (d = 1)
    // Between, a blend of the two.
    const unsigned v = at(400, 120), a = original(400, 120), b = shifted(400, 120);
    EXPECT_GE(v, std::min(a, b));
    EXPECT_LE(v, std::max(a, b));

    fill([](int x, int y, int c) { return (x * 80 + y * 3 + c * 7) % 65536; });
    MatchSeams(s.data(), t.data(), SeamMode::None);
    EXPECT_EQ(s, picture);
}

// --- user textures and databases -----------------------------------------------------------

class UserTextureTest : public TextureFilesTest
{
protected:
    // A user texture file whose samples are all v * 257.
    void writeUser(int k, unsigned char v) { writeDat(UserFilePath(folders, k), kUserFileBytes, (unsigned short)(v * 257)); }
    QByteArray bytes(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList userFiles() const { return QDir(folders.user).entryList(QDir::Files, QDir::Name); }
};

TEST_F(UserTextureTest, SlotsOutsideTheUserRangeAreRefused)
{
    writeUser(0, 1);
    writeUser(63, 1);
    EXPECT_TRUE(IsUserTexture(folders, 800));
    EXPECT_TRUE(IsUserTexture(folders, 863));
    EXPECT_FALSE(IsUserTexture(folders, 799));
    EXPECT_FALSE(IsUserTexture(folders, 864));
    EXPECT_EQ(RemoveUserTexture(folders, 864), -10);
    EXPECT_EQ(RemoveUserTexture(folders, 801), 0); // missing file: no error
    EXPECT_EQ(RemoveUserTexture(folders, 800), 0);
    EXPECT_FALSE(IsUserTexture(folders, 800));
}

TEST_F(UserTextureTest, DatabaseRoundTripKeepsExactlyItsTextures)
{
    writeUser(0, 10);
    writeUser(5, 200);
    LoadUserTextures(folders);
    EXPECT_EQ(MP_UI_GetTextureItemsize(863), 3); // every slot filled, also without a file
    const QString database = file(QStringLiteral("set.tdb"));
    ASSERT_EQ(SaveDatabase(folders, database), 0);
    const QByteArray saved = bytes(database);
    ASSERT_EQ(saved.size(), 3840068);
    EXPECT_EQ(DatabaseSize(64, 2), 3840068);
    for (int i = 4; i < 68; ++i)
        EXPECT_EQ(saved[i], (i == 4 || i == 9) ? 1 : 0) << i;
    EXPECT_EQ(quint8(saved[68]), 10);
    EXPECT_EQ(quint8(saved[68 + kUserSlotBytes]), 200);

    // Other textures present before loading go; the two come back exactly.
    const QByteArray zero = bytes(UserFilePath(folders, 0));
    const QByteArray five = bytes(UserFilePath(folders, 5));
    RemoveAllUserTextures(folders);
    writeUser(7, 99);
    ASSERT_EQ(LoadDatabase(folders, database), 0);
    EXPECT_EQ(userFiles(), (QStringList{QStringLiteral("sp_000.dat"), QStringLiteral("sp_005.dat")}));
    EXPECT_EQ(bytes(UserFilePath(folders, 0)), zero);
    EXPECT_EQ(bytes(UserFilePath(folders, 5)), five);
}

TEST_F(UserTextureTest, MalformedDatabasesChangeNoUserTexture)
{
    writeUser(0, 10);
    writeUser(5, 200);
    for (int k : {0, 5}) { // the slots as loading would leave them, without the cost
        ASSERT_EQ(MP_UI_AllocTextureData(kUserFirstSlot + k, kUserSize, kUserSize, 3, 1), 0);
        std::memset(MP_UI_GetTexturePointer(kUserFirstSlot + k), k, size_t(kUserSlotBytes));
    }
    const QString good = file(QStringLiteral("good.tdb"));
    ASSERT_EQ(SaveDatabase(folders, good), 0);
    const QByteArray whole = bytes(good);
    writeUser(3, 33); // not in the database: must survive a refused load
    const QByteArray before0 = bytes(UserFilePath(folders, 0)), before3 = bytes(UserFilePath(folders, 3));

    QByteArray thousand = whole;
    const qint32 big = 1000;
    std::memcpy(thousand.data(), &big, 4);
    QByteArray negative = whole;
    const qint32 minus = -1;
    std::memcpy(negative.data(), &minus, 4);
    struct Case {
        const char *what;
        QByteArray content;
    } cases[] = {{"N = 1000", thousand},
                 {"N < 0", negative},
                 {"cut short", whole.left(whole.size() - 1)},
                 {"one byte more", whole + QByteArray(1, 0)},
                 {"only the count", whole.left(4)},
                 {"empty", QByteArray()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = file(QStringLiteral("bad.tdb"));
        LoadingFixture::writeBytes(path, c.content);
        QString error;
        EXPECT_EQ(LoadDatabase(folders, path, &error), -1);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(userFiles(), (QStringList{QStringLiteral("sp_000.dat"), QStringLiteral("sp_003.dat"),
                                            QStringLiteral("sp_005.dat")}));
        EXPECT_EQ(bytes(UserFilePath(folders, 0)), before0);
        EXPECT_EQ(bytes(UserFilePath(folders, 3)), before3);
    }
    EXPECT_EQ(LoadDatabase(folders, file(QStringLiteral("missing.tdb"))), -1);
    EXPECT_EQ(LoadDatabase(folders, QString()), -8);
    EXPECT_EQ(SaveDatabase(folders, QString()), -8);
    // A folder in place of the file: the write fails and says so.
    QDir().mkpath(file(QStringLiteral("folder.tdb")));
    EXPECT_EQ(SaveDatabase(folders, file(QStringLiteral("folder.tdb"))), -1);
}

TEST_F(UserTextureTest, NewTextureReplacesTheOldOnlyWhenComplete)
{
    writeUser(2, 50);
    const QByteArray old = bytes(UserFilePath(folders, 2));
    // An unreadable picture keeps the old texture.
    LoadingFixture::writeBytes(file(QStringLiteral("bad.png")), QByteArray("not a picture"));
    EXPECT_EQ(CreateUserTexture(folders, file(QStringLiteral("bad.png")), 2, SeamMode::None), -1);
    EXPECT_EQ(bytes(UserFilePath(folders, 2)), old);

    // A 3 x 2 picture is stretched to 800 x 800 and stored unchanged in mode none.
    writeTif(file(QStringLiteral("grey.tif")), 3, 2, 128);
    EXPECT_EQ(CreateUserTexture(folders, file(QStringLiteral("grey.tif")), 2, SeamMode::None), 0);
    const QByteArray made = bytes(UserFilePath(folders, 2));
    ASSERT_EQ(made.size(), kUserFileBytes);
    EXPECT_EQ(quint8(made[1]), 128); // high byte of the first sample
    EXPECT_EQ(userFiles(), QStringList{QStringLiteral("sp_002.dat")});
}

} // namespace
