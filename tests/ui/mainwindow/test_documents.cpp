#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "core/options.h"
#include "document/exposureseries.h"

#include <FreeImage.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>

namespace {

// Answers boxes by the text of the button to press, and the file dialogs
// with preset paths; records what was asked.
class DocumentHost : public ButtonPressingHost
{
public:
    QString GetSaveFileName(QWidget *, const QString &caption, const QString &suggested, const QString &,
                            QString *selectedFilter) override
    {
        captions << caption;
        suggestions << suggested;
        selectedFilters << (selectedFilter ? *selectedFilter : QStringLiteral("<none>"));
        return savePath;
    }
    QString GetOpenFileName(QWidget *, const QString &caption, const QString &, const QString &, QString *) override
    {
        captions << caption;
        return openPath;
    }

    QString savePath, openPath;
    QStringList captions, suggestions, selectedFilters;
};

class DocumentTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_docs);
        m_previewMode = COptions::getInstance()->m_bPreviewMode;
        m_ask = MP_UI_GetAskForSaveProjectMode();
        MP_UI_SetAskForSaveProjectMode(1); // as the program starts
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        COptions::getInstance()->m_bPreviewMode = m_previewMode;
        MP_UI_SetAskForSaveProjectMode(m_ask);
    }

    // A small photo loaded as the document.
    void loadPhoto(const QString &name = QStringLiteral("foto.png"))
    {
        QImage image(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                image.setPixel(x, y, qRgb(x * 255 / 320, y, 90));
        const QString path = m_home.path() + QLatin1Char('/') + name;
        ASSERT_TRUE(image.save(path));
        m_window->loadImage(path, true);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    }

    QString settingsFile() const { return userFolder() + QStringLiteral("lastsaveformat.ini"); }

    DocumentHost m_docs;
    bool m_previewMode = true;
    int m_ask = 0;
};

} // namespace

TEST_F(DocumentTest, ResultFormatIsPreselectedAndRemembered)
{
    build();
    loadPhoto();
    const QString out = m_home.path() + QStringLiteral("/ergebnis");
    // No settings file: JPEG; a file without the key: 8-bit TIFF.
    m_docs.savePath.clear();
    m_window->saveResultImage();
    QFile::remove(settingsFile());
    m_window->saveResultImage();
    { QSettings(settingsFile(), QSettings::IniFormat).setValue(QStringLiteral("other"), 1); }
    m_window->saveResultImage();
    EXPECT_EQ(m_docs.selectedFilters, (QStringList{QStringLiteral("Jpeg 8-Bit (*.jpg)"), QStringLiteral("Jpeg 8-Bit (*.jpg)"),
                                                   QStringLiteral("TIF 8-Bit (*.tif)")}));
    EXPECT_EQ(m_docs.captions.value(0), QStringLiteral("Ergebnisbild speichern"));

    struct SCase {
        const char *ending;
        int stored;
    };
    for (const SCase &c : {SCase{".TIFF", 2}, SCase{".tif32", 5}, SCase{".png", 7}, SCase{".jpg", 1}}) {
        m_docs.savePath = out + QLatin1String(c.ending);
        m_window->saveResultImage();
        EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("lastSavedFormat")).toInt(),
                  c.stored)
            << c.ending;
        EXPECT_TRUE(m_window->m_bLastSaveSucceeded) << c.ending;
    }
    // ".tif32" is written under ".tif"; the picture is the document's size.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral(".tif")));
    FIBITMAP *png = FreeImage_Load(FIF_PNG, QFile::encodeName(out + QStringLiteral(".png")).constData(), 0);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(int(FreeImage_GetWidth(png)), m_window->m_pExposureSeries->m_iWidth);
    EXPECT_EQ(int(FreeImage_GetHeight(png)), m_window->m_pExposureSeries->m_iHeight);
    EXPECT_EQ(FreeImage_GetImageType(png), FIT_RGB16);
    FreeImage_Unload(png);

    // A send-to save asks nothing and remembers neither format nor folder.
    QFile::remove(settingsFile());
    m_docs.captions.clear();
    m_window->saveResultImage(out + QStringLiteral(".tiff"), true);
    EXPECT_TRUE(m_docs.captions.isEmpty());
    EXPECT_TRUE(m_window->m_bLastSaveSucceeded);
    EXPECT_FALSE(QFile::exists(settingsFile()));
}

TEST_F(DocumentTest, FailedResultWriteKeepsTheOldFile)
{
    build();
    loadPhoto();
    const QString target = m_home.path() + QStringLiteral("/alt.png");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    unsigned short none[3] = {};
    // Nothing to write (0 x 0) and an unknown ending both fail without touching the file.
    EXPECT_FALSE(m_window->SaveImageFile(target, none, 100, true, 0, 0, QString(), nullptr));
    EXPECT_FALSE(m_window->SaveImageFile(m_home.path() + QStringLiteral("/x.abc"), none, 100, true, 1, 1, QString(),
                                         nullptr));
    EXPECT_FALSE(m_window->SaveImageFile(m_home.path() + QStringLiteral("/fehlt/x.png"), none, 100, true, 1, 1,
                                         QString(), nullptr));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("alt"));
    EXPECT_EQ(QDir(m_home.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".png.")).size(), 0);
}

TEST_F(DocumentTest, NewDocumentAsksToSaveUnsavedChanges)
{
    build();
    struct SCase {
        const char *press;
        bool result;
        bool documentStays;
    };
    for (const SCase &c : {SCase{"Abbrechen", false, true}, SCase{"Ja", false, true}, SCase{"Nein", true, false}}) {
        loadPhoto();
        m_window->m_pSaveProjectAct->setEnabled(true);
        m_docs.press = QLatin1String(c.press);
        m_docs.savePath.clear(); // "Ja" meets a cancelled save-as dialog
        m_docs.informative.clear();
        EXPECT_EQ(m_window->newProject(), c.result) << c.press;
        EXPECT_EQ(m_window->m_pExposureSeries != nullptr, c.documentStays) << c.press;
        EXPECT_EQ(m_docs.informative.value(0), QStringLiteral("Projekt nicht gespeichert. Speichern?"));
        m_docs.press = QStringLiteral("Nein");
        m_window->newProject();
    }
}

TEST_F(DocumentTest, SavedProjectOpensAgain)
{
    build();
    loadPhoto(QStringLiteral("abend.png"));
    m_docs.savePath = m_home.path() + QStringLiteral("/Mein.Projekt.TAVINORPROJECT");
    m_window->saveProjectAs();
    // The ending test is case-sensitive; the data folder takes the name up to the last dot.
    const QString saved = m_docs.savePath + QStringLiteral(".tavinorProject");
    EXPECT_EQ(m_window->m_strProjectPath, saved);
    EXPECT_TRUE(QFileInfo(m_home.path() + QStringLiteral("/Mein.Projekt.TAVINORPROJECT.tavinordata")).isDir());
    EXPECT_FALSE(m_window->m_pSaveProjectAct->isEnabled());
    EXPECT_EQ(QSettings(saved, QSettings::IniFormat).value(QStringLiteral("Version")).toInt(), 300);

    m_window->openProject(saved);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 1);
    EXPECT_EQ(m_window->m_pExposureSeries->m_iWidth, 333); // the loader's smallest size
    EXPECT_EQ(m_window->m_strProjectPath, saved);
    EXPECT_FALSE(m_window->m_pSaveProjectAct->isEnabled());
}

TEST_F(DocumentTest, DamagedOrForeignProjectsAreRefused)
{
    build();
    loadPhoto();
    const QString path = m_home.path() + QStringLiteral("/p.tavinorProject");
    m_docs.savePath = path;
    m_window->saveProjectAs();
    m_window->newProject();

    struct SCase {
        const char *key;
        int value;
        const char *text;
    };
    for (const SCase &c : {SCase{"Version", 301, "Projektdateien sind nicht kompatibel."},
                           SCase{"SaveMode", 12, "Projektdateien sind nicht kompatibel."},
                           SCase{"SaveMode", 99, "Projektdateien sind nicht kompatibel."}}) {
        {
            QSettings project(path, QSettings::IniFormat);
            project.setValue(QStringLiteral("Version"), 300);
            project.setValue(QStringLiteral("SaveMode"), 8);
            project.setValue(QLatin1String(c.key), c.value);
        }
        m_docs.texts.clear();
        m_window->openProject(path);
        EXPECT_EQ(m_docs.texts, QStringList{QLatin1String(c.text)}) << c.key << c.value;
        EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
        EXPECT_TRUE(m_window->m_strProjectPath.isEmpty());
    }

    ASSERT_TRUE(QDir(m_home.path() + QStringLiteral("/p.tavinordata")).removeRecursively());
    m_docs.texts.clear();
    m_window->openProject(path);
    EXPECT_EQ(m_docs.texts, QStringList{QStringLiteral("Projektdateien unvollständig.")});
    EXPECT_TRUE(m_window->m_strProjectPath.isEmpty());
}

// A project file cut short is refused with its message and opens nothing,
// wherever the cut falls; a whole file, also one of an earlier writer
// (without the key count), opens without a word.
TEST_F(DocumentTest, ProjectFileCutShortIsRefused)
{
    build();
    loadPhoto();
    const QString path = m_home.path() + QStringLiteral("/p.tavinorProject");
    m_docs.savePath = path;
    m_window->saveProjectAs();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // The pictures' section stays; the settings of the docks after it go.
    const qsizetype series = whole.indexOf("[ExposureSeries]");
    ASSERT_GE(series, 0);
    const qsizetype next = whole.indexOf("\n[", series) + 1;
    ASSERT_GT(next, 0) << "the docks' sections follow the pictures'";
    const qsizetype dock = whole.indexOf("[PostProcessingDock]");
    ASSERT_GT(dock, next);
    const qsizetype inKey = whole.indexOf('=', dock) + 2;
    // An earlier writer's file: the same without the count of keys.
    const QByteArray earlier =
        QString::fromUtf8(whole).remove(QRegularExpression(QStringLiteral("KeyCount=[0-9]+\n"))).toUtf8();

    struct SCase {
        const char *name;
        QByteArray bytes;
        bool endsEarly;
    };
    const SCase cases[] = {
        {"whole", whole, false},
        {"earlier writer", earlier, false},
        {"cut at a line end", whole.left(next), true},
        {"cut inside a key", whole.left(inKey), true},
        {"cut inside a section name", whole.left(next + 4), true},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        m_window->newProject();
        m_docs.texts.clear();
        m_window->openProject(path);
        EXPECT_EQ(m_docs.texts.join(QLatin1Char('|')).toStdString(), c.endsEarly ? "Projektdateien unvollständig." : "");
        if (c.endsEarly) {
            EXPECT_EQ(m_window->m_pExposureSeries, nullptr) << "nothing of a cut file is loaded";
            EXPECT_TRUE(m_window->m_strProjectPath.isEmpty());
            continue;
        }
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        EXPECT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 1);
        EXPECT_EQ(m_window->m_strProjectPath, path);
    }

    m_window->newProject();
    m_docs.texts.clear();
    m_window->openExampleProject(2);
    EXPECT_EQ(m_docs.texts.join(QLatin1Char('|')).toStdString(), "");
}

TEST_F(DocumentTest, StoredTimelineIsBoundedByThePointsPresent)
{
    build();
    loadPhoto();
    const QString path = m_home.path() + QStringLiteral("/t.tavinorProject");
    m_docs.savePath = path;
    m_window->saveProjectAs();
    const QString data = m_home.path() + QStringLiteral("/t.tavinordata/");
    for (int i : {0, 1, 3}) {
        QDir().mkpath(data + QStringLiteral("temp%1").arg(i));
        QFile file(data + QStringLiteral("temp%1/undo.dat").arg(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QSettings(data + QStringLiteral("timeline.ini"), QSettings::IniFormat).setValue(QStringLiteral("undolevel"), 1000);
    m_window->openProject(path);
    EXPECT_EQ(m_window->m_iUndoLevel, 1);
    EXPECT_TRUE(QFile::exists(userFolder() + QStringLiteral("temp1/undo.dat")));
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("temp3")));
}

TEST_F(DocumentTest, UndoPointsAreWrittenAndRestored)
{
    build();
    // A 100 x 50 result stands as the document.
    auto *series = new CExposureSeries;
    series->m_iWidth = series->m_iPreviewWidth = 100;
    series->m_iHeight = series->m_iPreviewHeight = 50;
    ASSERT_TRUE(series->CreateBuffer());
    for (int i = 0; i < 100 * 50 * 3; ++i)
        series->m_pusBuffer[i] = series->m_pusPreviewBuffer[i] = 60000;
    m_window->m_pExposureSeries = series;
    const int background = MP_UI_GetBackgroundColor();
    MP_UI_SetBackgroundColor(0x2E2E2E);
    m_window->m_pSaveProjectAct->setEnabled(true);

    m_window->setUndo();
    m_window->setUndo();
    EXPECT_EQ(m_window->m_iUndoLevel, 1);
    for (int level : {0, 1}) {
        const QString folder = userFolder() + QStringLiteral("temp%1/").arg(level);
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("undo.tavinorProject"))) << level;
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("datetime.ini"))) << level;
        EXPECT_EQ(QImage(folder + QStringLiteral("undo.png")).size(), QSize(266, 199)) << level;
        QFile data(folder + QStringLiteral("undo.dat"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        const QByteArray bytes = data.readAll();
        ASSERT_EQ(bytes.size(), 115200) << level;
        // The view background of the colour scheme (the styling sets it).
        EXPECT_EQ(uchar(bytes[0]) | (uchar(bytes[1]) << 8), (MP_UI_GetBackgroundColor() >> 16 & 0xff) << 8) << level;
    }
    EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled());
    EXPECT_TRUE(m_window->m_strProjectPath.isEmpty());

    m_window->m_pSaveProjectAct->setEnabled(false);
    m_window->getUndo();
    EXPECT_EQ(m_window->m_iUndoLevel, 0);
    EXPECT_FALSE(QFileInfo::exists(userFolder() + QStringLiteral("temp1")));
    EXPECT_TRUE(QFileInfo::exists(userFolder() + QStringLiteral("temp0/undo.tavinorProject")));
    EXPECT_FALSE(m_window->m_pSaveProjectAct->isEnabled());
    EXPECT_TRUE(m_window->m_pGetUndoAct->isEnabled());
    MP_UI_SetBackgroundColor(background);
}

TEST_F(DocumentTest, UndoPointReplacesAStaleFolder)
{
    build();
    loadPhoto();
    const QString stale = userFolder() + QStringLiteral("temp0/");
    QDir().mkpath(stale + QStringLiteral("undo.tavinordata"));
    QFile leftover(stale + QStringLiteral("undo.tavinordata/CMap0002.dat"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    m_window->setUndo();
    EXPECT_EQ(m_window->m_iUndoLevel, 0);
    EXPECT_FALSE(QFile::exists(stale + QStringLiteral("undo.tavinordata/CMap0002.dat")));
    EXPECT_TRUE(QFile::exists(stale + QStringLiteral("undo.tavinordata/CMap0000.dat")));
}

TEST_F(DocumentTest, ExampleDocumentsOpenAndAreNeverOverwritten)
{
    build();
    for (int number : {1, 2, 3}) {
        m_window->openExampleProject(number);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr) << number;
        EXPECT_EQ(m_window->m_pExposureSeries->GetNumExposures(), number == 2 ? 3 : 1) << number;
        EXPECT_TRUE(m_window->m_bExampleProject);
    }
    const QString file = HDRMainWindow::ExampleProjectPath(3);
    const QDateTime before = QFileInfo(file).lastModified();
    m_docs.texts.clear();
    m_window->saveProject();
    EXPECT_EQ(m_docs.texts, QStringList{QStringLiteral("Beispielprojekte können nicht überschrieben werden.")});
    EXPECT_EQ(QFileInfo(file).lastModified(), before);
    // An example never raises the save question.
    m_window->m_pSaveProjectAct->setEnabled(true);
    m_docs.texts.clear();
    EXPECT_TRUE(m_window->newProject());
    EXPECT_TRUE(m_docs.texts.isEmpty());
    EXPECT_FALSE(m_window->m_bExampleProject);
}
