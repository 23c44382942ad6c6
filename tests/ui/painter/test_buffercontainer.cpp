// Growing image buffers, the generic buffer container's geometry operations
// and the buffer-file queue.
#include "painter_fixture.h"

#include "MP_calc.h"
#include "ui/painter/sepa_buffercontainer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

using Mask = TSePa_MaskBuffer;

// Three mask slots: occupied, unoccupied with storage, without storage.
class TestContainer : public CSePa_BufferContainer<Mask>
{
public:
    TestContainer()
        : a(new SSePa_MaskBufferParam(SSePa_ParamBase::eMASK_STANDARD, 0, true)),
          b(new SSePa_MaskBufferParam(SSePa_ParamBase::eMASK_STANDARD, 1, true)),
          c(new SSePa_MaskBufferParam(SSePa_ParamBase::eMASK_STANDARD, 2, true))
    {
    }
    void Create(int w, int h)
    {
        ClearCreated();
        tCreateBuffer(a, Helper::CSize(w, h));
        tCreateBuffer(b, Helper::CSize(w, h));
        SetCreated(Helper::CSize(w, h));
    }
    void Fill(const std::vector<unsigned short> &v)
    {
        std::copy(v.begin(), v.end(), a.Buffer());
        std::fill_n(b.Buffer(), b.ElementCount(), 77);
        a.Rec().bOccupied = true;
    }
    std::vector<unsigned short> A() const { return std::vector<unsigned short>(a.Buffer(), a.Buffer() + a.ElementCount()); }
    Helper::CImageBufferIO<Mask> &IO() { return m_IO; }

    Mask a, b, c;

protected:
    void all(ETask t, const Helper::CRect &r, Mask &s)
    {
        tPerformTask(t, r, s, a);
        tPerformTask(t, r, s, b);
        tPerformTask(t, r, s, c);
    }
    void tPerformCrop(const SSePa_BufferDesc &, const Helper::CRect &r, Mask &s) override { all(eCROP, r, s); }
    void tPerformMirror(const SSePa_BufferDesc &, Mask &s) override { all(eMIRROR, Helper::CRect(), s); }
    void tPerformFlip(const SSePa_BufferDesc &, Mask &s) override { all(eFLIP, Helper::CRect(), s); }
    void tPerformRotateLeft(const SSePa_BufferDesc &, Mask &s) override { all(eROTATE_LEFT, Helper::CRect(), s); }
    void tPerformRotateRight(const SSePa_BufferDesc &, Mask &s) override { all(eROTATE_RIGHT, Helper::CRect(), s); }
};

enum : unsigned short { a_ = 1, b_, c_, d_, e_, f_ };

TEST(SePaBufferContainer, GeometryMovesOccupiedContentAndZeroesTheRest)
{
    struct Case {
        const char *name;
        void (TestContainer::*op)();
        int w, h;
        std::vector<unsigned short> expected;
    } cases[] = {
        {"rotate right", &TestContainer::tRotateRight, 2, 3, {d_, a_, e_, b_, f_, c_}},
        {"rotate left", &TestContainer::tRotateLeft, 2, 3, {c_, f_, b_, e_, a_, d_}},
        {"mirror", &TestContainer::tMirror, 3, 2, {c_, b_, a_, f_, e_, d_}},
        {"flip", &TestContainer::tFlip, 3, 2, {d_, e_, f_, a_, b_, c_}},
    };
    for (const Case &k : cases) {
        TestContainer t;
        t.Create(3, 2);
        t.Fill({a_, b_, c_, d_, e_, f_});
        (t.*k.op)();
        EXPECT_EQ(t.A(), k.expected) << k.name;
        EXPECT_EQ(t.Width(), k.w) << k.name;
        EXPECT_EQ(t.Height(), k.h) << k.name;
        EXPECT_EQ(t.b.Width(), k.w);
        EXPECT_EQ(t.b.Height(), k.h);
        EXPECT_EQ(std::count(t.b.Buffer(), t.b.Buffer() + 6, 0), 6) << k.name;
        EXPECT_FALSE(t.c.HasData());
        EXPECT_TRUE(t.a.Rec().bOccupied);
    }
}

TEST(SePaBufferContainer, CropTakesTheInclusiveRectangleAndRefusesBadOnes)
{
    TestContainer t;
    t.Create(300, 200);
    std::vector<unsigned short> v(300 * 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            v[y * 300 + x] = (unsigned short)(y * 300 + x);
    t.Fill(v);

    // Refused before anything changes.
    for (QRect r : {QRect(QPoint(20, 10), QPoint(20, 110)), QRect(QPoint(20, -1), QPoint(220, 110)),
                    QRect(QPoint(-5, 10), QPoint(220, 110))}) {
        EXPECT_THROW(t.tCrop({}, Helper::CRect(r)), Helper::CExceptionInvalidParameter);
        EXPECT_EQ(t.Width(), 300);
        EXPECT_EQ(t.A(), v);
    }

    StdoutCapture out;
    t.tCrop({}, Helper::CRect(QPoint(20, 10), QPoint(220, 110)));
    EXPECT_TRUE(out.Take().contains(QLatin1String("CSePa_BufferContainer::Crop() -> TL = 10/20   BR = 109/219")));
    EXPECT_EQ(t.Width(), 200);
    EXPECT_EQ(t.Height(), 100);
    EXPECT_EQ(t.a.Width(), 200);
    EXPECT_EQ(t.a.Buffer()[0], 10 * 300 + 20);
    EXPECT_EQ(t.a.Buffer()[99 * 200 + 199], 109 * 300 + 219);

    // Beyond the right edge: the occupied mask comes out all zero.
    t.tCrop({}, Helper::CRect(QPoint(100, 0), QPoint(250, 50)));
    EXPECT_EQ(t.Width(), 150);
    EXPECT_EQ(std::count(t.a.Buffer(), t.a.Buffer() + t.a.ElementCount(), 0), 150 * 50);
}

TEST(SePaBufferContainer, NothingHappensWhileNotCreated)
{
    TestContainer t;
    t.tRotateRight();
    t.tCrop({}, Helper::CRect(QPoint(5, 5), QPoint(5, 5))); // not even checked
    EXPECT_FALSE(t.IsCreated());
    EXPECT_EQ(t.Width(), 0);
    EXPECT_FALSE(t.a.HasData());
}

TEST(SePaImageBuffer, CreateGrowsOnlyAndRefusesWithoutChange)
{
    Helper::CMono16Buffer m;
    m.Create(10, 10);
    unsigned short *p = m.Buffer();
    p[5] = 9;
    m.Create(5, 4); // smaller: storage and content kept
    EXPECT_EQ(m.Buffer(), p);
    EXPECT_EQ(m.Capacity(), 100u);
    EXPECT_EQ(m.Buffer()[5], 9);
    for (auto size : {std::pair{0, 5}, std::pair{65536, 1}, std::pair{40000, 40000}}) {
        EXPECT_THROW(m.Create(size.first, size.second), Helper::CExceptionInvalidParameter);
        EXPECT_EQ(m.Buffer(), p);
        EXPECT_EQ(m.Width(), 5);
        EXPECT_EQ(m.Height(), 4);
    }
    EXPECT_TRUE(Helper::CMono16Buffer::IsSizeAllowed(65535, 8192));
    Helper::CRGB48Buffer rgb;
    EXPECT_FALSE(rgb.SetCheckerboard());
    rgb.Create(30, 30);
    EXPECT_TRUE(rgb.SetCheckerboard());
    EXPECT_EQ(rgb.Buffer()[0], 0x5858);
    EXPECT_EQ(rgb.Buffer()[3 * 24], 0xA8A8);
    m.Destroy();
    EXPECT_EQ(m.Buffer(), nullptr);
    EXPECT_EQ(m.Width(), 0);
}

TEST(SePaBufferIO, QueueAndFileChecks)
{
    FileBatchHost host;
    QTemporaryDir dir;
    TestContainer t;
    EXPECT_THROW(t.IO().tSetUpIOBuffer(), Helper::CExceptionIOFailure);
    t.Create(1000, 800);
    t.a.Buffer()[0] = 0x1234;
    const QString path = TestContainer::sFilePath(dir.path(), QStringLiteral("StandardMask"), 3);
    EXPECT_EQ(path, dir.path() + QLatin1String("/StandardMask03.dat"));
    EXPECT_EQ(TestContainer::sFilePath(QStringLiteral("F"), QStringLiteral("StandardMask"), 12),
              QLatin1String("F/StandardMask12.dat"));
    t.IO().ClrQueue();
    t.IO().Enqueue(path, &t.a);
    EXPECT_EQ(t.IO().tSetUpIOBuffer(), 1);
    t.IO().tSaveIOBuffer();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    ASSERT_EQ(bytes.size(), 1600000);
    EXPECT_EQ(uchar(bytes[0]), 0x34); // little-endian samples
    EXPECT_EQ(uchar(bytes[1]), 0x12);
    EXPECT_NO_THROW(t.IO().tCheckLoadFiles());

    // Short, long, missing and undecodable files are refused.
    auto rewrite = [&](const QByteArray &content) {
        QFile w(path);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
        w.write(content);
    };
    rewrite(bytes.left(bytes.size() - 1));
    EXPECT_THROW(t.IO().tCheckLoadFiles(), Helper::CExceptionIOFailure);
    rewrite(bytes + 'x');
    EXPECT_THROW(t.IO().tCheckLoadFiles(), Helper::CExceptionIOFailure);
    QByteArray broken = qCompress(bytes, 1);
    broken.truncate(broken.size() / 2);
    rewrite(broken);
    EXPECT_THROW(t.IO().tCheckLoadFiles(), Helper::CExceptionIOFailure);
    rewrite(qCompress(bytes, 1));
    EXPECT_NO_THROW(t.IO().tCheckLoadFiles());
    QFile::remove(path);
    EXPECT_THROW(t.IO().tCheckLoadFiles(), Helper::CExceptionIOFailure);
}

} // namespace
