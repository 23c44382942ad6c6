// An operator slider of the expert page dragged as the window system
// delivers a drag: the preview recomputes at every step while the handle
// stays under the pointer.
#include "mainwindowfixture.h"

#include "../widgets/sliderdrive.h"
#include "noisytiff.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/widgets/hdrslider.h"

#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace {

TEST_F(MainWindowTest, DraggedOperatorSliderFollowsThePointerWhileThePreviewRecomputes)
{
    // The progress window shows for every calculation, as the shipped
    // setting has it.
    ContinuingServices progress;
    build();
    HDRMainWindow *window = m_window.get();
    window->resize(1600, 1000);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->loadImage(NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 1200, 900, 3, 1500.0f), true);
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    panel->ExpertModeButton()->click();

    HDRSlider *slider = nullptr;
    for (HDRSlider *s : panel->findChildren<HDRSlider *>())
        if (s->isVisible() && s->m_bSmoothUpdate && s->InnerSlider()->width() > 200) {
            slider = s;
            break;
        }
    ASSERT_NE(slider, nullptr) << "no operator slider on the expert page";
    for (QWidget *w = slider->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            area->ensureWidgetVisible(slider);
    QSlider *inner = slider->InnerSlider();
    ASSERT_LT(inner->value(), (inner->minimum() + inner->maximum()) / 2); // room for the drag
    int updates = 0;
    QObject::connect(slider, &HDRSlider::valueUpdated, [&updates] { ++updates; });

    // Pressed on the handle, moved 130 pixels in steps of 10, released.
    QWindow *screen = window->windowHandle();
    const QPoint from = inner->mapTo(window, SliderDrive::handleRect(inner).center());
    QTest::mousePress(screen, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 13; ++step)
        QTest::mouseMove(screen, from + QPoint(10 * step, 0), 10);
    const int held = inner->mapTo(window, SliderDrive::handleRect(inner).center()).x() - from.x();
    QTest::mouseRelease(screen, Qt::LeftButton, Qt::NoModifier, from + QPoint(130, 0));
    const int released = inner->mapTo(window, SliderDrive::handleRect(inner).center()).x() - from.x();

    EXPECT_NEAR(held, 130, 3);
    EXPECT_NEAR(released, 130, 3);
    EXPECT_GT(updates, 5); // the preview followed the drag
    EXPECT_EQ(slider->GetValueInt(), inner->value());
}

} // namespace
