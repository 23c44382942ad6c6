#include "stack/processinghost.h"

#include "core/programsettings.h"
#include "core/threadhandoff.h"

#include <QCoreApplication>
#include <QImage>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <cstdlib>

namespace {

NullProcessingHost g_defaultProcessingHost;
// Set on the GUI thread, read on every thread that processes.
std::atomic<IProcessingHost *> g_pProcessingHost{nullptr};

} // namespace

IProcessingHost *GetProcessingHost()
{
    IProcessingHost *host = g_pProcessingHost.load();
    return host ? host : &g_defaultProcessingHost;
}

void SetProcessingHost(IProcessingHost *host)
{
    g_pProcessingHost.store(host);
}

void NullProcessingHost::SetLuminanceRGBBySliderValues()
{
    if (IProgramSettings *settings = ProgramSettings::get())
        settings->SetLuminanceRGBBySliderValues();
}

bool NullProcessingHost::IsDisplayGammaChecked() const
{
    const IProgramSettings *settings = ProgramSettings::get();
    return settings && settings->IsDisplayGammaChecked();
}

QPixmap NullProcessingHost::MakePixmap(const QImage &image)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return QPixmap::fromImage(image);
    QPixmap pixmap;
    ThreadHandOff::post(
        app, [&pixmap, &image] { pixmap = QPixmap::fromImage(image); }, Qt::BlockingQueuedConnection);
    return pixmap;
}

void NullProcessingHost::FatalOutOfMemory(const QString &title, const QString &text)
{
    QCoreApplication *app = QCoreApplication::instance();
    auto show = [&title, &text] { QMessageBox::critical(nullptr, title, text, QMessageBox::Ok); };
    if (app && QThread::currentThread() != app->thread())
        ThreadHandOff::post(app, show, Qt::BlockingQueuedConnection);
    else if (app)
        show();
    std::exit(-1);
}
