// The texture catalogue and the files the build writes for it into textures/
// beside bin/.
#include "textures/texturecatalogue.h"

#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <set>
#include <tuple>

using TextureCatalogue::Entry;
using TextureCatalogue::Gate;

namespace {

QString textureFolder() { return Platform::contentsFolder() + QStringLiteral("/textures"); }

QString textureFile(const Entry &e) { return textureFolder() + QLatin1Char('/') + QString::fromStdString(e.name); }

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the generator; returns its exit code (-1 when it did not run).
int runGenerator(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(TAVINOR_TEXTUREGEN), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

TEST(TextureCatalogueTest, TableHoldsTheCatalogueFigures)
{
    const auto &list = TextureCatalogue::entries();
    ASSERT_EQ(list.size(), 473u);

    std::set<std::string> names;
    std::map<int, const Entry *> bySlot;
    std::int64_t reduced = 0;
    for (const Entry &e : list) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_EQ(e.itemSize, 6);
        EXPECT_GE(e.slot, 1);
        EXPECT_LE(e.slot, 1023);
        EXPECT_FALSE(e.slot >= 800 && e.slot <= 863) << e.name << ": slot of the user textures";
        reduced += e.reduce;
        auto [it, fresh] = bySlot.emplace(e.slot, &e);
        if (!fresh) {
            // Only the add-on paper and light-error files share bySlot, with
            // their twins of identical form.
            const std::string pair = it->second->family + "+" + e.family;
            EXPECT_TRUE(pair == "2d_paper+an_paper" || pair == "an_lierr+li_lierr") << e.name;
            EXPECT_EQ(e.number, it->second->number);
            EXPECT_EQ(std::tie(e.width, e.height, e.kind, e.flag, e.reduce),
                      std::tie(it->second->width, it->second->height, it->second->kind, it->second->flag,
                               it->second->reduce));
            it->second = &e; // the later file replaces the earlier one
        }
    }
    EXPECT_EQ(bySlot.size(), 456u);
    EXPECT_EQ(reduced, 291);

    std::int64_t memory = 0;
    for (const auto &[slot, e] : bySlot)
        memory += e->memoryBytes();
    EXPECT_EQ(memory, 591677814);

    std::int64_t forced = 0;
    for (Gate gate : TextureCatalogue::gates())
        for (int slot : TextureCatalogue::forcedNeededSlots(gate))
            forced += bySlot.at(slot)->memoryBytes();
    EXPECT_EQ(forced, 13733190);

    std::int64_t grain = 0;
    for (const Entry &e : list)
        if (e.gate == Gate::Always)
            grain += e.memoryBytes();
    EXPECT_EQ(grain, 442368);
}

TEST(TextureCatalogueTest, FamiliesLoadInGateOrderWithTheirOwnSizes)
{
    const std::vector<Gate> order = TextureCatalogue::gates();
    std::size_t position = 0;
    for (const Entry &e : TextureCatalogue::entries()) {
        while (position < order.size() && order[position] != e.gate)
            ++position;
        ASSERT_LT(position, order.size()) << e.name << " is out of gate order";
    }
    EXPECT_EQ(TextureCatalogue::gateKey(Gate::Textures2d), "Addon/textures_2d");
    EXPECT_EQ(TextureCatalogue::gateKey(Gate::Cd2), "Addon/textures_cd2");
    EXPECT_EQ(TextureCatalogue::gateKey(Gate::Always), "");

    struct Expect { const char *name; int slot, width, height, kind, reduce; };
    const Expect table[] = {
        {"2d_structure.dat", 2, 993, 993, 0, 0},   {"2d_puzzle2.dat", 34, 768, 1024, 0, 1},
        {"2d_puzzle4.dat", 36, 1024, 1024, 0, 1},  {"cd0_motiv_10.dat", 429, 1024, 768, 1, 1},
        {"nat_snow.dat", 32, 576, 640, 1, 0},      {"nat_moon.dat", 1, 1000, 1000, 0, 1},
        {"li_glow01.dat", 600, 1400, 1400, 1, 1},  {"li_glow12.dat", 611, 600, 600, 1, 1},
        {"an_obscura06.dat", 345, 1024, 1024, 3, 1}, {"gr_grain18.dat", 917, 64, 64, 0, 0},
    };
    for (const Expect &x : table) {
        const Entry *e = TextureCatalogue::find(x.name);
        ASSERT_NE(e, nullptr) << x.name;
        EXPECT_EQ(std::tie(e->slot, e->width, e->height, e->kind, e->reduce),
                  std::tie(x.slot, x.width, x.height, x.kind, x.reduce))
            << x.name;
    }
    EXPECT_EQ(TextureCatalogue::find("gr_grain19.dat"), nullptr);
}

TEST(TextureFilesTest, EveryEntryHasItsFileAtTheCatalogueSize)
{
    for (const Entry &e : TextureCatalogue::entries()) {
        SCOPED_TRACE(e.name);
        QFile file(textureFile(e));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_EQ(file.size(), e.fileBytes());
        // A picture, not a constant: sample a 16 x 16 grid over the file.
        const uchar *data = file.map(0, file.size());
        ASSERT_NE(data, nullptr);
        std::set<std::uint64_t> samples;
        for (int gy = 0; gy < 16; ++gy)
            for (int gx = 0; gx < 16; ++gx) {
                const std::int64_t x = (2 * gx + 1) * e.width / 32, y = (2 * gy + 1) * e.height / 32;
                std::uint64_t rgb = 0;
                std::memcpy(&rgb, data + (y * e.width + x) * 6, 6);
                samples.insert(rgb);
            }
        EXPECT_GT(samples.size(), 1u);
    }
}

// Mean correlation of horizontally neighbouring samples (green channel).
double neighbourCorrelation(const QByteArray &bytes, int w, int h)
{
    const auto *s = reinterpret_cast<const std::uint16_t *>(bytes.constData());
    double mean = 0.0;
    for (int i = 0; i < w * h; ++i)
        mean += s[i * 3 + 1];
    mean /= w * h;
    double cov = 0.0, var = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double a = s[(y * w + x) * 3 + 1] - mean, b = s[(y * w + (x + 1) % w) * 3 + 1] - mean;
            cov += a * b;
            var += a * a;
        }
    return cov / var;
}

TEST(TextureFilesTest, GrainIsGreyNoiseOfRisingCoarseness)
{
    const QByteArray first = readAll(textureFolder() + QStringLiteral("/gr_grain01.dat"));
    ASSERT_EQ(first.size(), 64 * 64 * 6);
    const auto *s = reinterpret_cast<const std::uint16_t *>(first.constData());
    std::set<std::uint16_t> values;
    for (int i = 0; i < 64 * 64; ++i) {
        ASSERT_EQ(s[i * 3], s[i * 3 + 1]);
        ASSERT_EQ(s[i * 3 + 2], s[i * 3 + 1]);
        values.insert(s[i * 3]);
    }
    EXPECT_GT(values.size(), 500u);

    double previous = -1.0;
    for (int n = 1; n <= 18; n += 1) {
        const QByteArray bytes = readAll(textureFolder() + QStringLiteral("/gr_grain%1.dat").arg(n, 2, 10, QLatin1Char('0')));
        ASSERT_EQ(bytes.size(), 64 * 64 * 6);
        const double c = neighbourCorrelation(bytes, 64, 64);
        EXPECT_GT(c, previous) << "grain " << n << " is not coarser than grain " << n - 1;
        previous = c;
    }
}

TEST(TextureGeneratorTest, RunsAgainToTheSameBytes)
{
    // The smallest file of every family up to 512 x 512, drawn again by a
    // run on two threads (the build's run used up to four): each must equal the
    // build's file byte for byte.
    std::map<std::string, const Entry *> smallest;
    for (const Entry &e : TextureCatalogue::entries()) {
        if (e.width * e.height > 512 * 512)
            continue;
        const Entry *&pick = smallest[e.family];
        if (!pick || e.fileBytes() < pick->fileBytes())
            pick = &e;
    }
    QStringList only;
    for (const auto &[family, e] : smallest)
        only << QStringLiteral("--only") << QString::fromStdString(e->name);
    ASSERT_GT(smallest.size(), 20u);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    ASSERT_EQ(runGenerator(QStringList{QStringLiteral("--out"), out.path(), QStringLiteral("--threads"), QStringLiteral("2")}
                           + only),
              0);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), qsizetype(smallest.size()));
    for (int i = 1; i < only.size(); i += 2) {
        const QByteArray made = readAll(out.path() + QLatin1Char('/') + only[i]);
        EXPECT_FALSE(made.isEmpty());
        EXPECT_TRUE(made == readAll(textureFolder() + QLatin1Char('/') + only[i])) << only[i].toStdString();
    }
}

TEST(TextureGeneratorTest, RefusesUnknownNamesAndUnwritableFolders)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    EXPECT_NE(runGenerator({QStringLiteral("--out"), out.path(), QStringLiteral("--only"), QStringLiteral("gr_grain99.dat")}), 0);
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());

    // A file where the folder should be: nothing can be written.
    const QString blocked = out.path() + QStringLiteral("/blocked");
    QFile block(blocked);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    EXPECT_NE(runGenerator({QStringLiteral("--out"), blocked, QStringLiteral("--only"), QStringLiteral("gr_grain01.dat")}), 0);
    EXPECT_EQ(runGenerator({QStringLiteral("--only")}), 2);
}

} // namespace
