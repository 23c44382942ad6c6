#include "ui/widgets/widgethost.h"

#include "ui/widgets/infodialog.h"

#include "platform/paths.h"

#include <QCoreApplication>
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

namespace {

// No picture: 0 x 0 and null.
const unsigned short *NoBuffer(int *width, int *height)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    return nullptr;
}

} // namespace

const unsigned short *IWidgetHost::GetActualResultBuffer(int *width, int *height) const
{
    return NoBuffer(width, height);
}

const unsigned short *IWidgetHost::GetActualMasterBuffer(int *width, int *height) const
{
    return NoBuffer(width, height);
}

const unsigned short *IWidgetHost::GetActualHDRBuffer(int *width, int *height) const
{
    return NoBuffer(width, height);
}

const unsigned short *IWidgetHost::GetActualPPBuffer(int *width, int *height) const { return NoBuffer(width, height); }

void IWidgetHost::ExecMessageBox(HDRMessageBox &box) { box.exec(); }

QString IWidgetHost::GetExistingDirectory(QWidget *parent, const QString &caption, const QString &directory)
{
    return QFileDialog::getExistingDirectory(parent, caption, directory, QFileDialog::ShowDirsOnly);
}

QString IWidgetHost::GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileName(parent, caption, directory, filter, selectedFilter);
}

QStringList IWidgetHost::GetOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                          const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter);
}

QString IWidgetHost::UserFolderPath() const
{
    QString folder = Platform::userFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

namespace {

QString curveFileFilter()
{
    return QCoreApplication::translate("HDRMainWindow", "Kuvendatei") + QStringLiteral(" (*.ini)");
}

} // namespace

QString IWidgetHost::SplineLoadFileDialog(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("HDRMainWindow", "Kurvendatei einladen"),
                                        UserFolderPath(), curveFileFilter());
}

QString IWidgetHost::SplineSaveFileDialog(QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("HDRMainWindow", "Kurvendatei speichern"),
                                        UserFolderPath(), curveFileFilter());
}

QString IWidgetHost::GetSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                     const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter, selectedFilter);
}
