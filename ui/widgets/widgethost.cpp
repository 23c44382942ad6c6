#include "ui/widgets/widgethost.h"

#include "ui/widgets/infodialog.h"
#include "ui/widgets/savefilename.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

NullWidgetHost g_defaultWidgetHost;
IWidgetHost *g_pWidgetHost = nullptr;

} // namespace

IWidgetHost *GetWidgetHost() { return g_pWidgetHost ? g_pWidgetHost : &g_defaultWidgetHost; }

void SetWidgetHost(IWidgetHost *host) { g_pWidgetHost = host; }

void NullWidgetHost::ShowCrashMessage(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QRect NullWidgetHost::MainWindowGeometry() const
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

const unsigned short *NullWidgetHost::GetActualResultBuffer(int *width, int *height) const
{
    return NoBuffer(width, height);
}

const unsigned short *NullWidgetHost::GetActualMasterBuffer(int *width, int *height) const
{
    return NoBuffer(width, height);
}

const unsigned short *NullWidgetHost::GetActualHDRBuffer(int *width, int *height) const
{
    return NoBuffer(width, height);
}

const unsigned short *NullWidgetHost::GetActualPPBuffer(int *width, int *height) const { return NoBuffer(width, height); }

void NullWidgetHost::ExecMessageBox(HDRMessageBox &box) { box.exec(); }

QString NullWidgetHost::GetExistingDirectory(QWidget *parent, const QString &caption, const QString &directory)
{
    return QFileDialog::getExistingDirectory(parent, caption, directory, QFileDialog::ShowDirsOnly);
}

QString NullWidgetHost::GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileName(parent, caption, directory, filter, selectedFilter);
}

QStringList NullWidgetHost::GetOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                          const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter);
}

QString NullWidgetHost::UserFolderPath() const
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

QString NullWidgetHost::SplineLoadFileDialog(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("HDRMainWindow", "Kurvendatei einladen"),
                                        UserFolderPath(), curveFileFilter());
}

QString NullWidgetHost::SplineSaveFileDialog(QWidget *parent)
{
    return GetSaveFileNameWithEnding(parent, QCoreApplication::translate("HDRMainWindow", "Kurvendatei speichern"),
                                     UserFolderPath(), curveFileFilter());
}

QString NullWidgetHost::GetSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                     const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter, selectedFilter);
}
