// The main window's history entries, user texture commands and the curve,
// image and texture database dialogs, with dialogs and boxes answered by a
// fake host.
#include "mainwindowfixture.h"

#include "core/hdrprogresswindow.h"
#include "core/progressservices.h"
#include "document/historystore.h"
#include "document/texturefiles.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/controls.h"

#include "MP_calc.h"
#include "MP_runtime.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>

namespace {

class QuietServices : public NullProgressServices
{
public:
    QuietServices() { ProgressServices::set(this); }
    ~QuietServices() override { ProgressServices::set(nullptr); }
    int progressBarSetting() const override { return eProgressAlways; }
    void waitingForContinue(HDRProgressWindow &window) override { window.ContinueButton()->click(); }
};

// Answers file dialogs with `pick` and boxes with the button named `button`
// (the box's no button when none matches); records captions and folders.
class DialogHost : public BoxAnsweringHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        texts << box.text();
        for (QAbstractButton *b : box.buttons())
            if (b->text() == button) {
                b->click();
                return;
            }
        box.m_pNoButton->click();
    }
    QString record(const QString &caption, const QString &directory)
    {
        captions << caption;
        folders << directory;
        return pick.value(0);
    }
    QString GetOpenFileName(QWidget *, const QString &caption, const QString &directory, const QString &,
                            QString *) override
    {
        return record(caption, directory);
    }
    QString GetSaveFileName(QWidget *, const QString &caption, const QString &directory, const QString &,
                            QString *) override
    {
        return record(caption, directory);
    }
    QStringList GetOpenFileNames(QWidget *, const QString &caption, const QString &directory, const QString &,
                                 QString *) override
    {
        record(caption, directory);
        return pick;
    }
    QString button;
    QStringList pick, captions, folders;
};

class HistoryTexturesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_dialogs);
        build();
    }
    void TearDown() override
    {
        MP_UI_FreeTexturesData();
        MainWindowTest::TearDown();
    }
    QString picture(const QString &name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(qRgb(90, 120, 200));
        const QString path = m_home.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QString remembered() const
    {
        return QSettings(userFolder() + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat)
            .value(QStringLiteral("lastDialogPath"))
            .toString();
    }
    void setFixedFolder(HDROptionsWindow::EPaths kind, const QString &folder)
    {
        m_window->m_pOptionsWindow->m_pPathLineEdits[kind]->setText(folder);
    }

    DialogHost m_dialogs;
    QuietServices m_services;
};

TEST_F(HistoryTexturesTest, LoadedImagesMakeOneEntryWithThumbnail)
{
    const QString path = picture(QStringLiteral("a.png"), 400, 250);
    m_window->loadImage(path, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    const QString entry = m_window->GetHistoryPath() + QStringLiteral("hist_000000001.ini");
    ASSERT_TRUE(m_window->IsHistoryEntryValid(1));
    EXPECT_FALSE(m_window->IsHistoryEntryProject(entry));
    EXPECT_EQ(m_window->GetHistoryEntryFilePaths(entry), QStringList{path});
    EXPECT_EQ(m_window->GetHistoryEntryWidth(entry), 400);
    int tw = 0, th = 0;
    CHistoryStore::ThumbnailSize(400, 250, &tw, &th);
    const QImage thumbnail(m_window->GetHistoryPath() + QStringLiteral("image_000000001.png"));
    EXPECT_EQ(thumbnail.size(), QSize(tw, th));

    // The same picture again: one entry remains, the newer.
    m_window->loadImage(path, true);
    QStringList projects, images;
    m_window->CreateHistoryLists(&projects, &images, true, true, true);
    EXPECT_TRUE(projects.isEmpty());
    ASSERT_EQ(images.size(), 1);
    EXPECT_TRUE(images.first().endsWith(QStringLiteral("hist_000000002.ini")));

    // Batch mode and a switched-off history write nothing.
    MP_UI_SetCreateHistoryMode(0);
    m_window->HistoryCreateEntry(false);
    MP_UI_SetCreateHistoryMode(1);
    EXPECT_EQ(m_window->GetHistoryIndex(), 2);
    m_window->HistoryClearAll();
    EXPECT_EQ(m_window->GetHistoryIndex(), 0);
}

TEST_F(HistoryTexturesTest, UserTextureCommandsRefuseOtherSlotsBeforeAnyDialog)
{
    EXPECT_FALSE(m_window->SelectivePainterIsUserTexture(799));
    EXPECT_FALSE(m_window->SelectivePainterIsUserTexture(864));
    EXPECT_EQ(m_window->SelectivePainterRemoveUserTexture(864), -10);
    EXPECT_EQ(m_window->SelectivePainterLoadAndCreateUserTexture(QString(), 799), -10);
    EXPECT_EQ(m_window->SelectivePainterLoadAndCreateUserTexture(QString(), 864), -10);
    EXPECT_TRUE(m_dialogs.captions.isEmpty());
    EXPECT_TRUE(m_dialogs.texts.isEmpty());
    // No picture chosen.
    EXPECT_EQ(m_window->SelectivePainterLoadAndCreateUserTexture(QString(), 800), -8);
    EXPECT_EQ(m_dialogs.captions, QStringList{QStringLiteral("Bild einladen")});
}

TEST_F(HistoryTexturesTest, CreatedUserTextureIsStoredAndLoaded)
{
    const QString path = picture(QStringLiteral("t.png"), 50, 30);
    m_dialogs.button = QStringLiteral("Abbrechen");
    EXPECT_EQ(m_window->SelectivePainterLoadAndCreateUserTexture(path, 803), -11);
    EXPECT_EQ(m_dialogs.texts, QStringList{QStringLiteral("Automatischer Kantenangleich")});
    EXPECT_FALSE(m_window->SelectivePainterIsUserTexture(803));

    m_dialogs.button = QStringLiteral("Symmetrie");
    EXPECT_EQ(m_window->SelectivePainterLoadAndCreateUserTexture(path, 803), 0);
    EXPECT_TRUE(m_window->SelectivePainterIsUserTexture(803));
    EXPECT_EQ(QFileInfo(userFolder() + QStringLiteral("textures/sp_003.dat")).size(), 3840000);
    // All user slots are loaded as 8-bit; a flat picture stays flat.
    EXPECT_EQ(MP_UI_GetTextureItemsize(803), 3);
    EXPECT_EQ(MP_UI_GetTextureItemsize(800), 3);
    const auto *texel = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(803));
    EXPECT_EQ(texel[0], 90);
    EXPECT_EQ(texel[2], 200);

    m_window->FreeAllTextures();
    EXPECT_EQ(MP_UI_GetTexturePointer(803), nullptr);
    EXPECT_FALSE(m_window->m_bAllTexturesLoaded);
}

TEST_F(HistoryTexturesTest, DialogsStartInTheirFoldersAndRememberUnlessFixed)
{
    // Nothing remembered, nothing fixed (and the fresh home has no pictures folder).
    m_window->SplineLoadFileDialog();
    m_window->ImageFileDialog();
    EXPECT_EQ(m_dialogs.folders, (QStringList{m_window->m_strUserFolder, m_home.path()}));
    EXPECT_EQ(m_dialogs.captions, (QStringList{QStringLiteral("Kurvendatei einladen"), QStringLiteral("Bild einladen")}));

    // A choice is remembered for every dialog.
    ASSERT_TRUE(QDir().mkpath(m_home.path() + QStringLiteral("/curves")));
    m_dialogs.pick = {m_home.path() + QStringLiteral("/curves/a.ini")};
    m_window->SplineSaveFileDialog();
    EXPECT_EQ(remembered(), m_home.path() + QStringLiteral("/curves"));
    m_dialogs.folders.clear();
    m_dialogs.pick.clear();
    EXPECT_TRUE(m_window->ImageFilesDialog().isEmpty());
    EXPECT_EQ(m_dialogs.folders.value(0), m_home.path() + QStringLiteral("/curves"));
    EXPECT_EQ(remembered(), m_home.path() + QStringLiteral("/curves")); // a cancelled dialog changes nothing

    // A fixed presets folder wins and is never overwritten by a choice.
    setFixedFolder(HDROptionsWindow::PATH_PRESETS, m_home.path());
    m_dialogs.folders.clear();
    m_dialogs.pick = {m_home.path() + QStringLiteral("/other/b.ini")};
    m_window->SplineLoadFileDialog();
    EXPECT_EQ(m_dialogs.folders, QStringList{m_home.path()});
    EXPECT_EQ(remembered(), m_home.path() + QStringLiteral("/curves"));

    // A picture handed over by the plug-in: its folder first.
    m_window->m_strSourcePath = m_home.path() + QStringLiteral("/plugin");
    m_dialogs.folders.clear();
    m_window->ImageFileDialog();
    EXPECT_EQ(m_dialogs.folders, QStringList{m_home.path() + QStringLiteral("/plugin")});
}

TEST_F(HistoryTexturesTest, DatabaseCommandsAddTheEndingAndReportFailures)
{
    // No file chosen.
    EXPECT_EQ(m_window->SelectivePainterSaveTextureDatabase(QString()), -8);
    EXPECT_EQ(m_dialogs.captions, QStringList{QStringLiteral("Texturdatenbank speichern")});

    const QString base = m_home.path() + QStringLiteral("/set");
    EXPECT_EQ(m_window->SelectivePainterSaveTextureDatabase(base), 0);
    EXPECT_EQ(QFileInfo(base + QStringLiteral(".tdb")).size(), 68); // no user textures: count and presence bytes
    QFile::copy(base + QStringLiteral(".tdb"), base + QStringLiteral(".TDB"));
    EXPECT_EQ(m_window->SelectivePainterLoadTextureDatabase(base + QStringLiteral(".TDB")), 0);
    EXPECT_EQ(m_window->SelectivePainterLoadTextureDatabase(m_home.path() + QStringLiteral("/none")), -1);
    EXPECT_EQ(MP_UI_GetTextureItemsize(863), 3); // the slots are reloaded also after a failure
}

} // namespace
