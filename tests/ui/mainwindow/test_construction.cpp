#include "mainwindowfixture.h"

#include "ui/mainwindow/histogramdock.h"
#include "ui/mainwindow/infodock.h"
#include "ui/settings/optionswindow.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QDateTime>

namespace {

const char *const kSteps[] = {
    "LoadAllOrbavineSeriesIniInformation", "LoadAllLinkIniInformation", "AddonLoadAllInformation",
    "Create m_pHDRStatistic", "setStyleSheetFromCSS", "createOptionsWindow", "createToolBars",
    "createExposureDock", "createHDROperatorDock", "createExifDock", "createHistogramDock",
    "createPostProcessingDock", "createPresetDock", "createStartScreen", "createInfoDock", "createInfoDockStart",
    "createRAWDevelopmentWindow", "createAboutWindow", "createShortcutWindow", "createRawformatWindow",
    "createGradientWindow", "createStyleSelectWindow", "createPanoramaWindow", "createHistoryWindow",
    "createAlgorithmBrowserWindow", "createGeometyPainterWindow", "createStencilPainterWindow",
    "createSequencePlayerWindow", "createCompareDock", "createTimelineDock", "createRAWModule",
    "createSelectivePainter", "createTextureSelector", "createStatisticWindow", "createBenchmarkWindow",
    "createCropWindow", "createBatchWindow", "createPresetCombineWindow", "createImagePreview", "createShortCuts",
    "MainWindow Init",
};

// The value after "label" in the output, or -1.
long long valueAfter(const QStringList &lines, const QString &label)
{
    for (const QString &line : lines)
        if (line.startsWith(label))
            return line.mid(label.size()).toLongLong();
    return -1;
}

void writeStartTime(const QString &folder, const QVariant &value)
{
    QDir().mkpath(folder);
    QSettings settings(folder + QStringLiteral("starttime.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("StartTime"), value);
}

} // namespace

TEST_F(MainWindowTest, WritesEveryStepLineInOrderWithItsTime)
{
    const QStringList lines = build();
    static const QRegularExpression stepLine(QStringLiteral("^(\\d+) ms - (.+)$"));
    QStringList names;
    long long sum = 0;
    long long total = -1;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = stepLine.match(line);
        if (!match.hasMatch())
            continue;
        names << match.captured(2);
        if (match.captured(2) == QLatin1String("MainWindow Init"))
            total = match.captured(1).toLongLong();
        else
            sum += match.captured(1).toLongLong();
    }
    QStringList expected;
    for (const char *step : kSteps)
        expected << QLatin1String(step);
    EXPECT_EQ(names, expected);
    // The whole construction spans all its steps.
    EXPECT_GE(total, sum);
}

TEST_F(MainWindowTest, StartTimeDifferenceFromTheStoredRecord)
{
    const long long now = QDateTime::currentSecsSinceEpoch();
    struct SCase {
        const char *name;
        QVariant stored; // invalid: no file
        long long offset; // expected difference = printed now - stored, or 0
    };
    const SCase cases[] = {
        {"first start", QVariant(), 0},
        {"100 s earlier", QVariant(now - 100), 100},
        {"clock set back", QVariant(now + 1000), 0},
        {"not a time", QVariant(QStringLiteral("gestern")), 0},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        if (c.stored.isValid())
            writeStartTime(home.path() + QStringLiteral("/Tavinor/"), c.stored);
        CapturedOutput output;
        HDRMainWindow window(-1, QString(), QString());
        const QStringList lines = output.lines();
        const long long current = valueAfter(lines, QStringLiteral("Start at Current Time: "));
        const long long last = valueAfter(lines, QStringLiteral("Start at Last Time   : "));
        const long long difference = valueAfter(lines, QStringLiteral("Start at Difference  : "));
        EXPECT_GE(current, now);
        if (c.offset == 100)
            EXPECT_EQ(difference, current - (now - 100));
        else
            EXPECT_EQ(difference, 0);
        if (!c.stored.isValid())
            EXPECT_EQ(last, current);
        QSettings record(home.path() + QStringLiteral("/Tavinor/starttime.ini"), QSettings::IniFormat);
        EXPECT_EQ(record.value(QStringLiteral("StartTime")).toLongLong(), current);
    }
}

TEST_F(MainWindowTest, RecoveryProjectOffer)
{
    struct SCase {
        const char *name;
        QString startDocument;
        bool answerYes;
        QStringList boxes;
        bool kept;
    };
    const QString question = QStringLiteral("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?");
    const SCase cases[] = {
        {"Nein deletes the project and its data", QString(), false, {question}, false},
        {"a start document suppresses the question", QStringLiteral("/tmp/notiz.txt"), false, {}, true},
        // An empty project holds no picture: it is called incomplete.
        {"Ja on a project that does not open keeps it", QString(), true,
         {question, QStringLiteral("Projektdateien unvollständig.")}, true},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home;
        BoxAnsweringHost host;
        host.answerYes = c.answerYes;
        SetWidgetHost(&host);
        const QString folder = home.path() + QStringLiteral("/Tavinor/");
        const QString project = folder + QStringLiteral("Recover.tavinorProject");
        const QString data = folder + QStringLiteral("Recover.tavinordata");
        ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/sub")));
        QFile(project).open(QIODevice::WriteOnly);
        QFile(data + QStringLiteral("/sub/mask.raw")).open(QIODevice::WriteOnly);
        {
            CapturedOutput output;
            HDRMainWindow window(-1, c.startDocument, QString());
            EXPECT_TRUE(window.m_strProjectPath.isEmpty());
        }
        EXPECT_EQ(host.texts.join(QLatin1Char('|')).toStdString(), c.boxes.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(QFile::exists(project), c.kept);
        EXPECT_EQ(QFile::exists(data + QStringLiteral("/sub/mask.raw")), c.kept);
        EXPECT_EQ(QDir(data).exists(), c.kept);
        SetWidgetHost(&m_host);
    }
}

TEST_F(MainWindowTest, NoRecoveryProjectNoQuestion)
{
    build();
    EXPECT_TRUE(m_host.texts.isEmpty());
}

TEST_F(MainWindowTest, InstallsItselfAsHostAndGivesTheOldOneBack)
{
    build();
    EXPECT_EQ(GetWidgetHost(), static_cast<IWidgetHost *>(m_window.get()));
    EXPECT_EQ(g_pHDRMainWindow, m_window.get());
    EXPECT_TRUE(GetWidgetHost()->HasMainWindow());

    // Windows below write into the information dock through the host.
    GetWidgetHost()->UpdateInfoText(QStringLiteral("<p>Hilfe</p>"));
    EXPECT_EQ(g_pInfoDockWidget->Text(), QStringLiteral("<p>Hilfe</p>"));
    EXPECT_EQ(GetWidgetHost()->InfoDockText(), QStringLiteral("<p>Hilfe</p>"));

    // The show-information action shows the dock only while it is enabled.
    m_window->show();
    GetWidgetHost()->SetShowInfoActChecked(true);
    EXPECT_TRUE(GetWidgetHost()->IsShowInfoActChecked());
    EXPECT_FALSE(m_window->m_pInfoDockWidget->isVisible());
    m_window->m_pInfoAct->setEnabled(true);
    GetWidgetHost()->SetShowInfoActChecked(true);
    EXPECT_TRUE(m_window->m_pInfoDockWidget->isVisible());
    m_window->m_pInfoDockWidget->close();
    EXPECT_FALSE(m_window->m_pInfoAct->isChecked());

    // Message boxes still reach the host that was there before.
    HDRMessageBox box(nullptr, QMessageBox::Information, QStringLiteral("T"), QStringLiteral("Frage"),
                      QStringLiteral("Ja"), QStringLiteral("Nein"));
    GetWidgetHost()->ExecMessageBox(box);
    EXPECT_EQ(m_host.texts, QStringList{QStringLiteral("Frage")});

    m_window.reset();
    EXPECT_EQ(GetWidgetHost(), static_cast<IWidgetHost *>(&m_host));
    EXPECT_EQ(g_pHDRMainWindow, nullptr);
    EXPECT_EQ(g_pInfoDockWidget, nullptr);
}

TEST_F(MainWindowTest, StartScreenShowsTheStartTextWithoutScrollBars)
{
    build();
    HDRInfoDockWidget *start = m_window->m_pInfoDockWidgetStart;
    EXPECT_TRUE(start->IsTitleScreen());
    EXPECT_EQ(start->Text(), m_window->m_strStartText);
    EXPECT_EQ(m_window->m_pInfoDockWidget->Text(), m_window->m_strStartText);
    EXPECT_FALSE(m_window->m_strStartText.isEmpty());

    QString longPage;
    for (int i = 0; i < 200; ++i)
        longPage += QStringLiteral("<p>Eine sehr lange Zeile der Startseite, die breiter ist als das Fenster %1</p>").arg(i);
    start->UpdateText(longPage);
    m_window->resize(800, 600);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    QCoreApplication::processEvents();

    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(m_window->m_pInfoDockWidget->isVisible());
    EXPECT_FALSE(m_window->m_pHistogramDock->isVisible());
    QTextBrowser *browser = start->Browser();
    EXPECT_FALSE(browser->verticalScrollBar()->isVisible());
    EXPECT_FALSE(browser->horizontalScrollBar()->isVisible());
    // The page scrolled to its middle.
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    // The start screen has no title bar and fills the window's width.
    EXPECT_EQ(start->titleBarWidget()->height(), 0);
    EXPECT_GT(start->width(), 700);
}

TEST(StartText, PointsAtTheProgramsPicturesAndHomepage)
{
    struct SCase {
        const char *text;
        const char *expected;
    };
    const SCase cases[] = {
        {"<img src=\"images\\startup.png\">", "<img src=\"../images/tavinstartuppro.png\">"},
        {"<IMG SRC=\"Images\\StartUp.PNG\">", "<img src=\"../images/tavinstartuppro.png\">"},
        {"<a href=\"CODE_HOMEPAGEURL\">Web</a> code_homepageurl",
         "<a href=\"https://www.tavinor.example/\">Web</a> https://www.tavinor.example/"},
        {"<img src=\"images/other.png\">", "<img src=\"images/other.png\">"},
        {"Tavinor Start", "Tavinor Start"},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HDRMainWindow::PrepareStartText(QString::fromLatin1(c.text), QStringLiteral("https://www.tavinor.example/")),
                  QString::fromLatin1(c.expected));
    }
}

TEST_F(MainWindowTest, StartPageCarriesTheBackgroundColour)
{
    build();
    EXPECT_EQ(m_window->m_strStartText, QStringLiteral("Tavinor Start")); // no translation loaded
    EXPECT_EQ(m_window->m_strWelcomeText, m_window->m_strStartText);
    EXPECT_TRUE(m_window->m_strStartPageText.startsWith(QStringLiteral("<html><body bgcolor=\"#")));
}
