// Test entry point: a QApplication (offscreen platform) around GoogleTest, so
// widget, event-loop and thread-pool tests share one application object.
// FreeImage's messages (libtiff's warnings among them) go to the program's
// handler from the start, so decoding tests never flood the output.
#include "document/freeimageio.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallFreeImageMessageHandler();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
