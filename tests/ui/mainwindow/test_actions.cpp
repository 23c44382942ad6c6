// The main window's commands at creation, closing the window and the removal
// of the run's undo folders.
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "ui/windows/shortcutwindow.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

namespace {

using ActionsTest = MainWindowTest;

enum : unsigned { kCheckable = 1, kChecked = 2, kDisabled = 4 };

TEST_F(ActionsTest, EveryActionHasItsTextIconAndFirstState)
{
    build();
    HDRMainWindow *w = m_window.get();
    const struct {
        QAction *action;
        const char *text;
        unsigned state;
    } cases[] = {
        {w->m_pNewProjectAct, "Startseite", 0},
        {w->m_pOpenProjectAct, "Projekt öffnen...", 0},
        {w->m_pExample1Act, "Beispiel laden", 0},
        {w->m_pExample2Act, "Beispiel laden", 0},
        {w->m_pExample3Act, "Beispiel laden", 0},
        {w->m_pSaveProjectAct, "Projekt speichern", kDisabled},
        {w->m_pSaveProjectAsAct, "Projekt speichern unter...", kDisabled},
        {w->m_pLoadImageAct, "Tavinor Einzelbild laden...", 0},
        {w->m_pLoadAndStackImagesAct, "Bildsequenz stapeln...", 0},
        {w->m_pExposureSeriesBrowseAct, "Bilddaten-Browser...", 0},
        {w->m_pHistoryShowAct, "History anzeigen...", 0},
        {w->m_pSaveResultImageAct, "Ergebnisbild speichern...", kDisabled},
        {w->m_pPrintResultAct, "Ergebnisbild drucken...", kDisabled},
        {w->m_pSendToFamilyAct,
         "<H3><p>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Orbavine'-Produktfamilie.</p></H3><p></p>",
         kDisabled},
        {w->m_pSendResultImageToAct, "Ergebnisbild extern öffnen", kDisabled},
        {w->m_pCreateExposureSeriesAct, "Belichtungsreihe erzeugen...", kDisabled},
        {w->m_pSetUndoAct, "Undopunkt setzen", kDisabled},
        {w->m_pGetUndoAct, "Undopunkt holen", kDisabled},
        {w->m_pTimelineWindowAct, "Timeline", kCheckable | kDisabled},
        {w->m_pCompareWindowAct, "Compare Window", kCheckable},
        {w->m_pExitAct, "Beenden", 0},
        {w->m_pRawModuleAct, "Raw Adjust Window", kDisabled},
        {w->m_pPostProcessingAct, "Tonemapping/Post-Processing", kCheckable | kDisabled},
        {w->m_pRawDevelopmentAct, "RAW-Entwicklung tavin...", 0},
        {w->m_pRestoreDefaultWindowStateAct, "Fenster zurücksetzen", 0},
        {w->m_pPropertiesAct, "Einstellungen...", 0},
        {w->m_pResetInterfaceSettingsAct, "Interface", 0},
        {w->m_pBatchProcessingAct, "Stapelverarbeitung...", 0},
        {w->m_pHomepageAct, "Tavinor Homepage", 0},
        {w->m_pBenchmarkAct, "Benchmark", 0},
        {w->m_pUpdateCheckAct, "Updateprüfung", 0},
        {w->m_pAboutAct, "Über Tavinor...", 0},
        {w->m_pShortcutAct, "Shortcut Window...", 0},
        {w->m_pRawFormatAct, "Rawformat Window...", 0},
        {w->m_pInfoAct, "Informationsfenster", kCheckable | kDisabled},
        {w->m_pExifAct, "Exif", kCheckable | kDisabled},
        {w->m_pHistogramAct, "Histogramm", kCheckable | kDisabled},
        {w->m_pShowFullscreenAct, "Interface ein/ausblenden", kCheckable | kDisabled},
        {w->m_pHistogramMenuAct, "Histogramm", kCheckable | kDisabled},
        {w->m_pStyleSheet1Act, "StyleSheet 1", kCheckable},
        {w->m_pStyleSheet2Act, "StyleSheet 2", kCheckable},
        // The menus check the stored scheme and font size (no file: 2 and 1).
        {w->m_pStyleSheet3Act, "StyleSheet 3", kCheckable | kChecked},
        {w->m_pStyleSheet4Act, "StyleSheet 4", kCheckable},
        {w->m_pStyleSheet5Act, "StyleSheet 5", kCheckable},
        {w->m_pStyleSheet6Act, "StyleSheet 6", kCheckable},
        {w->m_pStyleSheet7Act, "StyleSheet 7", kCheckable},
        {w->m_pStyleSheetFreeAct, "StyleSheet free", kCheckable},
        {w->m_pFontSize1Act, "Fontsize 1", kCheckable},
        {w->m_pFontSize2Act, "Fontsize 2", kCheckable | kChecked},
        {w->m_pFontSize3Act, "Fontsize 3", kCheckable},
        // Made checked; the default layout then toggles it to the grey card.
        {w->m_pFrameColorAct, "Rahmenfarbe: Graukarte", kCheckable | kDisabled},
        {w->m_pAddonImportAct, "Addon importieren", 0},
        {w->m_pAddonRemoveAct, "Addon entfernen", 0},
        {w->m_pAddonInfoAct, "Addon Informationen", 0},
    };
    ASSERT_EQ(std::size(cases), 54u);
    QList<QAction *> entries = w->m_pSendToMenu ? w->m_pSendToMenu->actions() : QList<QAction *>();
    ASSERT_EQ(entries.size(), 4);
    for (const auto &c : cases) {
        ASSERT_NE(c.action, nullptr) << c.text;
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(c.action->icon().isNull()) << c.text;
        EXPECT_EQ(c.action->isCheckable(), bool(c.state & kCheckable)) << c.text;
        EXPECT_EQ(c.action->isChecked(), bool(c.state & kChecked)) << c.text;
        EXPECT_EQ(c.action->isEnabled(), !(c.state & kDisabled)) << c.text;
        EXPECT_TRUE(c.action->isVisible()) << c.text;
    }
    const char *const editors[] = {"Bildbearbeiter", "Bildbearbeiter CS6", "Bildbearbeiter LR4",
                                   "Bildbearbeiter ELE11"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[i]->text(), QString::fromLatin1(editors[i]));
        EXPECT_FALSE(entries[i]->icon().isNull());
    }
    EXPECT_EQ(w->m_pSendResultImageToAct->menu(), w->m_pSendToMenu);
    ASSERT_NE(w->m_pKorvaneLogoButton, nullptr);
    EXPECT_FALSE(w->m_pKorvaneLogoButton->icon().isNull());
    EXPECT_EQ(w->m_pKorvaneLogoButton->size(), QSize(68, 38));
}

TEST_F(ActionsTest, CommandsReachTheirSlots)
{
    build();
    CapturedOutput output;
    // The shortcut list runs modally until it is closed.
    bool shown = false;
    QTimer::singleShot(0, m_window->m_pShortcutWindow, [&] {
        shown = m_window->m_pShortcutWindow->isVisible();
        m_window->m_pShortcutWindow->CloseControlled();
    });
    m_window->m_pShortcutAct->trigger();
    EXPECT_TRUE(shown);
    m_window->m_pCreateExposureSeriesAct->setEnabled(true);
    m_window->m_pCreateExposureSeriesAct->trigger();
    const QStringList lines = output.lines();
    // Without a document the series command asks nothing and writes nothing.
    EXPECT_FALSE(lines.contains(QStringLiteral("command not built yet: createExposureSeries")));
    EXPECT_TRUE(m_host.texts.isEmpty());

    m_window->show();
    ASSERT_TRUE(m_window->isVisible());
    m_window->m_pExitAct->trigger();
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(ActionsTest, CloseIsRefusedDuringAnAnimationOrACalculation)
{
    build();
    const QString windowIni = userFolder() + QStringLiteral("window.ini");
    for (int mode : {0, 1}) {
        m_window->show();
        (mode == 0 ? MP_UI_SetAnimMode : MP_UI_SetIsCalculatingMode)(1);
        CapturedOutput output;
        EXPECT_FALSE(m_window->close());
        (mode == 0 ? MP_UI_SetAnimMode : MP_UI_SetIsCalculatingMode)(0);
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_FALSE(QFile::exists(windowIni));
        EXPECT_FALSE(output.lines().join(QLatin1Char('\n')).contains(QStringLiteral("Closing  Time")));
    }
}

TEST_F(ActionsTest, ClosingRemovesOnlyThisRunsUndoFolders)
{
    build();
    const QString user = userFolder();
    QDir dir(user);
    for (const char *name : {"temp1", "temp2", "temp9", "mytemp", "temporary"})
        ASSERT_TRUE(dir.mkpath(QString::fromLatin1(name) + QStringLiteral("/inner")));
    const QString outside = m_home.path() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    QFile keep(outside + QStringLiteral("/keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    ASSERT_TRUE(QFile::link(outside, user + QStringLiteral("temp3")));
    QFile file(user + QStringLiteral("temp4"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // This run made temp1 and temp2 (and would have made temp3 and temp4 had
    // they been its own folders).
    for (const char *name : {"temp1", "temp2", "temp3", "temp4"})
        m_window->RememberUndoFolder(user + QString::fromLatin1(name) + QLatin1Char('/'));
    m_window->setUndoLevel(1);

    m_window->show();
    CapturedOutput output;
    ASSERT_TRUE(m_window->close());
    const QStringList lines = output.lines();

    EXPECT_FALSE(dir.exists(QStringLiteral("temp1")));
    EXPECT_FALSE(dir.exists(QStringLiteral("temp2")));
    for (const char *name : {"temp9", "mytemp", "temporary", "temp4"})
        EXPECT_TRUE(QFileInfo::exists(user + QString::fromLatin1(name))) << name;
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("temp3")).isSymLink());
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/keep.txt")));
    EXPECT_EQ(m_window->m_iUndoLevel, -1);
    EXPECT_TRUE(QFile::exists(user + QStringLiteral("window.ini")));
    EXPECT_EQ(lines.filter(QStringLiteral("removeDir: ")).size(), 2);
    EXPECT_TRUE(lines.contains(QStringLiteral("removeDir: ") + user + QStringLiteral("temp1")));
    int timeLines = 0;
    for (const char *start : {"Starting Time: ", "Closing  Time: ", "Difference   : "})
        timeLines += lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(start)
                                                     + QStringLiteral("[0-9]+"))).size();
    EXPECT_EQ(timeLines, 3);
}

// Answers the save question with "Abbrechen" and counts the questions.
class CancellingHost : public BoxAnsweringHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        texts << box.informativeText();
        for (QAbstractButton *button : box.buttons())
            if (button->text() == QStringLiteral("Abbrechen"))
                button->click();
    }
};

TEST_F(ActionsTest, UnsavedDocumentAsksBeforeClosingOnlyWithTheSetting)
{
    CancellingHost host;
    SetWidgetHost(&host);
    build();
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(qRgb(90, 120, 150));
    const QString path = m_home.path() + QStringLiteral("/small.png");
    ASSERT_TRUE(image.save(path));
    m_window->loadImage(path, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    m_window->m_pSaveProjectAct->setEnabled(true); // something changed
    m_window->show();

    const int ask = MP_UI_GetAskForSaveProjectMode();
    MP_UI_SetAskForSaveProjectMode(1);
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(host.texts, QStringList{QStringLiteral("Projekt nicht gespeichert. Speichern?")});

    MP_UI_SetAskForSaveProjectMode(0);
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(host.texts.size(), 1);
    MP_UI_SetAskForSaveProjectMode(ask);
    m_window.reset();
    SetWidgetHost(nullptr);
}

} // namespace
