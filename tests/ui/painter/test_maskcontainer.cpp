// The mask container and the image container.
#include "painter_fixture.h"

#include "MP_calc.h"
#include "temporaryhome.h"
#include "ui/painter/sepa_imagecontainer.h"
#include "ui/painter/sepa_maskcontainer.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <FreeImage.h>

namespace {

using D = CSePa_MaskDescription;

// The dialog as the containers see it: records the recomputations.
class TestOwner : public NullSePaOwner
{
public:
    QColor GetMaskColor() const override { return color; }
    void CalcResult(const SSePa_Brush &brush) override { calcs << brush.ptEnd; }
    QColor color{Qt::white};
    QList<QPoint> calcs;
};

// The main window's picture services: loads with FreeImage (grey mean of the
// picture scaled to the mask), remembers the masks it was asked to save.
class PictureHost : public NullSePaHost
{
public:
    PictureHost() { SetSePaHost(this); }
    ~PictureHost() override { SetSePaHost(nullptr); }
    QString ImageFileDialog(QWidget *) override { return chosen; }
    int LoadImageToGrey16Buffer(const QString &path, int w, int h, unsigned short *buffer) override
    {
        FIBITMAP *bmp = FreeImage_Load(FreeImage_GetFileType(path.toUtf8().constData()), path.toUtf8().constData());
        if (!bmp)
            return -1;
        FIBITMAP *scaled = FreeImage_Rescale(bmp, w, h, FILTER_CATMULLROM);
        FreeImage_Unload(bmp);
        FIBITMAP *rgb = FreeImage_ConvertToRGB16(scaled);
        FreeImage_Unload(scaled);
        for (int y = 0; y < h; ++y) {
            const FIRGB16 *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(rgb, h - 1 - y));
            for (int x = 0; x < w; ++x)
                buffer[y * w + x] = (unsigned short)((row[x].red + row[x].green + row[x].blue) / 3);
        }
        FreeImage_Unload(rgb);
        return 0;
    }
    void SaveGrey16BufferToImage(int w, int h, const unsigned short *) override { saved << QSize(w, h); }
    QString chosen;
    QList<QSize> saved;
};

struct Fixture : ::testing::Test {
    TestOwner owner;
    CSePa_MaskContainer masks{&owner};
    const D a{D::eSTANDARD, 1};
    const D b{D::eSTANDARD, 3};

    void Open(int w, int h)
    {
        masks.tCreateMasks(Helper::CSize(w, h));
        masks.tInit();
    }
    static SSePa_Brush Brush(QPoint at, int size)
    {
        SSePa_Brush brush;
        brush.Set(QPoint(5, 5), at, size, float(size) / 1024, QImage(2, 2, QImage::Format_ARGB32));
        return brush;
    }
    unsigned short *Samples(const D &d) { return masks.AccessMaskBuffer(d)->Buffer(); }
};

TEST_F(Fixture, SelectingNeedsAnInitialisedContainer)
{
    QSignalSpy spy(&masks, &CSePa_MaskContainer::SigUpdate);
    masks.tCreateMasks(Helper::CSize(64, 48));
    masks.OnSelectMask(a);
    EXPECT_FALSE(masks.IsMaskSelected());
    EXPECT_EQ(spy.count(), 0);
    masks.tInit();
    masks.OnSelectMask(a);
    EXPECT_TRUE(masks.IsMaskSelected());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 17u);
    ASSERT_EQ(owner.calcs.size(), 1);
    EXPECT_EQ(owner.calcs.first(), QPoint(-1, -1)); // the whole picture
    EXPECT_FALSE(masks.GetSelectedMaskImage().isNull());
    // The display image shares the display storage.
    EXPECT_EQ(masks.GetSelectedMaskImage().width(), 64);
    masks.Exit();
    EXPECT_FALSE(masks.IsMaskSelected());
    EXPECT_TRUE(masks.GetSelectedMaskImage().isNull());
    // Without created masks there is nothing to open.
    CSePa_MaskContainer empty(&owner);
    EXPECT_THROW(empty.tInit(), CSePa_ExceptionMasksNotAvailable);
    EXPECT_THROW(empty.tCreateMasks(Helper::CSize(0, 10)), Helper::CExceptionInvalidParameter);
}

TEST_F(Fixture, BrushStrokeRedrawsOnlyTheBrushArea)
{
    struct Case {
        QPoint at;
        QRect area;
    } cases[] = {{QPoint(100, 50), QRect(QPoint(93, 43), QPoint(106, 56))},
                 {QPoint(0, 0), QRect(QPoint(0, 0), QPoint(6, 6))}};
    for (const Case &c : cases) {
        Open(640, 480);
        masks.ClearUndo();
        std::fill_n(Samples(a), 640 * 480, 0);
        masks.OnSelectMask(a);
        std::fill_n(Samples(a), 640 * 480, 65535); // drawn, not yet shown
        ASSERT_TRUE(masks.UtilizeSelectedMask(Brush(c.at, 10)));
        const QImage &img = masks.GetSelectedMaskImage();
        QRect drawn;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (img.pixel(x, y) != 0)
                    drawn |= QRect(x, y, 1, 1);
        EXPECT_EQ(drawn, c.area);
        EXPECT_EQ(img.pixel(c.at), 0xfffefefeu); // white x 255 / 256
        EXPECT_TRUE(masks.GetSelectedMaskBufferParam()->bOccupied);
        EXPECT_TRUE(masks.GetSelectedMaskBufferParam()->bActive);
    }
}

TEST_F(Fixture, InvertClearUndoAndClipboard)
{
    Open(32, 16);
    masks.OnSelectMask(a);
    ASSERT_TRUE(masks.InvertSelectedMask());
    EXPECT_EQ(std::count(Samples(a), Samples(a) + 32 * 16, 65535), 32 * 16);
    EXPECT_TRUE(masks.GetBufferParam(a)->bOccupied);
    EXPECT_FALSE(masks.GetBufferParam(a)->bActive);
    masks.GetBufferParam(a)->bActive = true;
    ASSERT_TRUE(masks.ClearSelectedMask());
    EXPECT_FALSE(masks.GetBufferParam(a)->bOccupied);
    EXPECT_TRUE(masks.GetBufferParam(a)->bActive);

    // Undo belongs to the mask it was taken from.
    masks.CopySelectedMaskToUndo();
    Samples(a)[0] = 500;
    masks.OnSelectMask(b);
    EXPECT_FALSE(masks.IsUndoAvailable());
    EXPECT_FALSE(masks.CopyUndoToSelectedMask());
    masks.OnSelectMask(a);
    EXPECT_TRUE(masks.IsUndoAvailable());
    EXPECT_TRUE(masks.CopyUndoToSelectedMask());
    EXPECT_EQ(Samples(a)[0], 0);
    EXPECT_FALSE(masks.IsUndoAvailable());

    // Paste into another mask; the clipboard stays.
    Samples(a)[5] = 1234;
    masks.CopySelectedMaskToClipboard();
    masks.OnSelectMask(b);
    EXPECT_TRUE(masks.IsClipboardAvailable());
    ASSERT_TRUE(masks.CopyClipboardToSelectedMask());
    EXPECT_EQ(Samples(b)[5], 1234);
    EXPECT_TRUE(masks.GetBufferParam(b)->bOccupied);
    EXPECT_TRUE(masks.GetBufferParam(b)->bActive);
    EXPECT_TRUE(masks.IsClipboardAvailable());

    StdoutCapture out;
    EXPECT_FALSE(masks.PerformOnSelectedMask(CSePa_MaskContainer::EMaskOperations(3), false));
    EXPECT_TRUE(out.Take().contains(QLatin1String("Operation: 3   Strong: 0")));
    EXPECT_TRUE(masks.PerformOnSelectedMask(CSePa_MaskContainer::eSMOOTH, true));
}

TEST_F(Fixture, GeometryDropsWorkingBuffersAndTurnsOccupiedMasks)
{
    D::sEnableExtraKindsForTesting(true); // composite slots take part
    Open(3, 2);
    masks.OnSelectMask(a);
    const unsigned short rows[] = {1, 2, 3, 4, 5, 6};
    std::copy(rows, rows + 6, Samples(a));
    masks.UtilizeSelectedMask(SSePa_Brush());
    masks.CopySelectedMaskToUndo();
    masks.CopySelectedMaskToClipboard();
    std::fill_n(masks.AccessOverlayMaskBuffer()->Buffer(), 6, 9);
    const D com(D::eCOMPOSITE, 1);
    masks.GetParam(com)->iCOM_OriginalWidth = 640;
    masks.GetParam(com)->iCOM_OriginalHeight = 480;

    masks.tRotateRight();
    D::sEnableExtraKindsForTesting(false);
    EXPECT_EQ(masks.Width(), 2);
    EXPECT_EQ(masks.Height(), 3);
    EXPECT_EQ(std::vector<unsigned short>(Samples(a), Samples(a) + 6), (std::vector<unsigned short>{4, 1, 5, 2, 6, 3}));
    EXPECT_FALSE(masks.IsUndoAvailable());
    EXPECT_FALSE(masks.IsClipboardAvailable());
    EXPECT_EQ(std::count(masks.AccessOverlayMaskBuffer()->Buffer(), masks.AccessOverlayMaskBuffer()->Buffer() + 6, 0), 6);
    EXPECT_EQ(masks.AccessOverlayMaskBuffer()->Width(), 2);
}

TEST(SePaMaskContainerGeometry, RotationSwapsCompositeOriginalSizes)
{
    D::sEnableExtraKindsForTesting(true);
    {
        CSePa_MaskContainer masks(nullptr);
        masks.tCreateMasks(Helper::CSize(4, 2));
        const D com(D::eCOMPOSITE, 1);
        masks.GetParam(com)->iCOM_OriginalWidth = 640;
        masks.GetParam(com)->iCOM_OriginalHeight = 480;
        masks.tRotateLeft();
        EXPECT_EQ(masks.GetParam(com)->iCOM_OriginalWidth, 480);
        EXPECT_EQ(masks.GetParam(com)->iCOM_OriginalHeight, 640);
        masks.tFlip();
        EXPECT_EQ(masks.GetParam(com)->iCOM_OriginalWidth, 480);
    }
    D::sEnableExtraKindsForTesting(false);
}

TEST_F(Fixture, ProjectSaveAndLoad)
{
    TemporaryHome home;
    FileBatchHost files;
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("SelectivePainter.ini"));

    // Created, nothing occupied: keys only, no file writer.
    Open(1000, 800);
    {
        QSettings s(ini, QSettings::IniFormat);
        masks.tSave(s, dir.path());
        s.sync();
        EXPECT_EQ(s.value(QStringLiteral("MaskResolution")).toSize(), QSize(1000, 800));
        int groups = 0;
        for (const QString &g : s.childGroups())
            groups += g.startsWith(QLatin1String("Mask_Standard_"));
        EXPECT_EQ(groups, 9);
    }
    EXPECT_EQ(files.saves, 0);

    const D three(D::eSTANDARD, 3);
    masks.OnSelectMask(three);
    Samples(three)[7] = 4321;
    masks.UtilizeSelectedMask(SSePa_Brush());
    {
        QSettings s(ini, QSettings::IniFormat);
        masks.tSave(s, dir.path());
    }
    const QString file = dir.filePath(QStringLiteral("StandardMask03.dat"));
    EXPECT_EQ(QFileInfo(file).size(), 1600000);

    CSePa_MaskContainer other(&owner);
    {
        QSettings s(ini, QSettings::IniFormat);
        other.tLoad(s, dir.path(), {2, 0});
    }
    EXPECT_EQ(other.Width(), 1000);
    EXPECT_EQ(other.AccessMaskBuffer(three)->Buffer()[7], 4321);
    EXPECT_TRUE(other.GetBufferParam(three)->bActive);

    // A file one byte short: the load throws before any mask changes.
    other.AccessMaskBuffer(three)->Buffer()[7] = 99;
    QFile::resize(file, 1599999);
    {
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_THROW(other.tLoad(s, dir.path(), {2, 0}), Helper::CExceptionIOFailure);
    }
    EXPECT_EQ(other.AccessMaskBuffer(three)->Buffer()[7], 99);
    EXPECT_TRUE(other.GetBufferParam(three)->bOccupied);
}

TEST(SePaMaskContainerLoad, MissingOrOversizedResolution)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("SelectivePainter.ini"));
    CSePa_MaskContainer masks(nullptr);
    masks.tCreateMasks(Helper::CSize(8, 8));
    {
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_NO_THROW(masks.tLoad(s, dir.path(), {2, 0}));
    }
    EXPECT_FALSE(masks.IsCreated());
    for (const char *text : {"[General]\nMaskResolution=@Size(100000 100000)\n",
                             "[General]\nMaskResolution=@Size(30000 30000)\n"}) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        QSettings s(ini, QSettings::IniFormat);
        StdoutCapture out;
        EXPECT_THROW(masks.tLoad(s, dir.path(), {2, 0}), Helper::CExceptionIOFailure) << text;
        EXPECT_FALSE(out.Take().contains(QLatin1String("CGrowingBuffer::Create")));
        EXPECT_FALSE(masks.IsCreated());
    }
}

TEST_F(Fixture, ReopeningAtAnotherSizeKeepsThePaintedMasks)
{
    Open(400, 300);
    masks.OnSelectMask(a);
    std::fill_n(Samples(a), 400 * 300, 0);
    for (int y = 100; y < 200; ++y)
        std::fill_n(Samples(a) + y * 400 + 100, 100, 65535);
    masks.UtilizeSelectedMask(SSePa_Brush());
    masks.GetBufferParam(a)->fIntensityRel = 0.4f;
    masks.GetBufferParam(b)->bActive = true; // active, nothing painted
    masks.Exit();

    Open(800, 600);
    EXPECT_EQ(masks.AccessMaskBuffer(a)->Width(), 800);
    EXPECT_EQ(Samples(a)[300 * 800 + 300], 65535);
    EXPECT_EQ(Samples(a)[50 * 800 + 50], 0);
    EXPECT_TRUE(masks.GetBufferParam(a)->bOccupied);
    EXPECT_FLOAT_EQ(masks.GetBufferParam(a)->fIntensityRel, 0.4f);
    EXPECT_EQ(masks.AccessMaskBuffer(b)->Width(), 800);
    EXPECT_FALSE(masks.GetBufferParam(b)->bActive);
}

TEST_F(Fixture, LoadAndSaveThroughTheHost)
{
    Open(40, 30);
    masks.OnSelectMask(a);
    {
        StdoutCapture out;
        EXPECT_FALSE(masks.LoadToSelectedMask()); // no host: cancelled
        EXPECT_FALSE(out.Take().contains(QLatin1String("LoadToSelectedMask")));
    }
    PictureHost host;
    QTemporaryDir dir;
    QImage white(80, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    host.chosen = dir.filePath(QStringLiteral("mask.png"));
    ASSERT_TRUE(white.save(host.chosen));
    EXPECT_TRUE(masks.LoadToSelectedMask());
    EXPECT_GE(Samples(a)[0], 65280);
    EXPECT_TRUE(masks.GetBufferParam(a)->bActive);
    masks.SaveSelectedMask();
    ASSERT_EQ(host.saved.size(), 1);
    EXPECT_EQ(host.saved.first(), QSize(40, 30));
}

// --- image container -------------------------------------------------------------------------

TEST(SePaImageContainer, WithoutEnabledCompositesNothingIsAllocated)
{
    QTemporaryDir dir;
    FileBatchHost files;
    CSePa_ImageContainer images(nullptr);
    EXPECT_THROW(images.tInit(), CSePa_ExceptionImagesNotAvailable);
    {
        StdoutCapture out;
        images.tCreateImages(Helper::CSize(640, 480));
        EXPECT_FALSE(out.Take().contains(QLatin1String("CGrowingBuffer::Create")));
    }
    EXPECT_TRUE(images.IsCreated());
    EXPECT_NO_THROW(images.tInit());
    EXPECT_FALSE(images.AccessCompositeImageBuffer(0)->HasData());
    EXPECT_FALSE(images.AccessCompositeImageBuffer(4)->HasData());
    const QString ini = dir.filePath(QStringLiteral("SelectivePainter.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        images.tSave(s, dir.path());
        s.sync();
        EXPECT_EQ(s.allKeys(), QStringList{QStringLiteral("CompositeImageResolution")});
    }
    EXPECT_EQ(files.saves, 0);
    images.tRotateRight();
    EXPECT_EQ(images.Width(), 480);
}

TEST(SePaImageContainer, EnabledSlotsShowTheCheckerboardAndRoundTrip)
{
    D::sEnableExtraKindsForTesting(true);
    {
        TemporaryHome home;
        FileBatchHost files;
        QTemporaryDir dir;
        CSePa_ImageContainer images(nullptr);
        images.tCreateImages(Helper::CSize(50, 40));
        TSePa_ImageBuffer *slot = images.AccessCompositeImageBuffer(2);
        ASSERT_TRUE(slot->IsUsable());
        EXPECT_EQ(slot->Buffer()[0], 0x5858);
        slot->Buffer()[0] = 7;
        slot->Rec().bOccupied = true;
        const QString ini = dir.filePath(QStringLiteral("SelectivePainter.ini"));
        {
            QSettings s(ini, QSettings::IniFormat);
            images.tSave(s, dir.path());
        }
        EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("CompositeImage02.dat"))).size(), 50 * 40 * 6);
        CSePa_ImageContainer other(nullptr);
        QSettings s(ini, QSettings::IniFormat);
        other.tLoad(s, dir.path(), {2, 0});
        EXPECT_EQ(other.AccessCompositeImageBuffer(2)->Buffer()[0], 7);
        EXPECT_EQ(other.AccessCompositeImageBuffer(1)->Buffer()[0], 0x5858);
    }
    D::sEnableExtraKindsForTesting(false);
}

} // namespace
