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

namespace {

// Qt's own dialog takes several quoted names ("a.tif" "b.tif") also where it
// asks for one file, and then answers the first alone without a word. This
// one refuses them and stays open, as a platform dialog that selects one
// file only would.
class SingleFileDialog : public QFileDialog
{
public:
    SingleFileDialog(QWidget *parent, const QString &caption, const QString &path, const QString &filter,
                     QFileDialog::AcceptMode mode)
        : QFileDialog(parent, caption, path, filter)
    {
        setAcceptMode(mode);
        setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }

protected:
    void accept() override
    {
        if (selectedFiles().size() > 1) {
            HDRMessageBox box(this, QMessageBox::Warning, windowTitle(),
                              QCoreApplication::translate("HDRFileDialog", "Hier kann nur eine Datei gewählt werden. "
                                                                           "Bitte wählen Sie eine einzelne Datei."),
                              QString(), QCoreApplication::translate("HDRFileDialog", "Ok"));
            GetWidgetHost()->ExecMessageBox(box);
            return;
        }
        QFileDialog::accept();
    }
};

// Runs the dialog as QFileDialog's static functions do; the one file chosen.
QString RunSingleFileDialog(QWidget *parent, const QString &caption, const QString &path, const QString &filter,
                            QString *selectedFilter, QFileDialog::AcceptMode mode)
{
    SingleFileDialog dialog(parent, caption, path, filter, mode);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString NullWidgetHost::GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter, QString *selectedFilter)
{
    return RunSingleFileDialog(parent, caption, directory, filter, selectedFilter, QFileDialog::AcceptOpen);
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
    return GetWidgetHost()->GetOpenFileName(parent, QCoreApplication::translate("HDRMainWindow", "Kurvendatei einladen"),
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
    return RunSingleFileDialog(parent, caption, suggestedPath, filter, selectedFilter, QFileDialog::AcceptSave);
}
