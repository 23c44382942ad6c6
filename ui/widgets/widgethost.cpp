#include "ui/widgets/widgethost.h"

#include "ui/widgets/infodialog.h"
#include "ui/widgets/savefilename.h"
#include "ui/widgets/typedfilenames.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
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
// asks for one file, and then answers the first alone without a word; and
// where it asks for several, it drops the names that find no file as soon as
// one of them does. This one refuses both and stays open: several names where
// one file is asked for, and, in the open dialogs, every name that finds
// nothing, which it lists. The files of an open dialog are the names typed,
// read as ResolveTypedFileNames reads them.
class CheckedFileDialog : public QFileDialog
{
public:
    CheckedFileDialog(QWidget *parent, const QString &caption, const QString &path, const QString &filter,
                      QFileDialog::FileMode mode)
        : QFileDialog(parent, caption, path, filter)
    {
        setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        setFileMode(mode);
    }

    // The files of the accepted dialog: the names typed, or Qt's selection
    // where nothing was typed (and in the save dialog).
    QStringList Chosen() const { return m_chosen.isEmpty() ? selectedFiles() : m_chosen; }

protected:
    void accept() override
    {
        m_chosen.clear();
        const auto *nameField = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const STypedFileNames typed = acceptMode() == QFileDialog::AcceptOpen && nameField
                                          ? ResolveTypedFileNames(nameField->text(), directory().absolutePath())
                                          : STypedFileNames();
        if (fileMode() != QFileDialog::ExistingFiles
            && (selectedFiles().size() > 1 || typed.files.size() + typed.missing.size() > 1)) {
            HDRMessageBox box(this, QMessageBox::Warning, windowTitle(),
                              QCoreApplication::translate("HDRFileDialog", "Hier kann nur eine Datei gewählt werden. "
                                                                           "Bitte wählen Sie eine einzelne Datei."),
                              QString(), QCoreApplication::translate("HDRFileDialog", "Ok"));
            GetWidgetHost()->ExecMessageBox(box);
            return;
        }
        if (!typed.missing.isEmpty()) {
            ShowFilesNotFound(this, windowTitle(), typed.missing);
            return;
        }
        m_chosen = typed.files;
        // Moves into a folder named, or takes the files.
        QFileDialog::accept();
    }

private:
    QStringList m_chosen;
};

// Runs the dialog as QFileDialog's static functions do; the files chosen.
QStringList RunCheckedFileDialog(QWidget *parent, const QString &caption, const QString &path,
                                 const QString &filter, QString *selectedFilter, QFileDialog::FileMode mode)
{
    CheckedFileDialog dialog(parent, caption, path, filter, mode);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.Chosen();
}

} // namespace

QString NullWidgetHost::GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter, QString *selectedFilter)
{
    return RunCheckedFileDialog(parent, caption, directory, filter, selectedFilter, QFileDialog::ExistingFile).value(0);
}

QStringList NullWidgetHost::GetOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                          const QString &filter, QString *selectedFilter)
{
    return RunCheckedFileDialog(parent, caption, directory, filter, selectedFilter, QFileDialog::ExistingFiles);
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
    return RunCheckedFileDialog(parent, caption, suggestedPath, filter, selectedFilter, QFileDialog::AnyFile).value(0);
}
