// The original/processed compare window inside the real main window: built
// hidden under its name, with the shipped shortcut, and usable through Show().
#include "mainwindowfixture.h"

#include "testpicture.h"
#include "ui/editors/srcomparewindow.h"

#include <QShortcut>
#include <QTest>
#include <QTimer>

namespace {

using SRCompareWindowTest = MainWindowTest;

TEST_F(SRCompareWindowTest, TheWindowComparesAndTheShippedShortcutTogglesTheZoom)
{
    build();
    auto *window = m_window->findChild<CSRCompareWindow *>(QStringLiteral("super_resolution_compare_window"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parent(), m_window.get());
    EXPECT_TRUE(window->isHidden());
    QShortcut *toggle = window->TopControls()->ToggleZoomShortcut();
    ASSERT_NE(toggle, nullptr) << "createShortcuts reads SRCompareWindow/toggleZoom";
    EXPECT_EQ(toggle->key(), QKeySequence(Qt::Key_Space));

    TestPicture::Image original = TestPicture::natural(300, 200, 7);
    TestPicture::Image processed = TestPicture::natural(900, 600, 7);
    MP_SRCOMPARE_DATA record{};
    record.title = L"Super resolution";
    record.original = original.pixels();
    record.originalWidth = original.width;
    record.originalHeight = original.height;
    record.processed = processed.pixels();
    record.processedWidth = processed.width;
    record.processedHeight = processed.height;
    record.initialCentreX = 0.25f;
    record.initialCentreY = 0.75f;
    bool zoomed = false;
    QTimer::singleShot(0, window, [&]() {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window))
            QTest::keyClick(window, Qt::Key_Space);
        zoomed = window->TopControls()->IsZoomEnabled();
        EXPECT_FALSE(window->Image()->MainBitmap().isNull());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Super resolution"));
        window->PageControls()->AcceptButton()->click();
    });
    EXPECT_EQ(window->Show(record), 0);
    EXPECT_TRUE(zoomed);
    EXPECT_TRUE(window->Image()->MainBitmap().isNull());
}

} // namespace
