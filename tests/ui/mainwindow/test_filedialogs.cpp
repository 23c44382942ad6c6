// The main window's file dialogs as a person meets them: a save name typed
// without an ending, the folder a dialog starts in, the frame dialogs of
// image stacking that take one file, and the stack picker's names that find
// no file.
#include "mainwindowfixture.h"

#include "filedialogdrive.h"
#include "ui/mainwindow/imagestacking.h"
#include "ui/presets/hdrpresetsdockwidget.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Answers the save dialogs from a queue (empty: cancelled) and the open
// dialogs with nothing, and records where each dialog started.
class SaveDialogAnswers : public BoxAnsweringHost
{
public:
    QString GetSaveFileName(QWidget *, const QString &, const QString &suggested, const QString &,
                            QString *selectedFilter) override
    {
        starts << suggested;
        selectedFilters << (selectedFilter ? *selectedFilter : QString());
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QString GetOpenFileName(QWidget *, const QString &caption, const QString &directory, const QString &,
                            QString *) override
    {
        starts << caption + QLatin1Char('|') + directory;
        return QString();
    }
    QStringList GetOpenFileNames(QWidget *, const QString &caption, const QString &directory, const QString &,
                                 QString *) override
    {
        starts << caption + QLatin1Char('|') + directory;
        return openAnswers;
    }

    QStringList saveAnswers, openAnswers;
    QStringList starts, selectedFilters;
};

class FileDialogTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_dialogs);
    }

    void loadPhoto()
    {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(qRgb(120, 90, 60));
        const QString path = m_home.path() + QStringLiteral("/RainDrops_noisy.png");
        ASSERT_TRUE(image.save(path));
        m_window->loadImage(path, true);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    }

    SaveDialogAnswers m_dialogs;
    KeptOptions m_options;
    ContinuingServices m_progress; // a failed write waits for "Fortfahren"
};

FREE_IMAGE_FORMAT FileFormatOnDisk(const QString &path)
{
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

} // namespace

TEST_F(FileDialogTest, ResultSavedUnderANameWithoutEndingGetsTheSelectedFormat)
{
    build();
    loadPhoto();
    // The last format saved was 8-bit TIFF: its filter is preselected.
    { QSettings(userFolder() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat).setValue("lastSavedFormat", 0); }
    const QString typed = m_home.path() + QStringLiteral("/RainDrops_noisy");
    const QString written = typed + QStringLiteral(".tif");
    m_dialogs.saveAnswers = {typed};
    m_window->saveResultImage();
    EXPECT_EQ(m_dialogs.selectedFilters.value(0).toStdString(), "TIF 8-Bit (*.tif)");
    EXPECT_TRUE(m_window->m_bLastSaveSucceeded);
    EXPECT_TRUE(m_progress.errorLogs.isEmpty()) << m_progress.errorLogs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(FileFormatOnDisk(written), FIF_TIFF);
    EXPECT_FALSE(QFileInfo::exists(typed));
    EXPECT_TRUE(m_dialogs.texts.isEmpty()) << "nothing to replace, no question";

    // The dialog asked about "RainDrops_noisy" only: replacing the .tif is asked here.
    auto content = [&] {
        QFile f(written);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    m_dialogs.starts.clear();
    m_dialogs.saveAnswers = {typed}; // then the dialog shown again is cancelled
    m_window->saveResultImage();
    ASSERT_EQ(m_dialogs.texts.size(), 1);
    EXPECT_EQ(m_dialogs.texts[0].toStdString(),
              "Die Datei RainDrops_noisy.tif existiert bereits. Wollen Sie sie ersetzen?");
    ASSERT_EQ(m_dialogs.starts.size(), 2) << "No opens the dialog again";
    EXPECT_EQ(m_dialogs.starts[1].toStdString(), written.toStdString());
    EXPECT_FALSE(m_window->m_bLastSaveSucceeded);
    EXPECT_EQ(content(), QByteArray("alt"));

    // Yes replaces it; a typed ending the list does not hold stays.
    m_dialogs.answerYes = true;
    m_dialogs.saveAnswers = {typed};
    m_window->saveResultImage();
    EXPECT_TRUE(m_window->m_bLastSaveSucceeded);
    EXPECT_EQ(FileFormatOnDisk(written), FIF_TIFF);
    m_dialogs.saveAnswers = {typed + QStringLiteral(".hdr")};
    m_window->saveResultImage();
    EXPECT_EQ(FileFormatOnDisk(typed + QStringLiteral(".hdr")), FIF_HDR);
}

TEST_F(FileDialogTest, ExportedPresetGetsItsEndingAndCanBeImported)
{
    build();
    HDRPresetsDockWidget *presets = m_window->m_pPresetsDock;
    ASSERT_TRUE(presets && presets->GetPresetCount() > 0);
    presets->LabelClicked(presets->GetPresetGroupBox(0));
    const QString folder = m_home.path() + QStringLiteral("/exchange");
    ASSERT_TRUE(QDir().mkpath(folder));
    m_dialogs.saveAnswers = {folder + QStringLiteral("/Mein Preset")};
    presets->exportButtonClicked();
    // What the import dialog ("ini (*.ini)") lists, the import takes.
    const QStringList listed = QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files);
    ASSERT_EQ(listed.join(QLatin1Char('|')).toStdString(), "Mein Preset.ini");
    const int before = presets->GetPresetCount();
    m_dialogs.openAnswers = {folder + QLatin1Char('/') + listed[0]};
    presets->importButtonClicked();
    EXPECT_EQ(presets->GetPresetCount(), before + 1);
    ASSERT_FALSE(m_dialogs.texts.isEmpty());
    EXPECT_TRUE(m_dialogs.texts.last().contains(QStringLiteral("Importierte Presets:"))) << m_dialogs.texts.last().toStdString();
}

TEST_F(FileDialogTest, OpenDialogsStartInTheHomeFolderWithoutAPicturesFolder)
{
    build();
    const QString home = QDir::homePath();
    ASSERT_EQ(home.toStdString(), m_home.path().toStdString());
    const QString pictures = home + QStringLiteral("/Pictures");
    ASSERT_FALSE(QFileInfo::exists(pictures));
    auto starts = [&] {
        m_dialogs.starts.clear();
        m_window->loadImage(QString(), true);
        m_window->loadExposureLatitude(QStringList(), true);
        m_window->ImageFileDialog();
        return m_dialogs.starts.join(QLatin1Char('\n'));
    };
    EXPECT_EQ(starts().toStdString(), QStringList({QStringLiteral("Tavinor Einzelbild laden|") + home,
                                                   QStringLiteral("Bildsequenz laden|") + home,
                                                   QStringLiteral("Bild einladen|") + home})
                                          .join(QLatin1Char('\n'))
                                          .toStdString());
    // Once it exists, they start there.
    ASSERT_TRUE(QDir().mkpath(pictures));
    for (const QString &start : starts().split(QLatin1Char('\n')))
        EXPECT_TRUE(start.endsWith(QLatin1Char('|') + pictures)) << start.toStdString();
    // A remembered folder is taken while it exists; once it is gone they
    // start in the pictures folder again, not with its name as a file name.
    const QString remembered = home + QStringLiteral("/Urlaub 2026");
    ASSERT_TRUE(QDir().mkpath(remembered));
    m_window->RememberDialogFolder(HDROptionsWindow::PATH_SINGLE, remembered + QStringLiteral("/a.tif"));
    for (const QString &start : starts().split(QLatin1Char('\n')))
        EXPECT_TRUE(start.endsWith(QLatin1Char('|') + remembered)) << start.toStdString();
    ASSERT_TRUE(QDir(remembered).removeRecursively());
    for (const QString &start : starts().split(QLatin1Char('\n')))
        EXPECT_TRUE(start.endsWith(QLatin1Char('|') + pictures)) << start.toStdString();
}

namespace {

// A small grey frame.
QString WriteGreyFrame(const QString &path, int level)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(level, level, level));
    return image.save(path) ? path : QString();
}

// Keeps Qt's own dialog for the single-file dialogs; the light frames and
// the save dialog are answered.
class FrameDialogHost : public BoxAnsweringHost
{
public:
    QStringList GetOpenFileNames(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        return lightFrames;
    }
    QString GetSaveFileName(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        saveAsked = true;
        return QString();
    }
    QStringList lightFrames;
    bool saveAsked = false;
};

} // namespace

TEST_F(FileDialogTest, MasterFrameDialogsRefuseSeveralFiles)
{
    FrameDialogHost frames;
    SetWidgetHost(&frames);
    build();
    m_window->m_fnStackingChoice = [](const QString &text, const QString &, const auto &) {
        return text == QStringLiteral("Bildsequenz stapeln") ? int(eSTACK_LIGHT_DARK_FLAT) : 2;
    };
    QTemporaryDir folder;
    frames.lightFrames = {WriteGreyFrame(folder.filePath(QStringLiteral("l1.png")), 120),
                          WriteGreyFrame(folder.filePath(QStringLiteral("l2.png")), 124)};
    ASSERT_FALSE(WriteGreyFrame(folder.filePath(QStringLiteral("d1.png")), 4).isEmpty());
    ASSERT_FALSE(WriteGreyFrame(folder.filePath(QStringLiteral("d2.png")), 5).isEmpty());
    m_window->RememberDialogFolder(HDROptionsWindow::PATH_SINGLE, folder.filePath(QStringLiteral("l1.png")));

    QStringList titles;
    bool stayedOpen = false;
    QString accepted;
    OnFileDialog([&](QFileDialog *dark) {
        titles << dark->windowTitle();
        TypeAndAccept(dark, QStringLiteral("\"d1.png\" \"d2.png\""));
        stayedOpen = dark->isVisible();
        TypeAndAccept(dark, QStringLiteral("d2.png"));
        accepted = dark->isVisible() ? QString() : dark->selectedFiles().value(0);
        OnFileDialog([&](QFileDialog *flat) {
            titles << flat->windowTitle();
            flat->reject();
        });
    });
    {
        CapturedOutput quiet;
        m_window->CalcLoadAndStackImages();
    }
    EXPECT_EQ(titles.join(QLatin1Char('|')).toStdString(), "DARKframe auswählen|FLATframe auswählen");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(frames.texts.join(QLatin1Char('|')).toStdString(),
              "Hier kann nur eine Datei gewählt werden. Bitte wählen Sie eine einzelne Datei.");
    EXPECT_EQ(accepted.toStdString(), folder.filePath(QStringLiteral("d2.png")).toStdString());
    EXPECT_TRUE(frames.saveAsked) << "the stacking went on with the one master dark";
}

namespace {

// The stack picker: Qt's own dialog, or the answers given in turn (then
// cancelled); the save dialog records the name it proposes and is cancelled.
class StackPickerHost : public BoxAnsweringHost
{
public:
    QStringList GetOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter, QString *selectedFilter) override
    {
        pickerTitles << caption;
        if (!ownDialog)
            return answers.isEmpty() ? QStringList() : answers.takeFirst();
        return NullWidgetHost::GetOpenFileNames(parent, caption, directory, filter, selectedFilter);
    }
    QString GetSaveFileName(QWidget *, const QString &, const QString &suggested, const QString &, QString *) override
    {
        proposed << QFileInfo(suggested).fileName();
        return QString();
    }
    bool ownDialog = true;
    QList<QStringList> answers;
    QStringList pickerTitles, proposed;
};

class StackPickerTest : public FileDialogTest
{
protected:
    void SetUp() override
    {
        FileDialogTest::SetUp();
        SetWidgetHost(&m_picker);
        build();
        // Dark frames, without noise removal.
        m_window->m_fnStackingChoice = [](const QString &text, const QString &, const auto &) {
            return text == QStringLiteral("Bildsequenz stapeln") ? int(eSTACK_DARK) : 0;
        };
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir().mkpath(m_root.filePath(QStringLiteral("a/sub"))));
        ASSERT_TRUE(QDir().mkpath(m_root.filePath(QStringLiteral("b"))));
        int level = 4;
        for (const char *name : {"a/f1.png", "a/f2.png", "a/sub/s1.png", "b/g1.png"})
            ASSERT_FALSE(WriteGreyFrame(m_root.filePath(QLatin1String(name)), level++).isEmpty());
    }

    // Runs the stacking command with the picker starting in a/; "@" in
    // texts stands for the temporary root.
    void stack()
    {
        m_picker.texts.clear();
        m_picker.pickerTitles.clear();
        m_picker.proposed.clear();
        m_window->RememberDialogFolder(HDROptionsWindow::PATH_SINGLE, m_root.filePath(QStringLiteral("a/f1.png")));
        CapturedOutput quiet;
        m_window->CalcLoadAndStackImages();
    }
    QString rooted(const char *text) const
    {
        return QString::fromUtf8(text).replace(QLatin1Char('@'), m_root.path());
    }

    StackPickerHost m_picker;
    QTemporaryDir m_root;
};

} // namespace

// Names typed into the picker's name field: what finds no file is named
// while the picker stays open, and only what the person then chooses is
// stacked (the proposed name tells the first frame and the count).
TEST_F(StackPickerTest, NamesThatFindNoFileAreListedAndNothingIsStackedUntilChosenAgain)
{
    struct SRow {
        std::vector<const char *> typed; // one text after the other into the same dialog
        const char *boxes;               // the boxes' texts, joined by "|"
        const char *stacked;             // the proposed name; empty: nothing stacked
    };
    const SRow rows[] = {
        // relative to the picker's folder, into a subfolder
        {{"\"f2.png\" \"f1.png\" \"sub/s1.png\""}, "", "f1_plus_2_Masterdark"},
        // another folder: absolute, or by way of ".."
        {{"\"@/b/g1.png\" \"../a/f2.png\""}, "", "f2_plus_1_Masterdark"},
        // the same file under three spellings is one frame
        {{"\"f1.png\" \"./f1.png\" \"@/a/f1.png\" \"f2.png\""}, "", "f1_plus_1_Masterdark"},
        // six names, five of which find nothing: listed, and nothing is
        // stacked once the picker is closed
        {{"\"f1.png\" \"g1.png\" \"b/g1.png\" \"frame2.png\" \"@/c/f1.png\" \"F1.png\""},
         "Diese Dateien wurden nicht gefunden:\ng1.png\nb/g1.png\nframe2.png\n@/c/f1.png\nF1.png\n\n"
         "Bitte wählen Sie erneut.",
         ""},
        // chosen again in the same dialog: that choice is stacked
        {{"\"f1.png\" \"nix.png\"", "\"f1.png\" \"f2.png\" \"../b/g1.png\""},
         "Diese Datei wurde nicht gefunden:\nnix.png\n\nBitte wählen Sie erneut.",
         "f1_plus_2_Masterdark"},
    };
    for (const SRow &row : rows) {
        SCOPED_TRACE(row.typed.front());
        std::vector<bool> open;
        OnFileDialog([&](QFileDialog *dialog) {
            for (const char *text : row.typed) {
                TypeAndAccept(dialog, rooted(text));
                open.push_back(dialog->isVisible());
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        stack();
        EXPECT_EQ(m_picker.pickerTitles.join(QLatin1Char('|')).toStdString(), "DARKframes auswählen");
        EXPECT_EQ(m_picker.texts.join(QLatin1Char('|')).toStdString(), rooted(row.boxes).toStdString());
        // The dialog stayed open after each text but a last one that found everything.
        std::vector<bool> expectedOpen(row.typed.size(), true);
        if (*row.stacked)
            expectedOpen.back() = false;
        EXPECT_EQ(open, expectedOpen);
        EXPECT_EQ(m_picker.proposed.join(QLatin1Char('|')).toStdString(), std::string(row.stacked));
    }
}

// A picker that answers files which are not there (a platform dialog, or
// files gone meanwhile): they are named, and the picker opens again.
TEST_F(StackPickerTest, FilesAnsweredThatAreNotThereAreNamedAndThePickerOpensAgain)
{
    m_picker.ownDialog = false;
    const QString f1 = m_root.filePath(QStringLiteral("a/f1.png"));
    const QString f2 = m_root.filePath(QStringLiteral("a/f2.png"));
    const QString gone = m_root.filePath(QStringLiteral("a/gone.png"));
    const QString folder = m_root.filePath(QStringLiteral("b"));
    const QString askedAgain = QStringLiteral("Diese Dateien wurden nicht gefunden:\n") + gone + QLatin1Char('\n')
                               + folder + QStringLiteral("\n\nBitte wählen Sie erneut.");

    m_picker.answers = {{f1, gone, folder}, {f2, f1}};
    stack();
    EXPECT_EQ(m_picker.texts.join(QLatin1Char('|')).toStdString(), askedAgain.toStdString());
    EXPECT_EQ(m_picker.pickerTitles.join(QLatin1Char('|')).toStdString(), "DARKframes auswählen|DARKframes auswählen");
    EXPECT_EQ(m_picker.proposed.join(QLatin1Char('|')).toStdString(), "f1_plus_1_Masterdark");

    // Cancelled after the box: nothing is stacked.
    m_picker.answers = {{f1, gone, folder}};
    stack();
    EXPECT_EQ(m_picker.texts.join(QLatin1Char('|')).toStdString(), askedAgain.toStdString());
    EXPECT_EQ(m_picker.pickerTitles.size(), 2);
    EXPECT_TRUE(m_picker.proposed.isEmpty());
}
