// Test entry point: a QApplication (offscreen platform) around GoogleTest, so
// widget, event-loop and thread-pool tests share one application object.
// The image loading functions install FreeImage's message handler
// themselves before their first decode.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
