// The before-and-after movie: any frames (the encoder's output is taken as
// it comes) give a container of the documented layout that carries them
// unchanged. The input holds six bytes of picture and width option, then
// the frames.
#include "fuzzsupport.h"

#include "document/moviecontainer.h"

#include <QtEndian>

namespace {

quint32 U32At(const QByteArray &data, qsizetype at) { return qFromBigEndian<quint32>(data.constData() + at); }

qsizetype Find(const QByteArray &data, const char *type, qsizetype from) { return data.indexOf(type, from) - 4; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Reader input{data, size};
    // Sizes as the program has them: pictures up to 65535 pixels a side, a
    // width option from its box.
    const int width = 1 + int((input.Byte() << 8 | input.Byte()) % 65535);
    const int height = 1 + int((input.Byte() << 8 | input.Byte()) % 65535);
    const int option = int((input.Byte() << 8 | input.Byte()) % 4001);
    const QSize picture = Movie::OutputSize(width, height, option);
    FUZZ_CHECK(picture.width() >= 0 && picture.width() <= Movie::iFRAME_WIDTH);
    FUZZ_CHECK(picture.height() >= 0 && picture.height() <= Movie::iFRAME_HEIGHT);

    const QByteArray rest = input.Rest();
    const std::vector<QByteArray> parts =
        FuzzSupport::Parts(reinterpret_cast<const uint8_t *>(rest.constData()), size_t(rest.size()), 16);
    QList<QByteArray> frames(parts.begin(), parts.end());
    const QByteArray movie = Movie::BuildContainer(frames);
    qsizetype total = 0;
    for (int i = 0; i < Movie::iFRAMES && i < frames.size(); ++i)
        total += frames[i].size();
    FUZZ_CHECK(movie.size() == total + 772);
    FUZZ_CHECK(movie.mid(4, 4) == "ftyp" && movie.mid(32, 4) == "mdat" && U32At(movie, 28) == quint32(total + 8));
    qsizetype at = 36;
    for (int i = 0; i < Movie::iFRAMES && i < frames.size(); ++i) {
        FUZZ_CHECK(movie.mid(at, frames[i].size()) == frames[i]);
        at += frames[i].size();
    }
    FUZZ_CHECK(movie.mid(at + 4, 4) == "moov" && U32At(movie, at) == 736u);
    const qsizetype stsz = Find(movie, "stsz", at);
    FUZZ_CHECK(stsz > at && U32At(movie, stsz + 16) == quint32(Movie::iFRAMES));
    for (int i = 0; i < Movie::iFRAMES; ++i)
        FUZZ_CHECK(U32At(movie, stsz + 20 + 4 * i) == quint32(i < frames.size() ? frames[i].size() : 0));

    const QString path = Movie::MoviePath(FuzzSupport::Scratch() + QStringLiteral("/movie"));
    FUZZ_CHECK(Movie::WriteContainer(path, frames));
    FUZZ_CHECK(FuzzSupport::Read(path) == movie);
    return 0;
}
