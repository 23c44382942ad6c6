#include "ui/widgets/widgethost.h"

#include "ui/widgets/infodialog.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

IWidgetHost g_defaultWidgetHost;
IWidgetHost *g_pWidgetHost = nullptr;

} // namespace

IWidgetHost *GetWidgetHost() { return g_pWidgetHost ? g_pWidgetHost : &g_defaultWidgetHost; }

void SetWidgetHost(IWidgetHost *host) { g_pWidgetHost = host; }

void IWidgetHost::ShowCrashMessage(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QRect IWidgetHost::MainWindowGeometry() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

const unsigned short *IWidgetHost::GetActualResultBuffer(int *width, int *height) const
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    return nullptr;
}

void IWidgetHost::ExecMessageBox(HDRMessageBox &box) { box.exec(); }

QString IWidgetHost::GetExistingDirectory(QWidget *parent, const QString &caption, const QString &directory)
{
    return QFileDialog::getExistingDirectory(parent, caption, directory, QFileDialog::ShowDirsOnly);
}

QString IWidgetHost::GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}
