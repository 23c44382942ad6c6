// The stencil retouch window: showing and closing, the stencil slots with
// their ordering, selection and deletion, the view's zoom and edit threshold,
// mouse editing with the best-match search, the preview, the shortcuts and
// the raw record read from another thread.
#include "painter_fixture.h"

#include "temporaryhome.h"
#include "ui/painter/stencilpainter.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/opacitywidgets.h"

#include "MP_calc.h"
#include "painter/MP_stencil.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace {

class FakeStencilHost : public NullStencilPainterHost
{
public:
    QPixmap CreatePixmap(const QImage &image) override
    {
        ++pixmaps;
        last = image.copy();
        return QPixmap::fromImage(image);
    }
    int pixmaps = 0;
    QImage last;
};

// Safety questions answered yes or no; every question is recorded.
class AnsweringHost : public FileBatchHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        FileBatchHost::ExecMessageBox(box);
        if (yes && box.m_pYesButton)
            box.m_pYesButton->click();
    }
    bool yes = false;
};

SStencilData Record(float radius, double x, double y)
{
    SStencilData d;
    d.fRadiusRel = radius;
    d.DstPosRel = QPointF(x, y);
    d.SrcPosRel = QPointF(x, y);
    return d;
}

struct StencilWindow : ::testing::Test {
    static void SetUpTestSuite() { MP_UI_Init("", 4); }

    TemporaryHome home;
    AnsweringHost widgets;
    FakeStencilHost host;
    CStencilPainter dlg;
    std::vector<unsigned short> picture;
    int width = 0;
    int height = 0;

    StencilWindow() { dlg.SetHost(&host); }

    // A mid-grey picture with a little texture and an optional dark square.
    void MakePicture(int w, int h, QPoint spot = QPoint(-100, -100), int spotSize = 0)
    {
        width = w;
        height = h;
        picture.assign(std::size_t(w) * h * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool dark = std::abs(x - spot.x()) <= spotSize && std::abs(y - spot.y()) <= spotSize;
                const unsigned short v = dark ? 3000 : (unsigned short)(30000 + ((x * 7 + y * 13) % 17) * 300);
                for (int c = 0; c < 3; ++c)
                    picture[(std::size_t(y) * w + x) * 3 + c] = v;
            }
    }
    unsigned short Pixel(int x, int y) const { return picture[(std::size_t(y) * width + x) * 3]; }

    bool Run(const std::function<void()> &body, const std::function<void()> &close)
    {
        QTimer::singleShot(0, &dlg, [&] {
            body();
            close();
        });
        return dlg.Show(picture.data(), unsigned(width), unsigned(height));
    }
    bool Run(const std::function<void()> &body) { return Run(body, [&] { dlg.OnFinish(); }); }

    CStencilLabel *View() const { return dlg.View(); }
    void Send(QEvent::Type type, const QPointF &pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, pos, View()->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(View(), &e);
    }
    void Move(const QPointF &pos, Qt::MouseButtons held = Qt::NoButton)
    {
        Send(QEvent::MouseMove, pos, Qt::NoButton, held);
    }
    void Press(const QPointF &pos) { Send(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
    void Release(const QPointF &pos) { Send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton); }
    void MouseInside()
    {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), dlg.mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(&dlg, &e);
    }
    float Radius(unsigned slot) { return dlg.GetStencilData(slot).fRadiusRel; }
};

TEST_F(StencilWindow, ShowNeedsAPictureAndTellsHowItWasClosed)
{
    EXPECT_FALSE(dlg.Show(nullptr, 10, 10));
    MakePicture(40, 30);
    EXPECT_FALSE(dlg.Show(picture.data(), 0, 30));
    EXPECT_FALSE(dlg.isVisible());

    QPixmap *inside = nullptr;
    EXPECT_TRUE(Run([&] { inside = dlg.GetPixmap(0); }));
    EXPECT_NE(inside, nullptr);
    EXPECT_GT(host.pixmaps, 0);
    EXPECT_EQ(host.last.size(), QSize(40, 30));
    EXPECT_EQ(dlg.GetPixmap(0), nullptr);
    EXPECT_EQ(dlg.GetPixmap(1), nullptr);

    EXPECT_TRUE(Run([] {}, [&] { dlg.close(); }));
    EXPECT_FALSE(Run([] {}, [&] { dlg.CloseControlled(); }));
    EXPECT_FALSE(dlg.AreResourcesValid());
}

TEST_F(StencilWindow, RecordsAreOrderedByRadiusAndDeletionSelectsThePrevious)
{
    dlg.SetStencilData(0, Record(0.02f, 0.2, 0.2));
    dlg.SetStencilData(1, Record(0.04f, 0.4, 0.4));
    dlg.SetStencilData(2, Record(0.03f, 0.6, 0.6));
    dlg.SetStencilData(200, Record(0.03f, 0.6, 0.6));
    ASSERT_TRUE(View()->UpdateStencilData(2, true));
    EXPECT_EQ(dlg.GetNumStencils(), 3u);
    EXPECT_FLOAT_EQ(Radius(0), 0.04f);
    EXPECT_FLOAT_EQ(Radius(1), 0.03f);
    EXPECT_FLOAT_EQ(Radius(2), 0.02f);

    ASSERT_TRUE(View()->Select(0));
    View()->DeleteSelected();
    EXPECT_EQ(dlg.GetNumStencils(), 2u);
    EXPECT_EQ(View()->SelectedIdx(), 1u); // wrapped backwards to the last one
    EXPECT_FLOAT_EQ(Radius(0), 0.03f);
    // An empty slot answers the default record.
    EXPECT_FLOAT_EQ(Radius(2), 0.025f);
    EXPECT_EQ(dlg.GetStencilData(250).DstPosRel, QPointF(0.5, 0.5));

    View()->Deselect();
    View()->SelectOther(CStencilLabel::kNone, true);
    EXPECT_EQ(View()->SelectedIdx(), 0u);
    View()->Deselect();
    View()->SelectOther(CStencilLabel::kNone, false);
    EXPECT_EQ(View()->SelectedIdx(), 1u);
}

TEST_F(StencilWindow, RawRecordPacksTheValidStencilsAsStored)
{
    EXPECT_EQ(dlg.GetStencilRawData().uiCount, 0u);
    SStencilData odd = Record(0.2f, 0.3, 0.4); // outside the range: clamped only by a view update
    odd.SrcPosRel = QPointF(0.7, 0.8);
    dlg.SetStencilData(0, odd);
    dlg.SetStencilData(1, Record(0.01f, 0.5, 0.6));
    const SStencilRawData &raw = dlg.GetStencilRawData();
    ASSERT_EQ(raw.uiCount, 2u);
    EXPECT_FLOAT_EQ(raw.afRadiusRel[0], 0.2f);
    EXPECT_FLOAT_EQ(raw.afDstX[0], 0.3f);
    EXPECT_FLOAT_EQ(raw.afDstY[0], 0.4f);
    EXPECT_FLOAT_EQ(raw.afSrcX[0], 0.7f);
    EXPECT_FLOAT_EQ(raw.afSrcY[0], 0.8f);
    EXPECT_EQ(raw.afDstX[2], 0.0f);

    // Applying them to a buffer is the engine's list copy with these arrays.
    MakePicture(60, 40, QPoint(20, 20), 3);
    std::vector<unsigned short> expected = picture;
    SStencilRawData copy = raw;
    MP_UI_StencilCopyAll(int(copy.uiCount), copy.afDstX, copy.afDstY, copy.afRadiusRel, copy.afSrcX, copy.afSrcY, 60,
                         40, expected.data(), expected.data());
    ASSERT_TRUE(dlg.ApplyToBuffer(picture.data(), QSize(60, 40)));
    EXPECT_EQ(picture, expected);
    EXPECT_FALSE(dlg.ApplyToBuffer(nullptr, QSize(60, 40)));
}

TEST_F(StencilWindow, ViewUpdateClampsRecordsIntoThePicture)
{
    MakePicture(200, 100);
    SStencilData d = Record(0.2f, 1.5, -0.5);
    d.SrcPosRel = QPointF(0.0, 1.0);
    dlg.SetStencilData(0, d);
    Run([&] { dlg.OnUpdate(); });
    const SStencilData &c = dlg.GetStencilData(0);
    EXPECT_FLOAT_EQ(c.fRadiusRel, 0.05f);
    EXPECT_DOUBLE_EQ(c.DstPosRel.x(), 199.0 / 200.0);
    EXPECT_DOUBLE_EQ(c.DstPosRel.y(), 0.0);
    // Wider than high: x keeps r * H / W from the edges, y keeps r.
    EXPECT_NEAR(c.SrcPosRel.x(), 0.025, 1e-6);
    EXPECT_NEAR(c.SrcPosRel.y(), 0.95, 1e-6);
}

TEST_F(StencilWindow, InitialZoomAndEditThreshold)
{
    // The initial zoom depends only on the view's fitted size (800 x 600 at
    // the picture's 4:3 aspect), not on the picture's pixel count.
    MakePicture(400, 300);
    Run([&] {
        View()->resize(806, 606); // a border of 3 on each side
        View()->Reset();
        View()->CalcParam();
        View()->SetInitialZoom();
        EXPECT_NEAR(View()->GetZoomFactor(), 1.1f * 666.6667f / 600.0f, 1e-4);
        EXPECT_NEAR(View()->RadiusRelToRadius(0.009f), 6.6f, 1e-3);
        EXPECT_TRUE(View()->IsStencilEditEnabled());

        View()->SetZoomFactor(1.0f);
        View()->CalcParam();
        EXPECT_NEAR(View()->RadiusRelToRadius(0.009f), 5.4f, 1e-3);
        EXPECT_FALSE(View()->IsStencilEditEnabled());
        dlg.OnUpdate();
        View()->resize(806, 606);
        View()->CalcParam();
        EXPECT_FLOAT_EQ(dlg.StencilGroup()->GetOpacity(), 0.25f);
        EXPECT_FALSE(dlg.StencilGroup()->isEnabled());
        EXPECT_FALSE(dlg.NewStencilButton()->isEnabled());
    });
}

TEST_F(StencilWindow, FullListDisablesTheNewStencilButton)
{
    MakePicture(400, 300);
    Run([&] {
        ASSERT_TRUE(View()->IsStencilEditEnabled());
        dlg.OnUpdate();
        EXPECT_TRUE(dlg.NewStencilButton()->isEnabled());
        EXPECT_TRUE(dlg.StencilGroup()->title().endsWith(QLatin1String("( 0/200 )")));
        for (unsigned i = 0; i < 200; ++i)
            dlg.SetStencilData(i, Record(0.02f, 0.001 * i, 0.5));
        EXPECT_EQ(View()->AddStencil(QPointF(0.5, 0.5)), 200u);
        dlg.OnUpdate();
        EXPECT_FALSE(dlg.NewStencilButton()->isEnabled());
        EXPECT_TRUE(dlg.StencilGroup()->title().endsWith(QLatin1String("( 200/200 )")));
        EXPECT_EQ(dlg.GetStencilRawData().uiCount, 200u);
    });
}

TEST_F(StencilWindow, ClickAddsASearchedStencilAndTheSourceCanBeDraggedAndReleased)
{
    MakePicture(200, 150, QPoint(100, 75), 2);
    Run([&] {
        MouseInside();
        ASSERT_TRUE(View()->IsStencilEditEnabled());
        dlg.SetNewStencil(true);
        const QPointF spot = View()->GetImagePos(QPointF(100.5 / 200.0, 75.5 / 150.0));
        Move(spot);
        Press(spot);
        Release(spot);
        ASSERT_EQ(dlg.GetNumStencils(), 1u);
        EXPECT_FALSE(dlg.IsNewStencilMode());
        SStencilData s = dlg.GetStencilData(0);
        EXPECT_TRUE(s.bFindBestMatch);
        // The source circle overlaps neither the spot nor its own destination.
        const double r = s.fRadiusRel * 150.0;
        const double d = std::hypot((s.SrcPosRel.x() - s.DstPosRel.x()) * 200.0,
                                    (s.SrcPosRel.y() - s.DstPosRel.y()) * 150.0);
        EXPECT_GT(d, 2.0 * r);

        // The corrected preview no longer shows the spot; the radar's does.
        QImage corrected = dlg.GetPixmap(0)->toImage();
        EXPECT_GT(qRed(corrected.pixel(100, 75)), 60);
        EXPECT_LT(qRed(dlg.GetPixmap(1)->toImage().pixel(100, 75)), 20);

        // Grab the source handle (the view centred on it) and drag it by hand.
        View()->OnSetZoomCenter(s.SrcPosRel);
        ASSERT_TRUE(View()->Select(0));
        const QPointF src = View()->GetImagePos(s.SrcPosRel);
        Move(src);
        Press(src);
        const QPointF wanted = s.SrcPosRel + QPointF(s.SrcPosRel.x() < 0.5 ? 0.03 : -0.03, s.SrcPosRel.y() < 0.5 ? 0.03 : -0.03);
        const QPointF target = View()->GetImagePos(wanted);
        Move(target, Qt::LeftButton);
        Release(target);
        s = dlg.GetStencilData(0);
        EXPECT_FALSE(s.bFindBestMatch);
        EXPECT_NEAR(s.SrcPosRel.x(), wanted.x(), 0.01);
        EXPECT_NEAR(s.SrcPosRel.y(), wanted.y(), 0.01);

        // A double click on the source switches the search on again.
        const QPointF moved = View()->GetImagePos(s.SrcPosRel);
        Move(moved);
        Press(moved);
        Release(moved);
        Send(QEvent::MouseButtonDblClick, moved, Qt::LeftButton, Qt::LeftButton);
        Release(moved);
        s = dlg.GetStencilData(0);
        EXPECT_TRUE(s.bFindBestMatch);
        const double again = std::hypot((s.SrcPosRel.x() - s.DstPosRel.x()) * 200.0,
                                        (s.SrcPosRel.y() - s.DstPosRel.y()) * 150.0);
        EXPECT_GT(again, 2.0 * r);
    });
}

TEST_F(StencilWindow, StencilsOffShowTheUncorrectedPicture)
{
    MakePicture(200, 150, QPoint(50, 50), 2);
    SStencilData d = Record(0.03f, 50.5 / 200.0, 50.5 / 150.0);
    d.SrcPosRel = QPointF(0.7, 0.7);
    dlg.SetStencilData(0, d);
    Run([&] {
        EXPECT_GT(qRed(dlg.GetPixmap(0)->toImage().pixel(50, 50)), 60);
        dlg.SetStencilsEnabled(false);
        EXPECT_LT(qRed(dlg.GetPixmap(0)->toImage().pixel(50, 50)), 20);
    });
}

TEST_F(StencilWindow, DeletingAsksFirst)
{
    dlg.SetStencilData(0, Record(0.02f, 0.2, 0.2));
    dlg.SetStencilData(1, Record(0.02f, 0.4, 0.4));
    dlg.OnDeleteAll();
    EXPECT_EQ(dlg.GetNumStencils(), 2u);
    ASSERT_EQ(widgets.boxes.size(), 1);
    EXPECT_EQ(widgets.boxes.first(),
              QString::fromUtf8("Alle Korrekturen löschen|Sollen alle Korrekturen wirklich gelöscht werden?"));

    widgets.yes = true;
    View()->Select(1);
    dlg.OnDeleteSelected();
    EXPECT_EQ(dlg.GetNumStencils(), 1u);
    EXPECT_EQ(widgets.boxes.last(),
              QString::fromUtf8("Korrektur löschen|Soll die ausgewählte Korrektur wirklich gelöscht werden?"));
    dlg.OnDeleteAll();
    EXPECT_EQ(dlg.GetNumStencils(), 0u);
}

TEST_F(StencilWindow, EditingShortcutsWorkOnlyWithTheMouseInside)
{
    const QString file = home.path() + QStringLiteral("/shortcuts.ini");
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[StencilPainter]\nzoomIn=QKeySequence::ZoomIn\nselectNext=QKeySequence::MoveToNextPage\n"
              "moveRight=Qt::Key_Right\n");
    ini.close();
    CShortcutHelper helper(file);
    dlg.CreateShortcuts(&helper);
    ASSERT_NE(dlg.Shortcut(QStringLiteral("selectNext")), nullptr);
    ASSERT_NE(dlg.Shortcut(QStringLiteral("moveRight"), 1), nullptr);
    EXPECT_EQ(dlg.Shortcut(QStringLiteral("moveUp")), nullptr);
    EXPECT_FALSE(dlg.Shortcut(QStringLiteral("moveRight"), 2)->autoRepeat());

    MakePicture(400, 300);
    dlg.SetStencilData(0, Record(0.02f, 0.2, 0.2));
    dlg.SetStencilData(1, Record(0.02f, 0.6, 0.6));
    Run([&] {
        const auto trigger = [&](const char *name, int modifier) {
            QMetaObject::invokeMethod(dlg.Shortcut(QLatin1String(name), modifier), "activated");
        };
        dlg.OnUpdate();
        trigger("selectNext", 0);
        EXPECT_FALSE(View()->IsSelected()); // the mouse is elsewhere
        EXPECT_FALSE(dlg.Shortcut(QStringLiteral("zoomIn"))->signalsBlocked());

        MouseInside();
        trigger("selectNext", 0);
        EXPECT_EQ(View()->SelectedIdx(), 0u);
        const double x = dlg.GetStencilData(0).DstPosRel.x();
        trigger("moveRight", 1); // Shift: five pixels
        EXPECT_NEAR(dlg.GetStencilData(0).DstPosRel.x(), x + 5.0 / 400.0, 1e-9);
    });
}

TEST_F(StencilWindow, RawRecordCopiesStayConsistentWhileStencilsChange)
{
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!stop) {
            const SStencilRawData raw = dlg.GetStencilRawData();
            bool ok = raw.uiCount <= 200;
            for (unsigned i = 0; ok && i < 200; ++i) {
                if (i < raw.uiCount)
                    ok = raw.afRadiusRel[i] > 0.0f && raw.afDstX[i] == raw.afDstY[i] && raw.afSrcX[i] == raw.afDstX[i];
                else
                    ok = raw.afRadiusRel[i] == 0.0f && raw.afDstX[i] == 0.0f && raw.afSrcY[i] == 0.0f;
            }
            torn += ok ? 0 : 1;
            ++reads;
        }
    });
    for (int round = 0; round < 40; ++round) {
        for (unsigned i = 0; i < 30; ++i)
            dlg.SetStencilData(dlg.GetNumStencils(), Record(0.01f + 0.001f * (i % 7), 0.01 * i, 0.01 * i));
        for (unsigned i = 0; i < 10; ++i) {
            SStencilData d = dlg.GetStencilData(i);
            d.DstPosRel = d.SrcPosRel = QPointF(0.5 + 0.01 * i, 0.5 + 0.01 * i);
            dlg.SetStencilData(i, d);
        }
        View()->SortStencils();
        while (dlg.GetNumStencils() > 5) {
            View()->Select(dlg.GetNumStencils() / 2);
            View()->DeleteSelected();
        }
    }
    while (reads < 50)
        std::this_thread::yield();
    stop = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}

} // namespace
