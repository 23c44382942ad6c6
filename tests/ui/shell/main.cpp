// Test entry point of the shell: the application object itself around
// GoogleTest, with HOME in a fresh temporary folder so that the per-user
// folder and the document inbox stay out of the real home.
//
// Started with TAVINOR_TEST_HAND_OVER set, the program plays a second start
// instead: it hands its arguments to the running application and ends.
#include "platform/documentinbox.h"
#include "temporaryhome.h"
#include "ui/shell/hdrapplication.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("TAVINOR_TEST_HAND_OVER")) {
        QCoreApplication secondStart(argc, argv);
        return Platform::DocumentInbox::handOver(secondStart.arguments()) ? 0 : 3;
    }

    TemporaryHome home;
    if (!home.isValid())
        return 2;
    HDRApplication app(argc, argv, QStringLiteral("Tavinor tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
