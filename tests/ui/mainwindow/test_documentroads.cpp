// The roads a person takes through the real main window with a photograph
// open: the save question when another picture is loaded, a change of the
// style sheet, the batch window, saving with the crop dialog and a photograph
// given on the command line. On each road the document must survive until
// the person has decided about it.
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "core/iproject.h"
#include "core/options.h"
#include "noisytiff.h"
#include "stack/postprocessing.h"
#include "testdng.h"
#include "ui/batch/batchwindow.h"
#include "ui/editors/cropwindow.h"
#include "ui/mainwindow/exposuredock.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/previewlabel.h"
#include "ui/mainwindow/timelinedock.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/widgets/controls.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <array>
#include <functional>
#include <optional>

namespace {

const QString kSaveQuestion = QStringLiteral("Projekt nicht gespeichert. Speichern?");

// Answers boxes and file dialogs as a person would and writes down, in order,
// what appeared: "question", "box:<title>", "open", "save", and what the
// tests add themselves ("crop", "batch").
class RoadHost : public BoxAnsweringHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        const bool question = box.text() == kSaveQuestion || box.informativeText() == kSaveQuestion;
        if (!question) {
            events << QStringLiteral("box:") + box.windowTitle();
            windowShownAtBox << (g_pHDRMainWindow && g_pHDRMainWindow->isVisible());
            BoxAnsweringHost::ExecMessageBox(box);
            return;
        }
        events << QStringLiteral("question");
        if (onQuestion)
            onQuestion();
        if (questionKey == 0) {
            box.m_pNoButton->click();
            return;
        }
        // The key goes to the box while it runs, as a person's would.
        const int key = questionKey;
        QTimer::singleShot(0, &box, [&box, key] { QTest::keyClick(&box, Qt::Key(key)); });
        box.exec();
    }
    QString GetOpenFileName(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        events << QStringLiteral("open");
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString GetSaveFileName(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        events << QStringLiteral("save");
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }

    QStringList events;
    QList<bool> windowShownAtBox;
    QStringList openAnswers;
    QStringList saveAnswers;
    // The key pressed on the save question; 0 clicks "Nein".
    int questionKey = 0;
    std::function<void()> onQuestion;
};

// While it lives, runs `act` once on the first modal window named `name`
// (an object name), from the event loop that runs that window.
class ModalWatch
{
public:
    ModalWatch(const QString &name, std::function<void(QWidget *)> act)
    {
        m_Timer.setInterval(5);
        QObject::connect(&m_Timer, &QTimer::timeout, [this, name, act] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != name || !modal->isVisible())
                return;
            m_Timer.stop();
            act(modal);
        });
        m_Timer.start();
    }

private:
    QTimer m_Timer;
};

QPushButton *ButtonNamed(QWidget *window, const QString &text)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// In the crop dialog: the square preset, then "Speichern". A dialog that
// lacks either is closed, so that the test goes on and says so.
void AcceptSquareCrop(QWidget *dialog)
{
    auto *list = dialog->findChild<GUI::CComboBox *>();
    const int square = list ? list->findText(CCropWindow::sAspectItemText(CAspectRatio::ERatios(21))) : -1;
    QPushButton *save = ButtonNamed(dialog, QStringLiteral("Speichern"));
    if (square < 0 || !save) {
        ADD_FAILURE() << "no square preset or no \"Speichern\" in the crop dialog";
        dialog->close();
        return;
    }
    list->setCurrentIndex(square);
    save->click();
}

void CancelCrop(QWidget *dialog)
{
    if (QPushButton *cancel = ButtonNamed(dialog, QStringLiteral("Abbrechen")))
        cancel->click();
    else
        dialog->close();
}

QSize FileImageSize(const QString &path) { return QImageReader(path).size(); }

// What a person sees of the window's layout.
struct SLayout {
    QMap<QString, bool> docks;
    bool bPreview = false;
    bool bImageToolBar = false;
    bool operator==(const SLayout &o) const
    {
        return docks == o.docks && bPreview == o.bPreview && bImageToolBar == o.bImageToolBar;
    }
};

SLayout LayoutOf(HDRMainWindow *window)
{
    SLayout layout;
    for (QDockWidget *dock : window->findChildren<QDockWidget *>())
        if (!dock->objectName().isEmpty())
            layout.docks[dock->objectName()] = dock->isVisible();
    layout.bPreview = window->m_pImagePreview && window->m_pImagePreview->isVisible();
    layout.bImageToolBar = window->m_pImageToolBar && window->m_pImageToolBar->isVisible();
    return layout;
}

std::string Describe(const SLayout &layout)
{
    QStringList shown;
    for (auto it = layout.docks.begin(); it != layout.docks.end(); ++it)
        if (it.value())
            shown << it.key();
    return (shown.join(QLatin1Char(' ')) + QStringLiteral(" preview=%1 tools=%2").arg(layout.bPreview).arg(layout.bImageToolBar))
        .toStdString();
}

// The docks' settings as a project file would keep them.
QMap<QString, QVariant> DockSettingsOf(HDRMainWindow *window)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("docks.ini")), QSettings::IniFormat);
    const IProject *docks[] = {window->m_pExposureDockWidget, window->m_pHDROperatorDockWidget,
                               window->m_pPostProcessingDock, window->m_pPresetsDock};
    for (const IProject *dock : docks)
        dock->SaveProject(settings, folder.path());
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values[key] = settings.value(key);
    return values;
}

// The document's result as the person sees it: stack, preview and noise.
struct SResultView {
    CPostProcessing *pStack = nullptr;
    QImage preview;
    QString strSourceNoise;
    QString strResultNoise;
    float fResultNoise = 0.0f;
};

SResultView ResultViewOf(HDRMainWindow *window)
{
    SResultView view;
    view.pStack = window->m_pCurrentPostProcessing;
    view.preview = window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    view.strSourceNoise = panel->m_pDeNoiseSourceValueLabel->text();
    view.strResultNoise = panel->m_pDeNoiseResultValueLabel->text();
    view.fResultNoise = panel->m_fDeNoiseResultValue;
    return view;
}

// The picture that saving the result would write, with its size in front.
std::vector<unsigned short> ResultOf(HDRMainWindow *window)
{
    int width = 0;
    int height = 0;
    const unsigned short *buffer = window->GetActualResultBuffer(&width, &height);
    if (!buffer)
        return {};
    std::vector<unsigned short> picture{static_cast<unsigned short>(width), static_cast<unsigned short>(height)};
    picture.insert(picture.end(), buffer, buffer + size_t(width) * size_t(height) * 3);
    return picture;
}

class DocumentRoadsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_roads);
        COptions *options = COptions::getInstance();
        m_bRealTime = options->m_bRealTimeMode;
        m_bPreview = options->m_bPreviewMode;
        options->m_bRealTimeMode = true;
        // As the program starts: unsaved work is asked about.
        m_iAskForSave = MP_UI_GetAskForSaveProjectMode();
        MP_UI_SetAskForSaveProjectMode(1);
        m_strPhoto = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 640, 480, 5, 2400.0f);
        m_strSecond = NoisyTiff::write(m_home.path() + QStringLiteral("/second.tif"), 480, 360, 6, 1800.0f);
        ASSERT_FALSE(m_strPhoto.isEmpty());
        ASSERT_FALSE(m_strSecond.isEmpty());
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        COptions::getInstance()->m_bRealTimeMode = m_bRealTime;
        COptions::getInstance()->m_bPreviewMode = m_bPreview;
        MP_UI_SetAskForSaveProjectMode(m_iAskForSave);
    }

    // The window built and shown, with the photograph loaded (the automatic
    // noise reduction runs on it).
    void open(const QString &photo)
    {
        build();
        m_window->show();
        m_window->loadImage(photo, true);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    }
    QString masterPath() const
    {
        CExposureSeries *series = m_window->m_pExposureSeries;
        return series && series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
    }

    RoadHost m_roads;
    QString m_strPhoto;
    QString m_strSecond;
    bool m_bRealTime = true;
    bool m_bPreview = false;
    int m_iAskForSave = 0;
};

// The save question on loading another picture: the file is chosen first
// and the open document stays until the question is answered. Enter is the
// safe answer (save), Escape cancels and keeps the document; cancelling
// the file dialog changes nothing.
TEST_F(DocumentRoadsTest, LoadingAnotherPictureChoosesTheFileFirstAndEnterSaves)
{
    struct SCase {
        const char *name;
        int key;            // on the save question
        bool chooseFile;    // in the open dialog
        bool expectSaved;   // the project file was written
        bool expectSecond;  // the second picture is the document afterwards
    };
    const SCase cases[] = {
        {"Enter", Qt::Key_Return, true, true, true},
        {"Escape", Qt::Key_Escape, true, false, false},
        {"dialog cancelled", Qt::Key_Return, false, false, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        open(m_strPhoto);
        ASSERT_TRUE(m_window->m_pSaveProjectAct->isEnabled());
        CExposureSeries *first = m_window->m_pExposureSeries;
        const QString project = m_home.path() + QStringLiteral("/%1.tavinorProject").arg(QLatin1String(c.name));
        m_roads.events.clear();
        m_roads.openAnswers = c.chooseFile ? QStringList{m_strSecond} : QStringList{};
        m_roads.saveAnswers = {project};
        m_roads.questionKey = c.key;
        bool firstAliveAtQuestion = false;
        m_roads.onQuestion = [&] { firstAliveAtQuestion = m_window->m_pExposureSeries == first; };

        m_window->m_pLoadImageAct->trigger();

        if (c.chooseFile) {
            ASSERT_GE(m_roads.events.size(), 2);
            EXPECT_EQ(m_roads.events.mid(0, 2).join(QLatin1Char(' ')).toStdString(), "open question");
            EXPECT_TRUE(firstAliveAtQuestion);
        } else {
            EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "open");
        }
        EXPECT_EQ(QFileInfo::exists(project), c.expectSaved);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        EXPECT_EQ(masterPath(), QFileInfo(c.expectSecond ? m_strSecond : m_strPhoto).canonicalFilePath());
        if (!c.expectSecond) {
            EXPECT_EQ(m_window->m_pExposureSeries, first);
            EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled()) << "the document is still unsaved";
        }
        m_roads.onQuestion = nullptr;
        m_window->m_pSaveProjectAct->setEnabled(false);
        m_window.reset();
    }
}

// Files that name or look like a picture but do not decode: each is reported
// and the document stays, unasked (the save question comes only for a
// picture that is in memory).
TEST_F(DocumentRoadsTest, APictureThatDoesNotDecodeLeavesTheDocumentUnasked)
{
    const QString folder = m_home.path() + QLatin1Char('/');
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(qRgb(120, 140, 90));
    ASSERT_TRUE(photo.save(folder + QStringLiteral("whole.jpg"), "JPEG", 95));
    QFile whole(folder + QStringLiteral("whole.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray jpegBytes = whole.readAll();
    const QByteArray dng = TestDng::make(400, 300, [](int, int) { return std::array<quint16, 3>{20000, 30000, 25000}; });
    ASSERT_TRUE(write(folder + QStringLiteral("text.tif"), "Nur eine Notiz, kein Bild.\n"));
    ASSERT_TRUE(write(folder + QStringLiteral("half.jpg"), jpegBytes.left(jpegBytes.size() / 2)));
    ASSERT_TRUE(write(folder + QStringLiteral("empty.png"), QByteArray()));
    ASSERT_TRUE(write(folder + QStringLiteral("truncated.dng"), dng.left(dng.size() / 2)));

    open(m_strPhoto);
    CExposureSeries *document = m_window->m_pExposureSeries;
    const QString title = m_window->windowTitle();
    ContinuingServices progress;
    for (const char *name : {"text.tif", "half.jpg", "empty.png", "truncated.dng"}) {
        SCOPED_TRACE(name);
        m_roads.events.clear();
        progress.errorLogs.clear();
        m_roads.openAnswers = {folder + QLatin1String(name)};
        {
            CapturedOutput quiet;
            m_window->m_pLoadImageAct->trigger();
        }
        EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "open");
        ASSERT_EQ(progress.errorLogs.size(), 1);
        EXPECT_TRUE(progress.errorLogs.first().contains(QLatin1String(name))) << progress.errorLogs.first().toStdString();
        EXPECT_EQ(m_window->m_pExposureSeries, document);
        EXPECT_EQ(masterPath(), QFileInfo(m_strPhoto).canonicalFilePath());
        EXPECT_EQ(m_window->windowTitle(), title);
        EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled()) << "the document is still unsaved";
    }
}

// "Projekt öffnen...": the project is chosen and read before the save
// question. A cancelled dialog, a project that cannot be read and
// "Abbrechen" keep the document; after "Nein" the project replaces it.
TEST_F(DocumentRoadsTest, OpeningAProjectChoosesAndReadsItBeforeTheQuestion)
{
    const QString project = m_home.path() + QStringLiteral("/second.tavinorProject");
    const QString newer = m_home.path() + QStringLiteral("/newer.tavinorProject");
    open(m_strSecond);
    ASSERT_TRUE(HDRMainWindow::WriteProjectFile(project, 8, true, false));
    ASSERT_TRUE(HDRMainWindow::WriteProjectFile(newer, 8, true, false));
    QSettings(newer, QSettings::IniFormat).setValue(QStringLiteral("Version"), 301);
    m_window.reset();

    open(m_strPhoto);
    CExposureSeries *document = m_window->m_pExposureSeries;
    struct SCase {
        const char *name;
        QString answer; // in the open dialog
        int key;        // on the save question; 0 presses "Nein"
        std::string events;
        bool expectProject;
    };
    const SCase cases[] = {
        {"dialog cancelled", QString(), 0, "open", false},
        {"newer version", newer, 0, "open box:Warnung", false},
        {"Escape", project, Qt::Key_Escape, "open question", false},
        {"Nein", project, 0, "open question", true},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        m_roads.events.clear();
        m_roads.openAnswers = {c.answer};
        m_roads.questionKey = c.key;
        {
            CapturedOutput quiet;
            m_window->m_pOpenProjectAct->trigger();
        }
        EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), c.events);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        if (c.expectProject) {
            EXPECT_EQ(m_window->m_strProjectPath, project);
            EXPECT_EQ(masterPath(), QFileInfo(m_strSecond).canonicalFilePath());
        } else {
            EXPECT_EQ(m_window->m_pExposureSeries, document);
            EXPECT_EQ(masterPath(), QFileInfo(m_strPhoto).canonicalFilePath());
            EXPECT_TRUE(m_window->m_strProjectPath.isEmpty());
            EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled()) << "the document is still unsaved";
        }
    }
}

// A project whose pictures cannot be read is refused before the save
// question: the error is shown and the changed document stays with its
// project path, its changed mark, its undo point and its docks. Once the
// pictures are whole again the project asks and loads as before.
TEST_F(DocumentRoadsTest, AProjectWithDamagedPicturesLeavesTheDocumentUnasked)
{
    const QString project = m_home.path() + QStringLiteral("/second.tavinorProject");
    const QString picture = m_home.path() + QStringLiteral("/second.tavinordata/CMap0000.dat");
    const QString map = m_home.path() + QStringLiteral("/second.tavinordata/MWMap0000.dat");
    open(m_strSecond);
    const int compression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetBufferCompressionMode(1); // the pictures are zlib streams
    ASSERT_TRUE(HDRMainWindow::WriteProjectFile(project, 8, true, false));
    MP_UI_SetBufferCompressionMode(compression);
    m_window.reset();
    auto bytesOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const QByteArray pictureBytes = bytesOf(picture);
    const QByteArray mapBytes = bytesOf(map);
    ASSERT_GT(pictureBytes.size(), 1000);
    ASSERT_FALSE(mapBytes.isEmpty());

    // The photograph saved as a project of its own, with an undo point, then changed.
    const QString own = m_home.path() + QStringLiteral("/own.tavinorProject");
    open(m_strPhoto);
    m_roads.saveAnswers = {own};
    {
        CapturedOutput quiet;
        m_window->m_pSaveProjectAsAct->trigger();
        m_window->m_pSetUndoAct->trigger();
    }
    ASSERT_EQ(m_window->m_strProjectPath, own);
    ASSERT_EQ(m_window->m_iUndoLevel, 0);
    m_window->m_pSaveProjectAct->setEnabled(true);
    CExposureSeries *document = m_window->m_pExposureSeries;
    const QString title = m_window->windowTitle();
    const SLayout layout = LayoutOf(m_window.get());
    const int entries = m_window->m_pTimelineDock->GetEntryAmount();
    ASSERT_EQ(entries, 1);

    struct SCase {
        const char *name;
        QString file;
        QByteArray bytes; // null: the file is missing
    };
    QByteArray afterLength = pictureBytes.left(4);
    afterLength.append(QByteArray(pictureBytes.size() - 4, '\x5a'));
    const SCase cases[] = {
        {"picture cut to 1000 bytes", picture, pictureBytes.left(1000)},
        {"picture missing", picture, QByteArray()},
        {"picture of garbage", picture, QByteArray(pictureBytes.size(), '\x3c')},
        {"garbage after the picture's length", picture, afterLength},
        {"correction map cut short", map, mapBytes.left(mapBytes.size() / 2)},
    };
    ContinuingServices progress;
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(c.file);
        if (!c.bytes.isNull())
            write(c.file, c.bytes);
        m_roads.events.clear();
        progress.errorLogs.clear();
        m_roads.openAnswers = {project};
        {
            CapturedOutput quiet;
            m_window->m_pOpenProjectAct->trigger();
        }
        EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "open") << "asked about a project that cannot come";
        ASSERT_EQ(progress.errorLogs.size(), 1);
        EXPECT_TRUE(progress.errorLogs.first().contains(QLatin1String("Projekt could not be loaded")))
            << progress.errorLogs.first().toStdString();
        EXPECT_EQ(m_window->m_pExposureSeries, document);
        EXPECT_EQ(masterPath().toStdString(), QFileInfo(m_strPhoto).canonicalFilePath().toStdString());
        EXPECT_EQ(m_window->m_strProjectPath.toStdString(), own.toStdString());
        EXPECT_EQ(m_window->windowTitle().toStdString(), title.toStdString());
        EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled()) << "the document is still unsaved";
        EXPECT_EQ(m_window->m_iUndoLevel, 0);
        EXPECT_EQ(m_window->m_pTimelineDock->GetEntryAmount(), entries);
        EXPECT_TRUE(LayoutOf(m_window.get()) == layout) << Describe(LayoutOf(m_window.get()));
        write(picture, pictureBytes);
        write(map, mapBytes);
    }

    {
        SCOPED_TRACE("project file cut before its pictures");
        const QByteArray whole = bytesOf(project);
        const qsizetype pictures = whole.indexOf("[ExposureSeries]");
        ASSERT_GT(pictures, 0);
        write(project, whole.left(pictures));
        m_roads.events.clear();
        m_roads.openAnswers = {project};
        {
            CapturedOutput quiet;
            m_window->m_pOpenProjectAct->trigger();
        }
        EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "open box:Warnung");
        EXPECT_EQ(m_window->m_pExposureSeries, document);
        EXPECT_EQ(m_window->m_strProjectPath.toStdString(), own.toStdString());
        EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled()) << "the document is still unsaved";
        EXPECT_EQ(m_window->m_pTimelineDock->GetEntryAmount(), entries);
        write(project, whole);
    }

    m_roads.events.clear();
    progress.errorLogs.clear();
    m_roads.openAnswers = {project};
    {
        CapturedOutput quiet;
        m_window->m_pOpenProjectAct->trigger();
    }
    EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "open question");
    EXPECT_TRUE(progress.errorLogs.isEmpty()) << progress.errorLogs.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_window->m_strProjectPath.toStdString(), project.toStdString());
    EXPECT_EQ(masterPath().toStdString(), QFileInfo(m_strSecond).canonicalFilePath().toStdString());
    EXPECT_FALSE(m_window->m_pSaveProjectAct->isEnabled());
}

// A project file cut short is refused before the save question, wherever
// the cut falls: the changed document stays with its project path, its
// changed mark, its undo point, its docks and its settings. The whole file
// still asks and loads.
TEST_F(DocumentRoadsTest, AProjectFileCutShortLeavesTheDocumentUnasked)
{
    // A project of two pictures, so that a cut can fall between them.
    const QString project = m_home.path() + QStringLiteral("/pair.tavinorProject");
    const QString third = NoisyTiff::write(m_home.path() + QStringLiteral("/third.tif"), 480, 360, 7, 1800.0f);
    ASSERT_FALSE(third.isEmpty());
    open(m_strSecond);
    m_window->loadImage(third, false);
    ASSERT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 2);
    ASSERT_TRUE(HDRMainWindow::WriteProjectFile(project, 8, true, false));
    m_window.reset();
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    auto write = [&file](const QByteArray &bytes) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
    };
    const qsizetype header = whole.indexOf("SaveMode=");
    const qsizetype secondPicture = whole.indexOf("[Exposure0001]");
    const qsizetype settings = whole.indexOf("[PostProcessingDock]");
    ASSERT_GT(header, 0);
    ASSERT_GT(secondPicture, header);
    ASSERT_GT(settings, secondPicture);
    const qsizetype settingsLine = whole.indexOf('\n', settings) + 1;

    // The photograph saved as a project of its own, with an undo point, then changed.
    const QString own = m_home.path() + QStringLiteral("/own.tavinorProject");
    open(m_strPhoto);
    m_roads.saveAnswers = {own};
    {
        CapturedOutput quiet;
        m_window->m_pSaveProjectAsAct->trigger();
        m_window->m_pSetUndoAct->trigger();
    }
    ASSERT_EQ(m_window->m_strProjectPath, own);
    m_window->m_pSaveProjectAct->setEnabled(true);
    m_window->updateWindowTitle();
    CExposureSeries *document = m_window->m_pExposureSeries;
    const QString title = m_window->windowTitle();
    ASSERT_TRUE(title.contains(QLatin1Char('*') + own)) << title.toStdString();
    const SLayout layout = LayoutOf(m_window.get());
    const QMap<QString, QVariant> docks = DockSettingsOf(m_window.get());
    ASSERT_FALSE(docks.isEmpty());
    ASSERT_EQ(m_window->m_pTimelineDock->GetEntryAmount(), 1);

    struct SCase {
        const char *name;
        qsizetype length;
    };
    const SCase cases[] = {
        {"inside the header, in a number", header + 9},
        {"between the pictures", secondPicture},
        {"inside the settings, at a line end", settingsLine},
        {"inside the settings, in a key", settingsLine + 5},
        {"one byte before the end", whole.size() - 1},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        write(whole.left(c.length));
        m_roads.events.clear();
        m_roads.texts.clear();
        m_roads.openAnswers = {project};
        {
            CapturedOutput quiet;
            m_window->m_pOpenProjectAct->trigger();
        }
        EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "open box:Warnung");
        EXPECT_EQ(m_roads.texts.join(QLatin1Char('|')).toStdString(), "Projektdateien unvollständig.");
        EXPECT_EQ(m_window->m_pExposureSeries, document);
        EXPECT_EQ(masterPath().toStdString(), QFileInfo(m_strPhoto).canonicalFilePath().toStdString());
        EXPECT_EQ(m_window->m_strProjectPath.toStdString(), own.toStdString());
        EXPECT_EQ(m_window->windowTitle().toStdString(), title.toStdString());
        EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled()) << "the document is still unsaved";
        EXPECT_EQ(m_window->m_iUndoLevel, 0);
        EXPECT_EQ(m_window->m_pTimelineDock->GetEntryAmount(), 1);
        EXPECT_TRUE(LayoutOf(m_window.get()) == layout) << Describe(LayoutOf(m_window.get()));
        EXPECT_TRUE(DockSettingsOf(m_window.get()) == docks) << "the docks' settings changed";
    }

    write(whole);
    m_roads.events.clear();
    m_roads.texts.clear();
    m_roads.openAnswers = {project};
    {
        CapturedOutput quiet;
        m_window->m_pOpenProjectAct->trigger();
    }
    EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "open question");
    EXPECT_TRUE(m_roads.texts.isEmpty()) << m_roads.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_window->m_strProjectPath.toStdString(), project.toStdString());
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 2);
    EXPECT_FALSE(m_window->m_pSaveProjectAct->isEnabled());
}

// With "Fenster immer anzeigen" the RAW development options come before
// another picture replaces the document: Escape there keeps it, unasked;
// confirmed, the save question follows and the RAW picture loads.
TEST_F(DocumentRoadsTest, CancellingTheRawDevelopmentOptionsKeepsTheDocument)
{
    const QString raw = m_home.path() + QStringLiteral("/shot.dng");
    ASSERT_TRUE(TestDng::write(raw, 400, 300, [](int x, int y) {
        return std::array<quint16, 3>{quint16(x * 100), quint16(y * 150), 20000};
    }));
    open(m_strPhoto);
    CExposureSeries *document = m_window->m_pExposureSeries;
    HDRRAWDevelopmentWindow *development = m_window->m_pRAWDevelopmentWindow;
    const int rawDevelopmentOnLoad = MP_UI_GetRawDevOnLoadMode();
    MP_UI_SetRawDevOnLoadMode(1);
    development->m_pShowAgainCheckBox->setChecked(true);

    m_roads.events.clear();
    m_roads.openAnswers = {raw};
    {
        const ModalWatch watch(QStringLiteral("raw_development_window"), [this](QWidget *dialog) {
            m_roads.events << QStringLiteral("development");
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        CapturedOutput quiet;
        m_window->m_pLoadImageAct->trigger();
    }
    EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "open development");
    EXPECT_EQ(m_window->m_pExposureSeries, document);
    EXPECT_EQ(masterPath(), QFileInfo(m_strPhoto).canonicalFilePath());
    EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled());

    m_roads.events.clear();
    m_roads.openAnswers = {raw};
    {
        const ModalWatch watch(QStringLiteral("raw_development_window"), [this, development](QWidget *) {
            m_roads.events << QStringLiteral("development");
            development->m_pConfirmButton->click();
        });
        CapturedOutput quiet;
        m_window->m_pLoadImageAct->trigger();
    }
    MP_UI_SetRawDevOnLoadMode(rawDevelopmentOnLoad);
    EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "open development question");
    EXPECT_EQ(masterPath(), QFileInfo(raw).canonicalFilePath());
}

// A new style restyles the window and nothing else: the operator stack the
// automatic noise reduction chose, the processed preview and the measured
// noise stay.
TEST_F(DocumentRoadsTest, StyleChangeKeepsStackPreviewAndNoise)
{
    open(m_strPhoto);
    const SResultView before = ResultViewOf(m_window.get());
    ASSERT_NE(before.pStack, nullptr);
    ASSERT_FALSE(before.preview.isNull());
    ASSERT_NE(before.strSourceNoise, before.strResultNoise) << "the reduction left noise to measure";

    for (QAction *style : {m_window->m_pStyleSheet1Act, m_window->m_pStyleSheet4Act, m_window->m_pFontSize3Act}) {
        SCOPED_TRACE(style->text().toStdString());
        style->trigger();
        const SResultView after = ResultViewOf(m_window.get());
        EXPECT_EQ(after.pStack, before.pStack);
        EXPECT_EQ(m_window->m_pPostProcessingDock->CurrentPostProcessing(), before.pStack);
        EXPECT_TRUE(after.preview == before.preview) << "the preview shows another picture";
        EXPECT_EQ(after.strSourceNoise, before.strSourceNoise);
        EXPECT_EQ(after.strResultNoise, before.strResultNoise);
        EXPECT_EQ(after.fResultNoise, before.fResultNoise);
    }
}

// The batch window (image browser and batch processing) asks about the
// unsaved document first and, left without choosing anything, gives the
// window back as it was: docks, preview, document and its preview mode.
// "Fenster zurücksetzen" and "Startseite" keep the stage docks of the
// start page hidden.
TEST_F(DocumentRoadsTest, LeavingTheBatchWindowRestoresTheWindow)
{
    open(m_strPhoto);
    HDRMainWindow *window = m_window.get();
    const SLayout before = LayoutOf(window);
    ASSERT_TRUE(before.bPreview);
    CExposureSeries *document = window->m_pExposureSeries;
    CPostProcessing *stack = window->m_pCurrentPostProcessing;
    const bool previewMode = COptions::getInstance()->m_bPreviewMode;
    const QImage preview = ResultViewOf(window).preview;
    const std::vector<unsigned short> result = ResultOf(window);
    ASSERT_FALSE(result.empty());

    for (QAction *action : {window->m_pExposureSeriesBrowseAct, window->m_pBatchProcessingAct}) {
        SCOPED_TRACE(action->text().toStdString());
        m_roads.events.clear();
        // Batch processing first runs the RAW development options.
        std::optional<ModalWatch> development;
        if (action == window->m_pBatchProcessingAct)
            development.emplace(QStringLiteral("raw_development_window"), [this](QWidget *dialog) {
                m_roads.events << QStringLiteral("development");
                dialog->close();
            });
        const ModalWatch batch(QStringLiteral("batch_window"), [this](QWidget *dialog) {
            m_roads.events << QStringLiteral("batch");
            // The window's previews compute in the shared result buffer.
            std::vector<unsigned short> other(64 * 48 * 3, 20000);
            CPostProcessing::InitBuffer(other.data(), QSize(64, 48), QSize(64, 48), false);
            dialog->close();
        });
        action->trigger();
        ASSERT_FALSE(window->m_pBatchWindow->isVisible());
        ASSERT_EQ(m_roads.events.value(0).toStdString(), "question");
        EXPECT_TRUE(m_roads.events.contains(QStringLiteral("batch")));
        EXPECT_EQ(m_roads.events.contains(QStringLiteral("development")), action == window->m_pBatchProcessingAct);
        EXPECT_EQ(window->m_pExposureSeries, document);
        EXPECT_EQ(window->m_pCurrentPostProcessing, stack);
        EXPECT_EQ(COptions::getInstance()->m_bPreviewMode, previewMode);
        const SLayout after = LayoutOf(window);
        EXPECT_TRUE(after == before) << Describe(before) << "\n" << Describe(after);
        EXPECT_TRUE(ResultViewOf(window).preview == preview);
        EXPECT_TRUE(ResultOf(window) == result) << "saving would write another picture";
        EXPECT_TRUE(window->m_pSaveProjectAct->isEnabled()) << "answered \"Nein\": still unsaved";
    }

    // "Abbrechen" on the question keeps the batch window closed.
    m_roads.events.clear();
    m_roads.questionKey = Qt::Key_Escape;
    window->m_pExposureSeriesBrowseAct->trigger();
    EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "question");
    EXPECT_EQ(window->m_pExposureSeries, document);

    // A picture handed over by the window replaces the document; the
    // question was answered before the window opened.
    m_roads.events.clear();
    m_roads.questionKey = 0;
    {
        const ModalWatch browser(QStringLiteral("batch_window"), [this](QWidget *dialog) {
            static_cast<HDRBatchWindow *>(dialog)->m_lstFilesToOpen = {m_strSecond};
            dialog->close();
        });
        window->m_pExposureSeriesBrowseAct->trigger();
    }
    EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "question");
    EXPECT_EQ(masterPath(), QFileInfo(m_strSecond).canonicalFilePath());

    // The start page after the document: no stage dock beside it, also
    // after "Fenster zurücksetzen".
    window->m_pNewProjectAct->trigger();
    ASSERT_EQ(window->m_pExposureSeries, nullptr);
    for (QAction *action : {static_cast<QAction *>(nullptr), window->m_pRestoreDefaultWindowStateAct}) {
        if (action)
            action->trigger();
        const SLayout start = LayoutOf(window);
        EXPECT_TRUE(start.docks.value(QStringLiteral("m_pInfoDockWidgetStart"))) << Describe(start);
        for (const char *stage :
             {"m_pExposureSeriesDock", "m_pHDROperatorDock", "m_pPresetsDockWidget", "m_pPostProcessingDockWidget"})
            EXPECT_FALSE(start.docks.value(QLatin1String(stage))) << stage;
    }
}

// Saving a result from the post-processing stage shows the crop dialog
// before the file dialog while "Beim Speichern CropWindow anzeigen" is on;
// an accepted crop reaches the saved file, a cancelled one saves nothing.
TEST_F(DocumentRoadsTest, SavingShowsTheCropDialogBeforeTheFileDialog)
{
    struct SCase {
        const char *name;
        bool setting;
        bool accept;           // the crop dialog
        std::string events;    // in order
        int expectedWidth;     // 0: no file; -1: square, narrower than the picture
    };
    const SCase cases[] = {
        {"crop accepted", true, true, "crop save", -1},
        {"crop cancelled", true, false, "crop", 0},
        {"setting off", false, true, "save", 640},
    };
    open(m_strPhoto);
    HDRMainWindow *window = m_window.get();
    ASSERT_TRUE(window->m_pPostProcessingDockWidget->Widget()->isVisible());
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        window->m_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(c.setting);
        const QString output = m_home.path() + QStringLiteral("/%1.png").arg(QLatin1String(c.name));
        m_roads.events.clear();
        m_roads.saveAnswers = {output};
        const ModalWatch crop(QStringLiteral("crop_window"), [&, accept = c.accept](QWidget *dialog) {
            m_roads.events << QStringLiteral("crop");
            if (accept)
                AcceptSquareCrop(dialog);
            else
                CancelCrop(dialog);
        });
        window->m_pSaveResultImageAct->trigger();
        EXPECT_EQ(m_roads.events.filter(QRegularExpression(QStringLiteral("^(crop|save)$"))).join(QLatin1Char(' ')).toStdString(),
                  c.events);
        const QSize saved = FileImageSize(output);
        if (c.expectedWidth == 0) {
            EXPECT_FALSE(QFileInfo::exists(output));
        } else if (c.expectedWidth < 0) {
            EXPECT_EQ(saved.width(), saved.height());
            EXPECT_GT(saved.width(), 100);
            EXPECT_LT(saved.width(), 640);
        } else {
            EXPECT_EQ(saved, QSize(640, 480));
        }
    }
}

// A photograph named on the command line is loaded once the main window is
// on the screen: the automatic noise reduction's box comes over the window,
// not over the splash screen.
TEST_F(DocumentRoadsTest, StartPhotographLoadsAfterTheWindowIsShown)
{
    build(m_strPhoto);
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr) << "loaded while the window was hidden";
    m_window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(true);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->m_pExposureSeries != nullptr; }, 30000));
    EXPECT_EQ(masterPath(), QFileInfo(m_strPhoto).canonicalFilePath());
    ASSERT_EQ(m_roads.events.filter(QStringLiteral("box:")).size(), 1) << m_roads.events.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(m_roads.windowShownAtBox.value(0));
    EXPECT_TRUE(m_window->m_pPostProcessingDockWidget->Widget()->isVisible());
}

// One session of a person in one run of the window: the photograph from the
// command line, another picture, a new style, the image browser, saving with
// a crop, and quitting. The document survives every road until the person
// decides about it.
TEST_F(DocumentRoadsTest, OneSessionKeepsTheDocumentOnEveryRoad)
{
    // The photograph from the command line; the automatic reduction's box
    // comes over the shown window and is answered.
    build(m_strPhoto);
    HDRMainWindow *window = m_window.get();
    window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(true);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->m_pExposureSeries != nullptr; }, 30000));
    ASSERT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "box:Entrauschen erfolgreich");
    EXPECT_TRUE(m_roads.windowShownAtBox.value(0));

    // Another picture: the file first, then Enter on the save question
    // saves the first document, which lives until then.
    CExposureSeries *first = window->m_pExposureSeries;
    const QString project = m_home.path() + QStringLiteral("/first.tavinorProject");
    m_roads.events.clear();
    m_roads.openAnswers = {m_strSecond};
    m_roads.saveAnswers = {project};
    m_roads.questionKey = Qt::Key_Return;
    bool firstAlive = false;
    m_roads.onQuestion = [&] { firstAlive = window->m_pExposureSeries == first; };
    window->m_pLoadImageAct->trigger();
    m_roads.onQuestion = nullptr;
    EXPECT_TRUE(firstAlive);
    EXPECT_EQ(m_roads.events.mid(0, 3).join(QLatin1Char(' ')).toStdString(), "open question save");
    EXPECT_TRUE(QFileInfo::exists(project));
    EXPECT_EQ(masterPath(), QFileInfo(m_strSecond).canonicalFilePath());
    ASSERT_TRUE(window->m_pSaveProjectAct->isEnabled()) << "the second picture is unsaved work";

    // A new style: stack, preview and noise stay.
    const SResultView reduced = ResultViewOf(window);
    ASSERT_NE(reduced.pStack, nullptr);
    window->m_pStyleSheet5Act->trigger();
    const SResultView restyled = ResultViewOf(window);
    EXPECT_EQ(restyled.pStack, reduced.pStack);
    EXPECT_TRUE(restyled.preview == reduced.preview);
    EXPECT_EQ(restyled.strResultNoise, reduced.strResultNoise);
    EXPECT_EQ(restyled.fResultNoise, reduced.fResultNoise);

    // The image browser, opened after "Nein" on the question and closed:
    // docks and document as before.
    CExposureSeries *second = window->m_pExposureSeries;
    const SLayout layout = LayoutOf(window);
    m_roads.events.clear();
    m_roads.questionKey = 0;
    {
        const ModalWatch browser(QStringLiteral("batch_window"), [this](QWidget *dialog) {
            m_roads.events << QStringLiteral("batch");
            dialog->close();
        });
        window->m_pExposureSeriesBrowseAct->trigger();
    }
    EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "question batch");
    EXPECT_EQ(window->m_pExposureSeries, second);
    EXPECT_EQ(window->m_pCurrentPostProcessing, reduced.pStack);
    const SLayout afterBrowser = LayoutOf(window);
    EXPECT_TRUE(afterBrowser == layout) << Describe(layout) << "\n" << Describe(afterBrowser);

    // Saving the result: the crop dialog first, a square accepted; the
    // saved file has the cropped size.
    const QString output = m_home.path() + QStringLiteral("/result.png");
    m_roads.events.clear();
    m_roads.saveAnswers = {output};
    {
        const ModalWatch crop(QStringLiteral("crop_window"), [this](QWidget *dialog) {
            m_roads.events << QStringLiteral("crop");
            AcceptSquareCrop(dialog);
        });
        window->m_pSaveResultImageAct->trigger();
    }
    EXPECT_EQ(m_roads.events.filter(QRegularExpression(QStringLiteral("^(crop|save)$"))).join(QLatin1Char(' ')).toStdString(),
              "crop save");
    const QSize saved = FileImageSize(output);
    EXPECT_EQ(saved.width(), saved.height());
    EXPECT_GT(saved.width(), 100);
    EXPECT_LT(saved.width(), 480);

    // Quitting asks about the unsaved document once more; "Nein" closes.
    m_roads.events.clear();
    window->m_pExitAct->trigger();
    EXPECT_EQ(m_roads.events.join(QLatin1Char(' ')).toStdString(), "question");
    EXPECT_FALSE(window->isVisible());
}

} // namespace
