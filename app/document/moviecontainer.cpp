#include "document/moviecontainer.h"

#include "core/wholesavefile.h"
#include <QtEndian>

namespace Movie {

namespace {

// Big-endian writer with atoms whose size is patched when they close.
class CAtomWriter
{
public:
    void U8(unsigned int v) { m_Data.append(char(v & 0xFF)); }
    void U16(unsigned int v)
    {
        U8(v >> 8);
        U8(v);
    }
    void U24(unsigned int v)
    {
        U8(v >> 16);
        U16(v & 0xFFFF);
    }
    void U32(quint32 v)
    {
        U16(v >> 16);
        U16(v & 0xFFFF);
    }
    void Type(const char *fourcc) { m_Data.append(fourcc, 4); }
    void Zeros(int n) { m_Data.append(QByteArray(n, '\0')); }
    void Bytes(const QByteArray &b) { m_Data.append(b); }
    // Version byte and three flag bytes.
    void Full(unsigned int version, unsigned int flags)
    {
        U8(version);
        U24(flags);
    }
    void Matrix()
    {
        for (quint32 v : {0x10000u, 0u, 0u, 0u, 0x10000u, 0u, 0u, 0u, 0x40000000u})
            U32(v);
    }
    void CountedString(const char *text, int length)
    {
        U8(unsigned(length));
        m_Data.append(text, length);
    }

    int Open(const char *fourcc)
    {
        const int at = int(m_Data.size());
        U32(0);
        Type(fourcc);
        return at;
    }
    void Close(int at) { qToBigEndian<quint32>(quint32(m_Data.size() - at), m_Data.data() + at); }
    // An atom whose size is given, for one that does not enclose its data.
    void Header(quint32 size, const char *fourcc)
    {
        U32(size);
        Type(fourcc);
    }

    QByteArray m_Data;
};

constexpr quint32 kMOVIE_DURATION = 14000;

void WriteMoov(CAtomWriter &w, const QList<quint32> &sizes)
{
    const int moov = w.Open("moov");

    const int mvhd = w.Open("mvhd");
    w.Full(0, 0);
    w.U32(0);
    w.U32(0);
    w.U32(1000);
    w.U32(kMOVIE_DURATION);
    w.U32(0x10000);
    w.U16(0x0100);
    w.Zeros(10);
    w.Matrix();
    for (int i = 0; i < 6; ++i)
        w.U32(0); // preview, poster, selection and current times
    w.U32(2);
    w.Close(mvhd);

    const int trak = w.Open("trak");
    const int tkhd = w.Open("tkhd");
    w.Full(0, 0x000003);
    w.U32(0);
    w.U32(0);
    w.U32(1);
    w.U32(0);
    w.U32(kMOVIE_DURATION);
    w.Zeros(8);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.Matrix();
    w.U32(quint32(iFRAME_WIDTH) << 16);
    w.U32(quint32(iFRAME_HEIGHT) << 16);
    w.Close(tkhd);

    const int edts = w.Open("edts");
    const int elst = w.Open("elst");
    w.Full(0, 0);
    w.U32(1);
    w.U32(kMOVIE_DURATION);
    w.U32(0);
    w.U32(0x10000);
    w.Close(elst);
    w.Close(edts);

    const int mdia = w.Open("mdia");
    const int mdhd = w.Open("mdhd");
    w.Full(0, 0);
    w.U32(0);
    w.U32(0);
    w.U32(15360);
    w.U32(14336);
    w.U16(0);
    w.U16(0);
    w.Close(mdhd);

    const int hdlr = w.Open("hdlr");
    w.Full(0, 0);
    w.Type("mhlr");
    w.Type("vide");
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.CountedString("VideoHandler", 12);
    w.Close(hdlr);

    const int minf = w.Open("minf");
    const int vmhd = w.Open("vmhd");
    w.Full(0, 0x000001);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.U16(0);
    w.Close(vmhd);

    const int dhlr = w.Open("hdlr");
    w.Full(0, 0);
    w.Type("dhlr");
    w.Type("url ");
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.CountedString("DataHandler", 11);
    w.Close(dhlr);

    const int dinf = w.Open("dinf");
    const int dref = w.Open("dref");
    w.Full(0, 0);
    w.U32(1);
    w.Header(12, "url ");
    w.Full(0, 0x000001);
    w.Close(dref);
    w.Close(dinf);

    const int stbl = w.Open("stbl");
    const int stsd = w.Open("stsd");
    w.Full(0, 0);
    w.U32(1);
    w.Header(86, "jpeg");
    w.Zeros(6);
    w.U16(1);
    w.U16(0);
    w.U16(0);
    w.Type("FFMP");
    w.U32(512);
    w.U32(512);
    w.U16(iFRAME_WIDTH);
    w.U16(iFRAME_HEIGHT);
    w.U32(0x480000);
    w.U32(0x480000);
    w.U32(0);
    w.U16(1);
    w.Zeros(32);
    w.U16(24);
    w.U16(0xFFFF);
    w.Close(stsd);

    const int stts = w.Open("stts");
    w.Full(0, 0);
    w.U32(1);
    w.U32(iFRAMES);
    w.U32(1024);
    w.Close(stts);

    const int stsc = w.Open("stsc");
    w.Full(0, 0);
    w.U32(1);
    w.U32(1);
    w.U32(iFRAMES);
    w.U32(1);
    w.Close(stsc);

    const int stsz = w.Open("stsz");
    w.Full(0, 0);
    w.U32(0);
    w.U32(iFRAMES);
    for (quint32 size : sizes)
        w.U32(size);
    w.Close(stsz);

    const int stco = w.Open("stco");
    w.Full(0, 0);
    w.U32(1);
    w.U32(36);
    w.Close(stco);

    w.Close(stbl);
    w.Close(minf);
    w.Close(mdia);
    w.Close(trak);

    const int udta = w.Open("udta");
    w.Header(25, "\xA9swr");
    w.U16(13);
    w.U16(0x55C4);
    w.Bytes(QByteArray("Lavf55.16.102", 13));
    w.Close(udta);

    w.Close(moov);
}

} // namespace

QSize OutputSize(int imageWidth, int imageHeight, int widthOption)
{
    if (imageWidth < 1 || imageHeight < 1)
        return QSize();
    const float w = float(imageWidth);
    const float h = float(imageHeight);
    int width = 0;
    int height = 0;
    if (widthOption > 0) {
        width = widthOption;
        height = int(h * float(width) / w);
        if (width > iFRAME_WIDTH) {
            height = int(float(height) * float(iFRAME_WIDTH) / float(width));
            width = iFRAME_WIDTH;
        }
    } else {
        width = iFRAME_WIDTH;
        height = int(h * float(iFRAME_WIDTH) / w);
    }
    if (height > iFRAME_HEIGHT) {
        width = int(float(width) * float(iFRAME_HEIGHT) / float(height));
        height = iFRAME_HEIGHT;
        if (width > iFRAME_WIDTH)
            width = iFRAME_WIDTH;
    }
    return QSize(width, height);
}

QByteArray BuildContainer(const QList<QByteArray> &frames)
{
    QList<quint32> sizes;
    quint64 total = 0;
    for (int i = 0; i < iFRAMES; ++i) {
        const quint32 size = i < frames.size() ? quint32(frames[i].size()) : 0u;
        sizes.append(size);
        total += size;
    }
    CAtomWriter w;
    w.m_Data.reserve(qsizetype(total) + 772);
    w.Header(20, "ftyp");
    w.Type("qt  ");
    w.U32(0x200);
    w.Type("qt  ");
    w.Header(8, "wide");
    w.Header(quint32(total + 8), "mdat");
    for (int i = 0; i < iFRAMES && i < frames.size(); ++i)
        w.Bytes(frames[i]);
    WriteMoov(w, sizes);
    return w.m_Data;
}

bool WriteContainer(const QString &path, const QList<QByteArray> &frames, QString *error)
{
    WholeSaveFile file(path);
    const QByteArray data = BuildContainer(frames);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString MoviePath(const QString &chosen)
{
    if (chosen.endsWith(QStringLiteral(".mov"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".mov");
}

} // namespace Movie
