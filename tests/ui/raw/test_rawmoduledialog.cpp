// The RAW adjustment window as a whole: the live previews computed one at a
// time on the worker (through a chain that records its calls and can hold
// the worker), the busy state that keeps every input away meanwhile, the
// large preview's zoom, pipette and grid, and the values handed to the main
// window.
#include "dialog_fixture.h"
#include "ui/raw/rawmoduleimage.h"
#include "ui/raw/rawmodulepreview.h"
#include "ui/raw/rawmoduletop.h"

#include "core/enginelock.h"

#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

using R = SRawModuleData;
using namespace RawFixture;

// The chain: copies the source and records the size; holds the worker while
// blocking is set, until Release().
struct ChainSeam {
    static ChainSeam &get()
    {
        static ChainSeam seam;
        return seam;
    }
    static void Chain(CExposureSeries *, const MP_RAWADJUST_DATA &values, unsigned w, unsigned h,
                      unsigned short *source, unsigned short *target)
    {
        ChainSeam &s = get();
        std::unique_lock<std::mutex> lock(s.mutex);
        s.calls.push_back(QSize(int(w), int(h)));
        s.lastValues = values;
        if (source != target)
            std::memcpy(target, source, size_t(w) * h * 3 * sizeof(unsigned short));
        s.cv.wait(lock, [&] { return !s.blocking; });
    }
    void Reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.clear();
        blocking = false;
    }
    void Block()
    {
        std::lock_guard<std::mutex> lock(mutex);
        blocking = true;
    }
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            blocking = false;
        }
        cv.notify_all();
    }
    QList<QSize> Calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }

    std::mutex mutex;
    std::condition_variable cv;
    bool blocking = false;
    QList<QSize> calls;
    MP_RAWADJUST_DATA lastValues{};
};

// Stands for the main window where document requests arrive.
class FakeMainWindow : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::FileOpen)
            return QObject::event(e);
        files << static_cast<QFileOpenEvent *>(e)->file();
        return true;
    }
    QStringList files;
};

SExposureSpec Picture(int w, int h, int pw, int ph, bool master, bool synthetic = false)
{
    SExposureSpec s;
    s.width = w;
    s.height = h;
    s.previewWidth = pw;
    s.previewHeight = ph;
    s.master = master;
    s.synthetic = synthetic;
    s.withPictures = true;
    s.red = 65535;
    s.green = 0;
    s.blue = 0;
    s.fileName = master ? QStringLiteral("master<1>.tif") : QStringLiteral("second.tif");
    return s;
}

class RawDialogTest : public DialogTest
{
protected:
    void SetUp() override
    {
        ChainSeam::get().Reset();
        SetRawModuleChain(&ChainSeam::Chain);
    }
    void TearDown() override
    {
        ChainSeam::get().Release();
        DialogTest::TearDown();
        SetRawModuleChain(nullptr);
    }
    bool Idle() const
    {
        return !CRawModuleLabel::g_pCalcThread && !dialog->pImage->NeedsCalc() &&
               dialog->pExposureSeries->GetNumNeedsCalc() == 0;
    }
    // Until every preview is computed (or five seconds have passed).
    void WaitIdle()
    {
        for (int i = 0; i < 1000 && !Idle(); ++i)
            QTest::qWait(5);
        ASSERT_TRUE(Idle());
    }
    void WaitForCalls(int n)
    {
        for (int i = 0; i < 1000 && ChainSeam::get().Calls().size() < n; ++i)
            QTest::qWait(5);
    }
    CRawModuleImage *image() const { return dialog->pImage; }
};

TEST_F(RawDialogTest, WithoutADocumentNothingIsShown)
{
    dialog = std::make_unique<CRawModule>();
    CCapture out;
    dialog->Show();
    EXPECT_FALSE(out.Take().contains(QStringLiteral("CRawModule::Show()")));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(RawDialogTest, PreviewsComputeOneAfterAnotherAtTheirSizes)
{
    Build({Picture(300, 200, 3000, 2000, true), Picture(300, 200, 800, 1200, false),
           Picture(300, 200, 800, 1200, false, true)});
    Run([&] {
        WaitIdle();
        ASSERT_EQ(dialog->pExposureSeries->GetNumExposures(), 2); // the synthetic one has no entry
        CRawModuleExposure *master = dialog->pExposureSeries->vExposures[0];
        EXPECT_TRUE(master->bSelected);
        EXPECT_TRUE(master->pMasterLabel->isVisible());
        EXPECT_EQ(master->pMasterLabel->text(), QStringLiteral("Masterbild"));
        EXPECT_FALSE(dialog->pExposureSeries->vExposures[1]->pMasterLabel->isVisible());
        EXPECT_EQ(master->toolTip(), RawModuleToolTip(QStringLiteral("master&lt;1&gt;.tif")));

        ChainSeam::get().Reset();
        dialog->data.SetValue(R::eFX_SEPIA, 0.4f);
        dialog->Update(7);
        WaitIdle();
        EXPECT_EQ(ChainSeam::get().Calls(), QList<QSize>({QSize(300, 200), QSize(180, 120), QSize(160, 240)}));
        EXPECT_FLOAT_EQ(ChainSeam::get().lastValues.slot[71].f, 0.4f); // the worker's copy of the values
        EXPECT_EQ(image()->pixmap().size(), QSize(300, 200));
        EXPECT_EQ(master->pLabel->pixmap().size(), QSize(180, 120));
    });
}

TEST_F(RawDialogTest, SharedBuffersGrowOnlyWhenASizeNeedsMore)
{
    Build({Picture(120, 80, 150, 100, true), Picture(120, 80, 300, 200, false)});
    CRawModuleExposureLabel::g_usImageBuffer.Destroy();
    Run([&] {
        WaitIdle();
        EXPECT_TRUE(ChainSeam::get().Calls().contains(QSize(150, 100))); // small previews are used as they are
        unsigned w = 0, h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(300, 200, &w, &h);
        const size_t held = CRawModuleExposureLabel::g_usImageBuffer.Count();
        ASSERT_EQ(held, size_t(w) * h * 3);
        ASSERT_GT(held, 45000u);

        // Only the first thumbnail again: its buffer is large enough.
        CCapture same;
        dialog->pExposureSeries->vExposures[0]->Update(true, dialog->data);
        WaitIdle();
        EXPECT_FALSE(same.Take().contains(QStringLiteral("CGrowingBuffer::")));

        CCapture growth;
        CRawModuleExposureLabel::g_usImageBuffer.Destroy();
        dialog->pExposureSeries->vExposures[0]->Update(true, dialog->data);
        WaitIdle();
        dialog->pExposureSeries->vExposures[1]->Update(true, dialog->data);
        WaitIdle();
        const QString log = growth.Take();
        EXPECT_TRUE(log.contains(QStringLiteral("CGrowingBuffer::Destroy-> %1\nCGrowingBuffer::Create-> 45000\n").arg(held)));
        EXPECT_TRUE(log.contains(QStringLiteral("CGrowingBuffer::Destroy-> 45000\nCGrowingBuffer::Create-> %1\n").arg(held)));
    });
}

TEST_F(RawDialogTest, WhileComputingNoInputReachesTheApplication)
{
    Build({Picture(64, 48, 64, 48, true)});
    FakeMainWindow mainWindow;
    const std::vector<uint16_t> before(document->exposure(0)->m_pusBuffer,
                                       document->exposure(0)->m_pusBuffer + 64 * 48 * 3);
    Run([&] {
        WaitIdle();
        ChainSeam::get().Reset();
        ChainSeam::get().Block();
        dialog->data.SetValue(R::eFX_SEPIA, 0.4f);
        dialog->Update(7);
        WaitForCalls(1);
        ASSERT_TRUE(dialog->bControlsDisabled);

        QTest::mouseClick(dialog->pCloseButton, Qt::LeftButton);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        dialog->close();
        dialog->CloseControlled();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(EngineLock::mutex().try_lock());

        QCoreApplication::postEvent(&mainWindow, new QFileOpenEvent(QStringLiteral("/pictures/next.tif")));
        QCoreApplication::processEvents();
        EXPECT_TRUE(mainWindow.files.isEmpty());

        ChainSeam::get().Release();
        WaitIdle();
        QCoreApplication::processEvents();
        EXPECT_EQ(mainWindow.files, QStringList({QStringLiteral("/pictures/next.tif")}));
        EXPECT_FALSE(dialog->bControlsDisabled);

        QTest::mouseClick(dialog->pCloseButton, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_TRUE(host.applied.empty());
    EXPECT_EQ(std::vector<uint16_t>(document->exposure(0)->m_pusBuffer,
                                    document->exposure(0)->m_pusBuffer + 64 * 48 * 3),
              before);
}

TEST_F(RawDialogTest, WheelAndDoubleClickZoomWithinTheirRange)
{
    Build({Picture(1600, 1200, 160, 120, true)});
    Run([&] {
        WaitIdle();
        ASSERT_EQ(image()->pixmap().size(), QSize(1600, 1200));
        const float max = image()->GetZoomFactorMax();
        ASSERT_GT(max, 2.0f);
        auto wheel = [&](int delta) {
            QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(image(), &e);
        };
        wheel(-120);
        EXPECT_EQ(image()->fZoom, 1.0f);
        wheel(120);
        EXPECT_FLOAT_EQ(image()->fZoom, 1.1f);
        wheel(120);
        EXPECT_FLOAT_EQ(image()->fZoom, 1.1f * 1.1f);
        wheel(-120);
        EXPECT_FLOAT_EQ(image()->fZoom, 1.1f * 1.1f * 0.9090909f);
        for (int i = 0; i < 100; ++i)
            wheel(120);
        EXPECT_EQ(image()->fZoom, max);
        image()->SetZoomFactor(1.0f);

        // One-to-one at the clicked point, then back to the fitted view.
        image()->repaint();
        const QRectF t = image()->targetRect;
        const QPoint at = (t.topLeft() + QPointF(t.width() * 0.25, t.height() * 0.75)).toPoint();
        QTest::mouseDClick(image(), Qt::LeftButton, {}, at);
        const QRectF c = image()->fSafeContentsRect();
        EXPECT_FLOAT_EQ(image()->fZoom, std::max(1600.0f / float(c.width()), 1200.0f / float(c.height())));
        EXPECT_NEAR(image()->dCentreX, 0.25, 0.01);
        EXPECT_NEAR(image()->dCentreY, 0.75, 0.01);
        QTest::mouseDClick(image(), Qt::LeftButton, {}, at);
        EXPECT_EQ(image()->fZoom, 1.0f);

        EXPECT_EQ(CRawModuleImage::GridStep(QSize(600, 400), 0.0f), 8);
        EXPECT_EQ(CRawModuleImage::GridStep(QSize(600, 400), 1.0f), 80);
    });
}

TEST_F(RawDialogTest, ThePipettePicksOnThePictureAndAnyOtherClickEndsIt)
{
    Build({Picture(64, 48, 64, 48, true)});
    Run([&] {
        WaitIdle();
        QStringList order;
        QObject::connect(image(), &CRawModuleImage::SigPipette, [&](bool on) { order << (on ? "pipette on" : "pipette off"); });
        QObject::connect(image(), &CRawModuleImage::SigSetColor, [&](QColor c) { order << c.name(); });

        dialog->pControls->m_pPipetteButton->setChecked(true);
        ASSERT_EQ(image()->iMouseMode, 2);
        ASSERT_TRUE(dialog->bControlsDisabled);
        image()->repaint();
        const QPoint centre = image()->targetRect.center().toPoint();
        QTest::mouseClick(image(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(order, QStringList({"pipette off", "#ff0000"}));
        EXPECT_FALSE(dialog->pControls->m_pPipetteButton->isChecked());
        EXPECT_EQ(dialog->data.GetValue(R::eWHITEBALANCE_RED), 1.0f);
        EXPECT_EQ(dialog->data.GetValue(R::eWHITEBALANCE_GREEN), 0.0f);
        WaitIdle();

        // A click elsewhere ends the pipette and is not delivered.
        ASSERT_TRUE(dialog->pResetButton->isEnabled());
        dialog->pControls->m_pPipetteButton->setChecked(true);
        QSignalSpy resets(dialog->pResetButton, &QPushButton::clicked);
        QTest::mouseClick(dialog->pResetButton, Qt::LeftButton);
        EXPECT_EQ(resets.count(), 0);
        EXPECT_FALSE(dialog->bControlsDisabled);
        EXPECT_EQ(image()->iMouseMode, 0);
        EXPECT_FALSE(dialog->pControls->m_pPipetteButton->isChecked());
    });
}

TEST_F(RawDialogTest, ApplyHandsTheShownValuesToTheMainWindow)
{
    Build({Picture(64, 48, 64, 48, true)});
    Run([&] {
        WaitIdle();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(dialog->size(), QSize(int(float(screen.width()) * 0.9f), int(float(screen.height()) * 0.9f)));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_FALSE(dialog->pResetButton->isEnabled());
        EXPECT_FALSE(dialog->pApplyButton->isEnabled());

        dialog->pControls->OnSetColor(QColor(10, 200, 30));
        EXPECT_TRUE(dialog->pResetButton->isEnabled());
        EXPECT_TRUE(dialog->pApplyButton->isEnabled());
        WaitIdle();
        QTest::mouseClick(dialog->pApplyButton, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    });
    ASSERT_EQ(host.applied.size(), 1u);
    EXPECT_EQ(std::memcmp(&host.applied[0], static_cast<const MP_RAWADJUST_DATA *>(&dialog->data), 320), 0);
    EXPECT_FLOAT_EQ(host.applied[0].slot[2].f, 200.0f / 255.0f);
    // The previews are emptied after every run.
    EXPECT_TRUE(dialog->pImage->pixmap().isNull());
    EXPECT_EQ(dialog->pExposureSeries->GetNumExposures(), 0);
}

} // namespace
