// The selective painter dialog, its painter and canvas, and its project part.
#include "painter_fixture.h"

#include "temporaryhome.h"
#include "ui/painter/selectivepainter.h"
#include "ui/painter/sepa_image.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <unistd.h>

namespace {

using D = CSePa_MaskDescription;

struct Dialog : ::testing::Test {
    TemporaryHome home;
    FileBatchHost host;
    CSelectivePainter dlg{nullptr, false};

    // Opens the dialog, runs body while it is shown, then closes it with close.
    bool Run(const std::function<void()> &body, const std::function<void()> &close)
    {
        QTimer::singleShot(0, &dlg, [&] {
            body();
            close();
        });
        return dlg.Show();
    }
    bool Run(const std::function<void()> &body)
    {
        return Run(body, [&] { dlg.OnClose(); });
    }
    void Send(QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
    {
        CSePa_Image *c = dlg.Canvas();
        QMouseEvent e(type, QPointF(pos), QPointF(c->mapToGlobal(pos)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }
    // A canvas position that maps to picture pixel p.
    QPoint CanvasPos(const QPoint &p)
    {
        CSePa_Image *c = dlg.Canvas();
        const QRect r = c->PaintingRect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (c->GetImagePos(QPoint(x, y)) == p)
                    return QPoint(x, y);
        ADD_FAILURE() << "no canvas position for the pixel";
        return QPoint();
    }
    unsigned short *Mask(int slot) { return dlg.MaskContainer()->AccessMaskBuffer(D(D::eSTANDARD, slot))->Buffer(); }
};

TEST_F(Dialog, ShowWithoutDocumentReportsAndFails)
{
    EXPECT_FALSE(dlg.Show());
    ASSERT_EQ(host.boxes.size(), 1);
    EXPECT_EQ(host.boxes.first(), QLatin1String("Critical Error|A system error has occurred: Invalid parameter detected."));
}

TEST_F(Dialog, ShowResultsAndTheRecordWhileClosed)
{
    host.SetPicture(64, 48);
    EXPECT_TRUE(Run([] {}));
    EXPECT_TRUE(Run([] {}, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); }));
    EXPECT_FALSE(Run([] {}, [&] { dlg.CloseControlled(); }));
    EXPECT_TRUE(host.boxes.isEmpty());
    const SSePa_Data &data = dlg.GetData();
    EXPECT_NE(data.apusStdMask[0], nullptr);
    EXPECT_EQ(data.apusStdMask[5], nullptr); // a slot not offered
    EXPECT_EQ(data.uiMaskWidth, 64u);
    EXPECT_EQ(data.pusReference, nullptr);
    EXPECT_EQ(data.pusSource, nullptr);
    EXPECT_EQ(data.pusDestination, nullptr);
    EXPECT_EQ(data.uiImageWidth, 0u);
    EXPECT_EQ(data.uiImageHeight, 0u);
    // The masks stay for the pipeline, which applies them to its buffer.
    std::vector<unsigned short> buffer = host.picture;
    EXPECT_TRUE(dlg.ApplyToBuffer(buffer.data(), QSize(64, 48), host.picture.data()));
    EXPECT_EQ(dlg.GetStandardMasks().pMasks[0], data.apusStdMask[0]);
}

TEST_F(Dialog, ClickPaintsAndRecomputesBrushAreaOrWholePicture)
{
    host.SetPicture(160, 120);
    QString activeLog, inactiveLog;
    bool activated = false;
    unsigned short atCentre = 0, farAway = 1;
    Run([&] {
        CSePa_MaskContainer *masks = dlg.MaskContainer();
        dlg.GetPaintParam().iBrushSizeMin = dlg.GetPaintParam().iBrushSizeMax = 20;
        dlg.Painter()->SetActive(CSePa_Painter::eADD);
        masks->OnSelectMask(D(D::eSTANDARD, 1));
        masks->GetSelectedMaskBufferParam()->bActive = true;
        const QPoint pos = CanvasPos(QPoint(50, 50));
        {
            StdoutCapture out;
            Send(QEvent::MouseMove, pos, Qt::NoButton);
            Send(QEvent::MouseButtonPress, pos, Qt::LeftButton);
            Send(QEvent::MouseButtonRelease, pos, Qt::LeftButton);
            activeLog = out.Take();
        }
        atCentre = Mask(1)[50 * 160 + 50];
        farAway = Mask(1)[110 * 160 + 150];
        masks->OnSelectMask(D(D::eSTANDARD, 2));
        {
            StdoutCapture out;
            Send(QEvent::MouseMove, pos, Qt::NoButton);
            Send(QEvent::MouseButtonPress, pos, Qt::LeftButton);
            Send(QEvent::MouseButtonRelease, pos, Qt::LeftButton);
            inactiveLog = out.Take();
        }
        activated = masks->GetSelectedMaskBufferParam()->bActive;
    });
    EXPECT_GT(atCentre, 0);
    EXPECT_EQ(farAway, 0);
    EXPECT_TRUE(activeLog.contains(QLatin1String("CSePa_Painter::CalcResult() -> Brush area only: Yes")));
    EXPECT_TRUE(inactiveLog.contains(QLatin1String("CSePa_Painter::CalcResult() -> Brush area only: No")));
    EXPECT_TRUE(inactiveLog.contains(QLatin1String("Mask needs to be enabled.")));
    EXPECT_TRUE(activated);
}

TEST_F(Dialog, MinimumDabDistanceFollowsBrushSize)
{
    for (auto [size, distance] : {std::pair{2, 1}, std::pair{8, 2}, std::pair{40, 5}}) {
        dlg.GetPaintParam().iBrushSizeMin = dlg.GetPaintParam().iBrushSizeMax = size;
        EXPECT_EQ(dlg.Painter()->MinAddDistance(), distance) << size;
    }
}

TEST_F(Dialog, CanvasZoomDoubleClickAndCompareView)
{
    // 400 x 300 in an 80 x 60 canvas: the proportions of 4000 x 3000 in 800 x 600.
    host.SetPicture(400, 300);
    float maxZoom = 0, oneToOne = 0, afterFirst = 0, afterSecond = 0;
    bool compareWhileHeld = false, compareAfter = true;
    QRgb held = 0, released = 0, destPixel = 0, srcPixel = 0;
    Run([&] {
        CSePa_Image *c = dlg.Canvas();
        c->setFixedSize(80, 60);
        dlg.Update(0x01);
        maxZoom = c->GetZoomFactorMax();
        oneToOne = c->SizeToZoomFactor(1.0f);
        const QPoint p = c->PaintingRect().center();
        Send(QEvent::MouseButtonDblClick, p, Qt::LeftButton);
        afterFirst = c->Zoom();
        EXPECT_TRUE(c->Is1To1Zoom());
        Send(QEvent::MouseButtonDblClick, p, Qt::LeftButton);
        afterSecond = c->Zoom();

        // The destination differs from the source at pixel 0.
        unsigned short *dest = dlg.Painter()->GetDestImage().m_pBuffer;
        dest[0] = dest[1] = dest[2] = 0;
        dlg.Update(0x01);
        destPixel = c->Picture().pixel(0, 0);
        Send(QEvent::MouseButtonPress, p, Qt::RightButton);
        compareWhileHeld = c->IsCompareActive();
        held = c->Picture().pixel(0, 0);
        srcPixel = QColor(host.picture[0] >> 8, host.picture[1] >> 8, host.picture[2] >> 8).rgb();
        Send(QEvent::MouseButtonRelease, p, Qt::RightButton);
        compareAfter = c->IsCompareActive();
        released = c->Picture().pixel(0, 0);
    });
    EXPECT_FLOAT_EQ(maxZoom, 50.0f);
    EXPECT_FLOAT_EQ(oneToOne, 5.0f);
    EXPECT_FLOAT_EQ(afterFirst, 5.0f);
    EXPECT_FLOAT_EQ(afterSecond, 1.0f);
    EXPECT_TRUE(compareWhileHeld);
    EXPECT_FALSE(compareAfter);
    EXPECT_EQ(held, srcPixel);
    EXPECT_EQ(released, destPixel);
    EXPECT_NE(held, released);
}

// --- project part -------------------------------------------------------------------------------

struct Project : Dialog {
    QTemporaryDir data;
    QString Dir() const { return data.path() + QLatin1String("/SelectivePainter"); }
    QStringList Files() const
    {
        return QDir(Dir()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }
    void Save()
    {
        QSettings unused;
        dlg.SaveProject(unused, data.path());
    }
    void Paint(int slot)
    {
        Run([&] {
            dlg.MaskContainer()->OnSelectMask(D(D::eSTANDARD, slot));
            dlg.MaskContainer()->InvertSelectedMask();
        });
    }
};

TEST_F(Project, SavingReplacesOnlyItsOwnFiles)
{
    host.SetPicture(32, 24);
    ASSERT_TRUE(QDir().mkpath(Dir()));
    QFile foreign(Dir() + QLatin1String("/notes.txt"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("mine");
    foreign.close();
    QFile target(data.path() + QLatin1String("/elsewhere.dat"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("x");
    target.close();
    ASSERT_TRUE(QFile::link(target.fileName(), Dir() + QLatin1String("/StandardMask04.dat")));

    Paint(1);
    Save();
    EXPECT_TRUE(Files().contains(QLatin1String("StandardMask01.dat")));
    dlg.MaskContainer()->AccessMaskBuffer(D(D::eSTANDARD, 1))->Rec().bOccupied = false;
    Paint(3);
    Save();
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("SelectivePainter.ini"), QStringLiteral("StandardMask03.dat"),
                                    QStringLiteral("StandardMask04.dat"), QStringLiteral("notes.txt")}));
    EXPECT_TRUE(QFileInfo(Dir() + QLatin1String("/StandardMask04.dat")).isSymLink());
    EXPECT_TRUE(QFile::exists(target.fileName()));
    EXPECT_TRUE(host.boxes.isEmpty());
    // No temporary folder is left beside the set.
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("SelectivePainter")});

    // A failed save keeps the old set and says so.
    host.failSaves = true;
    dlg.MaskContainer()->AccessMaskBuffer(D(D::eSTANDARD, 3))->Rec().bOccupied = false;
    Paint(0);
    Save();
    EXPECT_TRUE(Files().contains(QLatin1String("StandardMask03.dat")));
    EXPECT_FALSE(Files().contains(QLatin1String("StandardMask00.dat")));
    ASSERT_EQ(host.boxes.size(), 1);
    EXPECT_EQ(host.boxes.first(), QLatin1String("Critical Error|A system error has occurred: Failure during IO process detected."));
}

TEST_F(Project, UnwritableFolderKeepsTheOldSet)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the super-user";
    host.SetPicture(32, 24);
    Paint(1);
    Save();
    QFile::setPermissions(Dir(), QFile::ReadOwner | QFile::ExeOwner);
    dlg.MaskContainer()->AccessMaskBuffer(D(D::eSTANDARD, 1))->Rec().bOccupied = false;
    Paint(2);
    Save();
    QFile::setPermissions(Dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(Files().contains(QLatin1String("StandardMask01.dat")));
    EXPECT_FALSE(Files().contains(QLatin1String("StandardMask02.dat")));
    EXPECT_EQ(host.boxes.size(), 1);
}

TEST_F(Project, LoadingVersionsAndRotatedResolution)
{
    host.SetPicture(40, 30);
    Paint(2);
    dlg.RotateRight();
    Save();
    {
        QSettings ini(Dir() + QLatin1String("/SelectivePainter.ini"), QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("MaskResolution")).toSize(), QSize(30, 40));
        EXPECT_EQ(ini.value(QStringLiteral("VersionMajor")).toInt(), 2);
    }
    CSelectivePainter other(nullptr, false);
    QSettings unused;
    other.LoadProject(unused, data.path());
    EXPECT_EQ(other.GetData().uiMaskWidth, 30u);
    EXPECT_EQ(other.GetData().apusStdMask[2][0], 65535);

    {
        QSettings ini(Dir() + QLatin1String("/SelectivePainter.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("VersionMajor"), 3);
    }
    StdoutCapture out;
    other.LoadProject(unused, data.path());
    EXPECT_TRUE(out.Take().contains(QLatin1String("CSelectivePainter::tLoadProject() -> Found data version  V3.0")));
    EXPECT_FALSE(other.MaskContainer()->IsCreated());
    EXPECT_EQ(other.GetData().apusStdMask[2], nullptr);
}

} // namespace
