// The window frame: colour scheme and style sheet, the per-user style and
// folder settings, tool bars, menus, window.ini, keyboard shortcuts and the
// chosen sibling application.
#include "mainwindowfixture.h"

#include "core/options.h"
#include "core/progressservices.h"
#include "ui/mainwindow/infodock.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/widgets/controls.h"
#include "ui/windows/styleselectwindow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

class WindowFrameTest : public MainWindowTest
{
protected:
    QString userFile(const char *name) const { return userFolder() + QLatin1String(name); }

    void writeIni(const char *name, const QList<std::pair<QString, QVariant>> &values)
    {
        QDir().mkpath(userFolder());
        QSettings settings(userFile(name), QSettings::IniFormat);
        for (const auto &[key, value] : values)
            settings.setValue(key, value);
    }

    // A registry entry with its executable, so that the sibling is installed.
    void addSibling(const QString &file, const QString &displayName)
    {
        const QString apps = m_home.path() + QStringLiteral("/apps/") + file;
        QDir().mkpath(apps);
        QSettings settings(m_home.path() + QStringLiteral("/Orbavine Series/") + file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Path"), apps);
        settings.setValue(QStringLiteral("Display_Name"), displayName);
        settings.setValue(QStringLiteral("Application"), QStringLiteral("com.orbavine.") + file);
        QFile executable(apps + QLatin1Char('/') + displayName);
        ASSERT_TRUE(executable.open(QIODevice::WriteOnly));
    }

    // Entry texts of a menu or tool bar; "---" for a separator, "[w]" for a widget.
    static QStringList entries(const QList<QAction *> &actions)
    {
        QStringList texts;
        for (QAction *action : actions) {
            if (action->isSeparator())
                texts << QStringLiteral("---");
            else if (action->menu() && action->text().isEmpty())
                texts << QStringLiteral("[menu]");
            else if (action->text().isEmpty())
                texts << QStringLiteral("[w]");
            else
                texts << action->text();
        }
        return texts;
    }
};

// Counts the style changes the window receives (every new style sheet is one).
class StyleChangeCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
    int count = 0;
};

// --- colour scheme and style sheet ---------------------------------------------------------------

TEST_F(WindowFrameTest, ShippedSheetHoldsNoTokenForAnySchemeOrFontSize)
{
    build();
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    ASSERT_TRUE(sheet.contains(QStringLiteral("STYLE_BACKGROUND")));
    for (int code : {0, 1, 2, 3, 4, 5, 6, 99}) {
        for (int size : {0, 1, 2}) {
            m_window->m_iStyleCode = code;
            m_window->m_iStyleColor = 0x808080;
            m_window->m_iStyleFontSize = size;
            const QString out = m_window->ReplaceStyleSheetCodes(sheet, 0);
            EXPECT_FALSE(out.contains(QStringLiteral("STYLE_"))) << code << " " << size;
            // A leftover suffix would follow a replaced colour ("#282828+1").
            EXPECT_FALSE(out.contains(QRegularExpression(QStringLiteral("#[0-9a-f]{6}[+-][0-9]"))))
                << code << " " << size;
        }
    }
    // The window itself carries the replaced sheet, and other windows asking
    // the progress services get the same scheme while it exists.
    EXPECT_FALSE(m_window->styleSheet().isEmpty());
    EXPECT_FALSE(m_window->styleSheet().contains(QStringLiteral("STYLE_")));
    m_window->m_iStyleCode = 3;
    EXPECT_EQ(ProgressServices::get().replaceStyleSheetCodes(QStringLiteral("#STYLE_BACKGROUND")),
              QStringLiteral("#989898"));
    m_window.reset();
    EXPECT_EQ(ProgressServices::get().replaceStyleSheetCodes(QStringLiteral("#STYLE_BACKGROUND")),
              QStringLiteral("#282828"));
}

TEST_F(WindowFrameTest, ActionButtonsAndSendToMenuAreStyledFromTheScheme)
{
    build();
    QPushButton red;
    QPushButton green;
    m_window->SetButtonStyleRed(&red);
    m_window->SetButtonStyleGreen(&green);
    m_window->SetButtonStyleRed(nullptr);
    EXPECT_TRUE(red.styleSheet().contains(QStringLiteral("stop: 0 #8f6f6f, stop: 1 #7f5f5f")));
    EXPECT_TRUE(green.styleSheet().contains(QStringLiteral("stop: 0 #6f8f6f, stop: 1 #5f7f5f")));
    for (const QString &sheet : {red.styleSheet(), green.styleSheet(), m_window->m_pSendToMenu->styleSheet()}) {
        EXPECT_FALSE(sheet.isEmpty());
        EXPECT_FALSE(sheet.contains(QStringLiteral("STYLE_")));
    }
}

// --- per-user style and folder settings ------------------------------------------------------------

TEST_F(WindowFrameTest, StyleReadersGiveDefaultsZeroesAndBoundedValues)
{
    build();
    HDRMainWindow *w = m_window.get();
    ASSERT_FALSE(QFile::exists(userFile("stylecode.ini")));
    {
        CapturedOutput output;
        EXPECT_EQ(w->StyleCodeFromFolderSettings(), 2);
        EXPECT_EQ(w->StyleColorFromFolderSettings(), 0x3F3F3F);
        EXPECT_FALSE(w->StyleBorderFromFolderSettings());
        EXPECT_EQ(w->StyleFontSizeFromFolderSettings(), 1);
        EXPECT_TRUE(output.lines().contains(QStringLiteral("StyleColorFromFolderSettings: 3f3f3f")));
    }
    QFile empty(userFile("stylecode.ini"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(w->StyleCodeFromFolderSettings(), 0);
    EXPECT_EQ(w->StyleColorFromFolderSettings(), 0);
    EXPECT_FALSE(w->StyleBorderFromFolderSettings());
    EXPECT_EQ(w->StyleFontSizeFromFolderSettings(), 0);
    // Values outside their ranges never reach the scheme.
    writeIni("stylecode.ini", {{QStringLiteral("stylecode"), 17},
                               {QStringLiteral("stylecolor"), int(0x7F123456)},
                               {QStringLiteral("stylefontsize"), 5}});
    EXPECT_EQ(w->StyleCodeFromFolderSettings(), 2);
    EXPECT_EQ(w->StyleColorFromFolderSettings(), 0x123456);
    EXPECT_EQ(w->StyleFontSizeFromFolderSettings(), 1);
    writeIni("stylecode.ini", {{QStringLiteral("stylecode"), 99}});
    EXPECT_EQ(w->StyleCodeFromFolderSettings(), 99);
}

TEST_F(WindowFrameTest, FontSizeOverTheFreeSchemeKeepsItAndRestylesOnce)
{
    writeIni("stylecode.ini", {{QStringLiteral("stylecode"), 99},
                               {QStringLiteral("stylecolor"), 0x405060},
                               {QStringLiteral("styleborder"), false},
                               {QStringLiteral("stylefontsize"), 1}});
    build();
    EXPECT_EQ(m_window->m_iStyleCode, 99);
    EXPECT_TRUE(m_window->m_pStyleSheetFreeAct->isChecked());
    StyleChangeCounter counter;
    m_window->installEventFilter(&counter);
    m_window->m_pFontSize3Act->trigger();
    m_window->removeEventFilter(&counter);
    EXPECT_EQ(counter.count, 1);
    QSettings stored(userFile("stylecode.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("stylecode")).toInt(), 99);
    EXPECT_EQ(stored.value(QStringLiteral("stylecolor")).toInt(), 0x405060);
    EXPECT_TRUE(stored.value(QStringLiteral("styleborder")).toBool());
    EXPECT_EQ(stored.value(QStringLiteral("stylefontsize")).toInt(), 2);
    EXPECT_TRUE(m_window->styleSheet().contains(QStringLiteral("16px")));
    EXPECT_TRUE(m_window->m_pFontSize3Act->isChecked());
    EXPECT_FALSE(m_window->m_pFontSize2Act->isChecked());
    EXPECT_TRUE(m_window->m_pStyleMenu->title().endsWith(QStringLiteral(" (StyleSheet free)")));
}

TEST_F(WindowFrameTest, ChoosingTheStoredSchemeRewritesTheFileAndRestylesNothing)
{
    writeIni("stylecode.ini", {{QStringLiteral("stylecode"), 2},
                               {QStringLiteral("stylecolor"), 0x676767},
                               {QStringLiteral("styleborder"), true},
                               {QStringLiteral("stylefontsize"), 1}});
    build();
    QFile::remove(userFile("stylecode.ini"));
    writeIni("stylecode.ini", {{QStringLiteral("stylecode"), 2},
                               {QStringLiteral("stylecolor"), 0x676767},
                               {QStringLiteral("styleborder"), true},
                               {QStringLiteral("stylefontsize"), 1}});
    StyleChangeCounter counter;
    m_window->installEventFilter(&counter);
    m_window->m_pStyleSheet3Act->trigger();
    EXPECT_EQ(counter.count, 0);
    // Another scheme restyles, and the style window left with "Verwerfen" keeps it.
    m_window->m_pStyleSheet4Act->trigger();
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(m_window->m_iStyleCode, 3);
    EXPECT_TRUE(m_window->m_pStyleMenu->title().endsWith(QStringLiteral(" (StyleSheet 4)")));
    HDRStyleSelectWindow *style = m_window->m_pStyleSelectWindow;
    ASSERT_NE(style, nullptr);
    QTimer::singleShot(0, style, [style] { style->m_pDiscardButton->click(); });
    m_window->m_pStyleSheetFreeAct->trigger();
    EXPECT_EQ(m_window->m_iStyleCode, 3);
    // A colour picked in the field and taken switches to the free scheme.
    QTimer::singleShot(0, style, [style] {
        QTest::mouseClick(style->m_pColorSelectLabel, Qt::LeftButton, {}, QPoint(50, 40));
        style->m_pConfirmButton->click();
    });
    m_window->m_pStyleSheetFreeAct->trigger();
    m_window->removeEventFilter(&counter);
    EXPECT_EQ(m_window->m_iStyleCode, 99);
    EXPECT_NE(m_window->m_iStyleColor, 0xBFBFBF);
    EXPECT_EQ(m_window->m_iStyleColor, style->m_iStyleColor);
    EXPECT_EQ(counter.count, 2);
    EXPECT_TRUE(m_window->m_pStyleSheetFreeAct->isChecked());
    EXPECT_FALSE(m_window->m_pStyleSheet4Act->isChecked());
}

TEST_F(WindowFrameTest, FolderSettingsStoreTheNormalisedFolder)
{
    build();
    const struct {
        const char *path;
        bool strip;
        const char *stored;
    } cases[] = {
        {"C:\\images\\a.tif", true, "C:/images"},
        {"C:\\images\\a.tif", false, "C:/images/a.tif"},
        {"image.tif", true, "image.tif"},
        {"/Users/x/pictures", true, "/Users/x"},
    };
    EXPECT_EQ(m_window->pathfromFolderSettings(QStringLiteral("lastDialogPath")), QString());
    for (const auto &c : cases) {
        m_window->pathToFolderSettings(QString::fromLatin1(c.path), QStringLiteral("lastDialogPath"), c.strip);
        EXPECT_EQ(m_window->pathfromFolderSettings(QStringLiteral("lastDialogPath")), QLatin1String(c.stored))
            << c.path;
    }
    m_window->fileFilterToSettings(QStringLiteral("PNG (*.png)"));
    EXPECT_EQ(QSettings(userFile("lastfilefilter.ini"), QSettings::IniFormat).value(QStringLiteral("FileFilter")),
              QStringLiteral("PNG (*.png)"));
    EXPECT_EQ(m_window->fileFilterFromSettings(), QStringLiteral("PNG (*.png)"));
}

// --- tool bars and menus ---------------------------------------------------------------------------

TEST_F(WindowFrameTest, ToolBarSetsWithAndWithoutSiblings)
{
    const QStringList documentSet{
        QStringLiteral("Startseite"), QStringLiteral("---"), QStringLiteral("History anzeigen..."),
        QStringLiteral("---"), QStringLiteral("Projekt speichern"), QStringLiteral("---"),
        QStringLiteral("Raw Adjust Window"), QStringLiteral("Tonemapping/Post-Processing"), QStringLiteral("---"),
        QStringLiteral("Ergebnisbild speichern..."), QStringLiteral("---"),
        QStringLiteral("Ergebnisbild extern öffnen"), QStringLiteral("Belichtungsreihe erzeugen..."),
        QStringLiteral("---"), QStringLiteral("Undopunkt setzen"), QStringLiteral("Timeline"), QStringLiteral("---"),
        QStringLiteral("Histogramm")};
    build();
    QToolBar *bar = m_window->m_pToolBar;
    m_window->show();
    // The logo entry survives the bar being laid out with the window.
    EXPECT_TRUE(bar->actions().first()->isVisible());
    EXPECT_TRUE(m_window->m_pKorvaneLogoButton->isVisible());
    EXPECT_EQ(entries(bar->actions()),
              (QStringList{QStringLiteral("[w]"), QStringLiteral("---"), QStringLiteral("Bilddaten-Browser..."),
                           QStringLiteral("---"), QStringLiteral("History anzeigen..."), QStringLiteral("---"),
                           QStringLiteral("Tavinor Einzelbild laden..."), QStringLiteral("Bildsequenz stapeln..."),
                           QStringLiteral("Projekt öffnen..."), QStringLiteral("---"),
                           QStringLiteral("Stapelverarbeitung..."), QStringLiteral("---"),
                           QStringLiteral("Beispiel laden"), QStringLiteral("Beispiel laden"),
                           QStringLiteral("Beispiel laden")}));
    m_window->setupToolBar(true);
    m_window->setupToolBar(true);
    EXPECT_EQ(entries(bar->actions()), documentSet);
    // Back to the start set and again: the logo button survives the rebuilds.
    m_window->setupToolBar(false);
    m_window->setupToolBar(true);
    m_window->setupToolBar(false);
    ASSERT_NE(m_window->m_pKorvaneLogoButton, nullptr);
    EXPECT_EQ(bar->widgetForAction(bar->actions().first()), m_window->m_pKorvaneLogoButton);
    EXPECT_TRUE(m_window->m_pKorvaneLogoButton->isVisible());
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    EXPECT_FALSE(bar->toggleViewAction()->isEnabled());

    // With a sibling installed the family entry and the combo box stand
    // after "Ergebnisbild speichern...".
    m_window.reset();
    addSibling(QStringLiteral("a.ini"), QStringLiteral("Sibling"));
    build();
    m_window->setupToolBar(true);
    m_window->setupToolBar(true);
    QStringList withSibling = documentSet;
    withSibling.insert(10, QStringLiteral("[w]"));
    withSibling.insert(10, m_window->m_pSendToFamilyAct->text());
    EXPECT_EQ(entries(m_window->m_pToolBar->actions()), withSibling);
    EXPECT_EQ(m_window->m_pToolBar->widgetForAction(m_window->m_pToolBar->actions().at(11)),
              m_window->m_pSelectedOrbavineComboBox);
    EXPECT_EQ(m_window->m_pSelectedOrbavineComboBox->count(), 1);
}

TEST_F(WindowFrameTest, MenuBarHoldsTheMenusWithTheirEntries)
{
    build();
    QStringList titles;
    for (QAction *menu : m_window->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Datei"), QStringLiteral("Bearbeiten"), QStringLiteral("Ansicht"),
                                   QStringLiteral("Extras"), QStringLiteral("Addons"), QStringLiteral("Information")}));
    const QString sep = QStringLiteral("---");
    EXPECT_EQ(entries(m_window->m_pFileMenu->actions()),
              (QStringList{QStringLiteral("Startseite"), sep, QStringLiteral("Tavinor Einzelbild laden..."),
                           QStringLiteral("Bildsequenz stapeln..."), QStringLiteral("Bilddaten-Browser..."),
                           QStringLiteral("History anzeigen..."), sep, QStringLiteral("Ergebnisbild speichern..."),
                           QStringLiteral("Ergebnisbild extern öffnen"), QStringLiteral("Belichtungsreihe erzeugen..."),
                           sep, QStringLiteral("Projekte..."), sep, QStringLiteral("Beenden")}));
    EXPECT_EQ(entries(m_window->m_pProjectMenu->actions()),
              (QStringList{QStringLiteral("Projekt öffnen..."), QStringLiteral("Projekt speichern"),
                           QStringLiteral("Projekt speichern unter...")}));
    EXPECT_EQ(entries(m_window->m_pEditMenu->actions()),
              (QStringList{QStringLiteral("Raw Adjust Window"), QStringLiteral("Tonemapping/Post-Processing")}));
    EXPECT_EQ(entries(m_window->m_pViewMenu->actions()),
              (QStringList{QStringLiteral("Exif"), QStringLiteral("Histogramm"), QStringLiteral("Interface ein/ausblenden"),
                           sep, sep, QStringLiteral("Styles... (StyleSheet 3)"), QStringLiteral("Fontsize..."), sep,
                           QStringLiteral("Rahmenfarbe: Graukarte"), sep, QStringLiteral("Fenster zurücksetzen")}));
    EXPECT_EQ(m_window->m_pViewMenu->actions().at(1), m_window->m_pHistogramMenuAct);
    EXPECT_EQ(entries(m_window->m_pStyleMenu->actions()).first(), QStringLiteral("StyleSheet free"));
    EXPECT_EQ(entries(m_window->m_pExtrasMenu->actions()),
              (QStringList{QStringLiteral("Stapelverarbeitung..."), QStringLiteral("Stapelverarbeitung 32 Bit..."),
                           QStringLiteral("RAW-Entwicklung tavin..."), sep, QStringLiteral("Benchmark"), sep,
                           QStringLiteral("Einstellungen..."), QStringLiteral("Zurücksetzen"), sep,
                           QStringLiteral("Undopunkt setzen"), QStringLiteral("Timeline")}));
    EXPECT_EQ(entries(m_window->m_pInfoMenu->actions()),
              (QStringList{QStringLiteral("Tavinor Homepage"), QStringLiteral("Shortcut Window..."),
                           QStringLiteral("Rawformat Window..."), QStringLiteral("Statistik"), sep,
                           QStringLiteral("Updateprüfung"),
                           QStringLiteral("Über Tavinor...")}));
    EXPECT_EQ(entries(m_window->m_pAddonMenu->actions()),
              (QStringList{QStringLiteral("Addon importieren"), QStringLiteral("Addon entfernen"),
                           QStringLiteral("Addon Informationen")}));
}

TEST_F(WindowFrameTest, FrameColourEntryAndInterfaceReset)
{
    writeIni("stylecode.ini", {{QStringLiteral("stylecode"), 5},
                               {QStringLiteral("stylecolor"), 0x6F5F5F},
                               {QStringLiteral("stylefontsize"), 0}});
    build();
    QAction *frame = m_window->m_pFrameColorAct;
    frame->toggle();
    EXPECT_EQ(frame->text(), QStringLiteral("Rahmenfarbe: Ambient"));
    frame->toggle();
    EXPECT_EQ(frame->text(), QStringLiteral("Rahmenfarbe: Graukarte"));
    // With the safety questions off, "Interface" resets at once.
    m_window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    m_host.texts.clear(); // the settings dialog's warning about switching them off
    m_window->resize(200, 100);
    m_window->m_pResetInterfaceSettingsAct->trigger();
    EXPECT_EQ(m_window->m_iStyleCode, 2);
    EXPECT_EQ(m_window->m_iStyleFontSize, 1);
    EXPECT_TRUE(m_window->m_pStyleSheet3Act->isChecked());
    EXPECT_TRUE(m_host.texts.isEmpty());
    EXPECT_GT(m_window->width(), 200);
}

TEST_F(WindowFrameTest, LogoHomepageAndHelpOpenThroughTheOpener)
{
    build();
    m_window->korvaneLogo();
    ASSERT_EQ(openedUrls.size(), 1);
    EXPECT_TRUE(m_host.texts.isEmpty());
    // A downloaded news text is shown as plain text instead.
    m_window->m_strVersionNewsText = QStringLiteral("<b>neu</b>");
    m_window->korvaneLogo();
    EXPECT_EQ(openedUrls.size(), 1);
    EXPECT_EQ(m_host.texts, QStringList{QStringLiteral("<b>neu</b>")});

    m_window->m_strHomepageURL = QStringLiteral("https://home.example/");
    m_window->homepage();
    ASSERT_EQ(openedUrls.size(), 2);
    EXPECT_TRUE(openedUrls.last().toString().startsWith(QStringLiteral("https://home.example/")));
    EXPECT_FALSE(openedUrls.last().toString().contains(QStringLiteral("CODE_HOMEPAGEURL")));
    m_window->help();
    ASSERT_EQ(openedUrls.size(), 3);
    EXPECT_TRUE(openedUrls.last().isLocalFile());
    EXPECT_TRUE(openedUrls.last().toLocalFile().endsWith(QStringLiteral("/help/tavinhelp3_")
                                                         + COptions::getInstance()->m_strLocale
                                                         + QStringLiteral(".pdf")));
}

// --- window state ---------------------------------------------------------------------------------

TEST_F(WindowFrameTest, ClosingWritesTheThirteenKeys)
{
    build();
    m_window->show();
    ASSERT_TRUE(m_window->close());
    QSettings stored(userFile("window.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.allKeys().size(), 13);
    for (const char *key : {"window/geometry", "window/state", "presetsdock/width", "presetsdock/height",
                            "infoact/checked", "infodock/width", "infodock/height", "exifact/checked",
                            "histogramact/checked", "framecoloract/checked", "imagepreview/additional/checked",
                            "comparewindowact/checked", "timelinewindowact/checked"})
        EXPECT_TRUE(stored.contains(QLatin1String(key))) << key;
    EXPECT_FALSE(stored.value(QStringLiteral("framecoloract/checked")).toBool());
}

TEST_F(WindowFrameTest, RestoringTakesOnlyCompleteAndSaneValues)
{
    writeIni("window.ini", {{QStringLiteral("presetsdock/width"), 77},
                            {QStringLiteral("infodock/width"), 50},
                            {QStringLiteral("infodock/height"), 1 << 20},
                            {QStringLiteral("framecoloract/checked"), true},
                            {QStringLiteral("histogramact/checked"), true},
                            {QStringLiteral("infoact/checked"), true}});
    build();
    ASSERT_NE(m_window->m_pPresetsDock, nullptr);
    EXPECT_NE(m_window->m_pPresetsDock->width(), 77);
    EXPECT_NE(m_window->m_pInfoDockWidget->width(), 50);
    EXPECT_TRUE(m_window->m_pFrameColorAct->isChecked());
    EXPECT_EQ(m_window->m_pFrameColorAct->text(), QStringLiteral("Rahmenfarbe: Ambient"));
    EXPECT_TRUE(m_window->m_pHistogramAct->isChecked());
    EXPECT_TRUE(m_window->m_pHistogramMenuAct->isChecked());
    // No document: the information dock stays hidden, the start panel shows.
    EXPECT_FALSE(m_window->m_pInfoDockWidget->isVisibleTo(m_window.get()));
    EXPECT_TRUE(m_window->m_pInfoDockWidgetStart->isVisibleTo(m_window.get()));
}

// --- shortcuts -----------------------------------------------------------------------------------

TEST_F(WindowFrameTest, ShippedShortcutsAreUniquePerCategoryAndUseStandardKeys)
{
    build();
    EXPECT_EQ(m_window->m_pOpenProjectAct->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(m_window->m_pSaveProjectAct->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(m_window->m_pExitAct->shortcut(), QKeySequence(QKeySequence::Quit));
    QSettings shipped(CShortcutHelper::ShippedFilePath(), QSettings::IniFormat);
    for (const char *category : {"Menu", "Other"}) {
        CShortcutHelper helper(CShortcutHelper::ShippedFilePath());
        helper.SetCategory(QLatin1String(category));
        shipped.beginGroup(QLatin1String(category));
        const QStringList names = shipped.childKeys();
        EXPECT_EQ(names.size(), QString::fromLatin1(category) == QLatin1String("Menu") ? 23 : 4);
        QList<QKeySequence> seen;
        for (const QString &name : names) {
            const QString value = shipped.value(name).toString();
            const QKeySequence sequence = helper.GetShortcut(name);
            // A standard key the platform does not bind is the one allowed gap.
            if (sequence.isEmpty()) {
                EXPECT_TRUE(value.startsWith(QStringLiteral("QKeySequence::"))) << name.toStdString();
                continue;
            }
            EXPECT_FALSE(seen.contains(sequence)) << category << " " << name.toStdString();
            seen << sequence;
        }
        shipped.endGroup();
    }
}

TEST_F(WindowFrameTest, MissingMenuKeyLeavesOnlyThatActionWithout)
{
    build();
    const QString path = m_home.path() + QStringLiteral("/shortcuts.ini");
    QFile::copy(CShortcutHelper::ShippedFilePath(), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        QSettings file(path, QSettings::IniFormat);
        file.remove(QStringLiteral("Menu/exitAct"));
    }
    m_window->m_pExitAct->setShortcut(QKeySequence());
    m_window->createShortcutsFrom(path);
    EXPECT_TRUE(m_window->m_pExitAct->shortcut().isEmpty());
    EXPECT_EQ(m_window->m_pOpenProjectAct->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_FALSE(m_window->m_pSetUndoAct->shortcut().isEmpty());
}

TEST_F(WindowFrameTest, ZoomInKeyZoomsThePreviewFromAnywhere)
{
    build();
    ASSERT_NE(m_window->m_pZoomInShortcut, nullptr);
    m_window->show();
    m_window->m_pImagePreview->setVisible(true);
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    HDRSlider *zoom = m_window->m_pImagePreview->m_pZoomSlider;
    const int before = zoom->GetValueInt();
    // From a widget of the window other than the preview.
    QWidget *target = m_window->m_pInfoDockWidgetStart;
    const QKeySequence key = m_window->m_pZoomInShortcut->key();
    QTest::keySequence(target, key);
    EXPECT_GT(zoom->GetValueInt(), before);
}

// --- the chosen sibling application --------------------------------------------------------------------

TEST_F(WindowFrameTest, StoredSiblingChoiceIsRestoredWithoutWriting)
{
    addSibling(QStringLiteral("a.ini"), QStringLiteral("Same"));
    addSibling(QStringLiteral("b.ini"), QStringLiteral("Other"));
    addSibling(QStringLiteral("c.ini"), QStringLiteral("Same"));
    writeIni("selectedexternal.ini", {{QStringLiteral("Selected"), QStringLiteral("Same")}});
    const QDateTime written = QFileInfo(userFile("selectedexternal.ini")).lastModified();
    build();
    QComboBox *box = m_window->m_pSelectedOrbavineComboBox;
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentIndex(), 2); // the later of the equal names
    EXPECT_EQ(QFileInfo(userFile("selectedexternal.ini")).lastModified(), written);
    EXPECT_NE(dynamic_cast<GUI::CComboBox *>(box), nullptr);
    // A user's choice is stored at once.
    box->setCurrentIndex(1);
    EXPECT_EQ(QSettings(userFile("selectedexternal.ini"), QSettings::IniFormat).value(QStringLiteral("Selected")),
              QStringLiteral("Other"));
}

TEST_F(WindowFrameTest, UninstalledSiblingChoiceKeepsTheFirstItemAndTheFile)
{
    addSibling(QStringLiteral("a.ini"), QStringLiteral("First"));
    writeIni("selectedexternal.ini", {{QStringLiteral("Selected"), QStringLiteral("Gone")}});
    build();
    EXPECT_EQ(m_window->m_pSelectedOrbavineComboBox->currentIndex(), 0);
    EXPECT_EQ(QSettings(userFile("selectedexternal.ini"), QSettings::IniFormat).value(QStringLiteral("Selected")),
              QStringLiteral("Gone"));
    // Without siblings the box is empty and nothing is ever written.
    m_window.reset();
    QDir(m_home.path() + QStringLiteral("/Orbavine Series")).removeRecursively();
    QFile::remove(userFile("selectedexternal.ini"));
    build();
    EXPECT_EQ(m_window->m_pSelectedOrbavineComboBox->count(), 0);
    m_window->SaveSelectedOrbavineVersionToIni();
    EXPECT_FALSE(QFile::exists(userFile("selectedexternal.ini")));
}

} // namespace
