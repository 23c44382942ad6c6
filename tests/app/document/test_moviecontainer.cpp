// The before-and-after movie's container: sizes and offsets of its atoms,
// the frame sizes in "stsz", the picture size inside the 800 x 600 frame,
// and the atomic write.
#include "document/moviecontainer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

quint32 U32At(const QByteArray &d, qsizetype at) { return qFromBigEndian<quint32>(d.constData() + at); }
QByteArray TypeAt(const QByteArray &d, qsizetype at) { return d.mid(at + 4, 4); }

// Finds an atom's offset by its type after from; -1 when absent.
qsizetype Find(const QByteArray &d, const char *type, qsizetype from = 0) { return d.indexOf(type, from) - 4; }

QList<QByteArray> Frames()
{
    QList<QByteArray> frames;
    for (int i = 0; i < Movie::iFRAMES; ++i)
        frames.append(QByteArray(100 + 7 * i, char('a' + i)));
    return frames;
}

TEST(MovieContainerTest, AtomsSitWhereTheFramesTotalPutsThem)
{
    const QList<QByteArray> frames = Frames();
    qsizetype total = 0;
    for (const QByteArray &f : frames)
        total += f.size();
    const QByteArray movie = Movie::BuildContainer(frames);
    ASSERT_EQ(movie.size(), total + 772);
    EXPECT_EQ(TypeAt(movie, 0), "ftyp");
    EXPECT_EQ(U32At(movie, 0), 20u);
    EXPECT_EQ(movie.mid(8, 4), "qt  ");
    EXPECT_EQ(U32At(movie, 12), 0x200u);
    EXPECT_EQ(TypeAt(movie, 20), "wide");
    EXPECT_EQ(U32At(movie, 20), 8u);
    EXPECT_EQ(TypeAt(movie, 28), "mdat");
    EXPECT_EQ(U32At(movie, 28), quint32(total + 8));
    EXPECT_EQ(movie.mid(36, frames[0].size()), frames[0]);
    EXPECT_EQ(TypeAt(movie, 36 + total), "moov");
    EXPECT_EQ(U32At(movie, 36 + total), 736u);

    // Nested sizes add up as the container says.
    struct Atom {
        const char *type;
        quint32 size;
    };
    const qsizetype moov = 36 + total;
    for (const Atom &a : {Atom{"mvhd", 108}, Atom{"trak", 587}, Atom{"tkhd", 92}, Atom{"edts", 36},
                          Atom{"elst", 28}, Atom{"mdia", 451}, Atom{"mdhd", 32}, Atom{"minf", 366},
                          Atom{"vmhd", 20}, Atom{"dinf", 36}, Atom{"dref", 28}, Atom{"stbl", 258},
                          Atom{"stsd", 102}, Atom{"stts", 24}, Atom{"stsc", 28}, Atom{"stsz", 76},
                          Atom{"stco", 20}, Atom{"udta", 33}}) {
        const qsizetype at = Find(movie, a.type, moov);
        ASSERT_GT(at, moov) << a.type;
        EXPECT_EQ(U32At(movie, at), a.size) << a.type;
    }
    // Both handler atoms: media 45, data 44 bytes.
    const qsizetype media = Find(movie, "hdlr", moov);
    EXPECT_EQ(U32At(movie, media), 45u);
    EXPECT_EQ(U32At(movie, Find(movie, "hdlr", media + 8)), 44u);

    const qsizetype stsz = Find(movie, "stsz", moov);
    EXPECT_EQ(U32At(movie, stsz + 16), 14u);
    for (int i = 0; i < Movie::iFRAMES; ++i)
        EXPECT_EQ(U32At(movie, stsz + 20 + 4 * i), quint32(frames[i].size())) << i;
    const qsizetype stco = Find(movie, "stco", moov);
    EXPECT_EQ(U32At(movie, stco + 16), 36u);
    const qsizetype mdhd = Find(movie, "mdhd", moov);
    EXPECT_EQ(U32At(movie, mdhd + 20), 15360u);
    EXPECT_EQ(U32At(movie, mdhd + 24), 14336u);
    EXPECT_TRUE(movie.endsWith("Lavf55.16.102"));
}

TEST(MovieContainerTest, MissingFramesCountAsEmpty)
{
    QList<QByteArray> frames = Frames();
    frames[3].clear();
    frames.resize(10);
    qsizetype total = 0;
    for (const QByteArray &f : frames)
        total += f.size();
    const QByteArray movie = Movie::BuildContainer(frames);
    EXPECT_EQ(movie.size(), total + 772);
    const qsizetype stsz = Find(movie, "stsz", 36 + total);
    EXPECT_EQ(U32At(movie, stsz + 20 + 4 * 3), 0u);
    EXPECT_EQ(U32At(movie, stsz + 20 + 4 * 13), 0u);
}

TEST(MovieContainerTest, PictureSizeInsideTheFrame)
{
    struct Case {
        int w, h, option;
        QSize expected;
    };
    for (const Case &c : {Case{4000, 3000, 0, QSize(800, 600)}, Case{3000, 4000, 0, QSize(450, 600)},
                          Case{6000, 1000, 0, QSize(800, 133)}, Case{4000, 2000, 400, QSize(400, 200)},
                          Case{4000, 2000, 1600, QSize(800, 400)}, Case{0, 100, 0, QSize()}}) {
        EXPECT_EQ(Movie::OutputSize(c.w, c.h, c.option), c.expected) << c.w << "x" << c.h << " " << c.option;
    }
    // 175 black columns each side for the portrait picture.
    EXPECT_EQ((Movie::iFRAME_WIDTH - 450) / 2, 175);
}

TEST(MovieContainerTest, NamesAndWrites)
{
    EXPECT_EQ(Movie::MoviePath(QStringLiteral("/a/b.MoV")), QStringLiteral("/a/b.MoV"));
    EXPECT_EQ(Movie::MoviePath(QStringLiteral("/a/b.mp4")), QStringLiteral("/a/b.mp4.mov"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("film.mov"));
    ASSERT_TRUE(Movie::WriteContainer(path, Frames()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Movie::BuildContainer(Frames()));
    // A folder that does not exist: reported, nothing written.
    QString error;
    EXPECT_FALSE(Movie::WriteContainer(dir.filePath(QStringLiteral("none/film.mov")), Frames(), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
