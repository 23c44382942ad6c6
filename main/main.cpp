// Starts the program: the application object, the interface language, the
// engine, the main window (shown 2500 ms after it is built) and the event
// loop; shuts them down in the reverse order.
#include "MP_calc.h"
#include "MP_tables.h"
#include "core/openclmanager.h"
#include "core/options.h"
#include "document/freeimageio.h"
#include "icons/icontheme.h"
#include "platform/documentinbox.h"
#include "platform/paths.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/shell/globalstate.h"
#include "ui/shell/hdrapplication.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <iostream>

int main(int argc, char **argv)
{
    HDRApplication app(argc, argv, QStringLiteral("Tavinor"));
    // A second start hands its documents to the running program and ends.
    if (app.InboxState() == Platform::DocumentInbox::ListenResult::AnotherInstance) {
        const bool handed = Platform::DocumentInbox::handOver(app.arguments());
        return handed ? 0 : 1;
    }

    COptions *options = COptions::getInstance();
    options->init();
    app.installTranslator(&options->m_translator);
    IconTheme::install();

    const QByteArray textures = QFile::encodeName(Platform::contentsFolder() + QStringLiteral("/textures/"));
    MP_UI_Init(textures.constData(), QThread::idealThreadCount());
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetIdealThreadCount() << std::endl;
    // Calculations run on the processor only, with pictures up to 2^30 bytes.
    MP_UI_SetCalcMode(1);
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    MP_UI_SetMaxMemAllocSize(2, 0);
    MP_UI_SetMaxMemAllocSize(3, 0);
    MP_UI_SetCalcForceMode(1);
    InstallFreeImageMessageHandler();

    // The start document: what the command line or a second start delivered
    // before the window existed.
    auto *window = new HDRMainWindow(-1, app.m_strOpenFile, app.m_strOSInfo);
    QTimer::singleShot(2500, window, [window] {
        window->show();
        window->raise();
    });

    const int result = app.exec();

    MP_UI_Release();
    COptions::destroy();
    OpenCLManager::destroy();
    CGlobalState::DeleteInstance();
    delete window;
    return result;
}
