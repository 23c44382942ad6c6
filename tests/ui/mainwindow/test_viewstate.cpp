// Stages of work, document buffers, the pixmap bridge, the window title and
// the sibling applications.
#include "fakewindows.h"
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "core/options.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "platform/launcher.h"
#include "stack/postprocessing.h"
#include "ui/mainwindow/pixmapcreator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <vector>

namespace {

using ViewStateTest = MainWindowTest;

TEST_F(ViewStateTest, StageSwitchShowsOneStageWithoutReenteringThroughVisibility)
{
    build();
    FakeStageDocks docks(m_window.get());
    m_window->SetStageDocks(&docks.exposure, &docks.hdrOperator, &docks.presets, &docks.post);
    m_window->show();
    m_window->updateDockWidgets(HDRMainWindow::eEXPOSURE_DOCK);
    ASSERT_TRUE(docks.exposure.m_pDock->isVisible());
    docks.hdrOperator.contrastUpdates = 0;

    m_window->updateDockWidgets(HDRMainWindow::ePRESETS_DOCK);
    EXPECT_FALSE(docks.exposure.m_pDock->isVisible());
    EXPECT_FALSE(docks.hdrOperator.m_pDock->isVisible());
    EXPECT_TRUE(docks.presets.m_pDock->isVisible());
    EXPECT_TRUE(docks.post.m_pDock->isVisible());
    EXPECT_EQ(docks.presets.m_pDock->windowTitle(), QStringLiteral(">> Presets <<"));
    EXPECT_EQ(docks.post.m_pDock->windowTitle(), QStringLiteral("Post-Processing"));
    EXPECT_TRUE(m_window->m_pPostProcessingAct->isChecked());
    // Once for the switch itself: the docks' own visibility signals stayed quiet.
    EXPECT_EQ(docks.hdrOperator.contrastUpdates, 1);

    // The user bringing back a dock of the other stage switches to it.
    docks.exposure.m_pDock->setVisible(true);
    EXPECT_TRUE(docks.hdrOperator.m_pDock->isVisible());
    EXPECT_FALSE(docks.presets.m_pDock->isVisible());
    EXPECT_FALSE(m_window->m_pPostProcessingAct->isChecked());
    EXPECT_EQ(docks.presets.m_pDock->windowTitle(), QStringLiteral("Presets"));
}

// The docks of a stage that are not built are left out; the others switch.
TEST_F(ViewStateTest, StageSwitchLeavesOutDocksNotBuilt)
{
    build();
    FakeStageDocks docks(m_window.get());
    m_window->SetStageDocks(nullptr, &docks.hdrOperator, nullptr, &docks.post);
    m_window->show();
    docks.hdrOperator.contrastUpdates = 0;
    m_window->updateDockWidgets(HDRMainWindow::ePOSTPROCESSING_DOCK);
    EXPECT_TRUE(docks.post.m_pDock->isVisible());
    EXPECT_FALSE(docks.hdrOperator.m_pDock->isVisible());
    EXPECT_EQ(docks.hdrOperator.contrastUpdates, 1);
    EXPECT_TRUE(m_window->m_pPostProcessingAct->isChecked());
}

// A series with a master of full size 40 x 30 and preview 20 x 15, and a
// result buffer of the operator stacks that is 12 x 9.
class BufferTest : public ViewStateTest
{
protected:
    void SetUp() override
    {
        ViewStateTest::SetUp();
        build();
        series = new CExposureSeries;
        m_window->m_pExposureSeries = series;
        auto *master = new CExposure;
        master->m_pusBuffer = full;
        master->m_pusPreviewBuffer = small;
        series->m_vecExposures.push_back(master);
        series->m_pMaster = master;
        series->m_iWidth = 40;
        series->m_iHeight = 30;
        series->m_iPreviewWidth = 20;
        series->m_iPreviewHeight = 15;
        std::vector<unsigned short> source(12 * 9 * 3, 1000);
        CPostProcessing::InitBuffer(source.data(), QSize(12, 9), QSize(12, 9), false);
        m_previewMode = COptions::getInstance()->m_bPreviewMode;
    }
    void TearDown() override
    {
        COptions::getInstance()->m_bPreviewMode = m_previewMode;
        for (CExposure *exposure : series->m_vecExposures)
            exposure->m_pusBuffer = exposure->m_pusPreviewBuffer = nullptr; // the test's own arrays
        ViewStateTest::TearDown();
    }

    CExposureSeries *series = nullptr;
    unsigned short full[40 * 30 * 3] = {};
    unsigned short small[20 * 15 * 3] = {};
    bool m_previewMode = true;
};

TEST_F(BufferTest, AccessorsFollowStageAndPreviewMode)
{
    FakeStageDocks docks(m_window.get());
    m_window->SetStageDocks(&docks.exposure, &docks.hdrOperator, &docks.presets, &docks.post);
    m_window->show();
    CPostProcessing stack;
    m_window->m_pCurrentPostProcessing = &stack;
    int w = -1;
    int h = -1;

    COptions::getInstance()->m_bPreviewMode = true;
    m_window->updateDockWidgets(HDRMainWindow::eEXPOSURE_DOCK);
    EXPECT_EQ(m_window->GetActualMasterBuffer(&w, &h), small);
    EXPECT_EQ(QSize(w, h), QSize(20, 15));
    EXPECT_EQ(m_window->GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    COptions::getInstance()->m_bPreviewMode = false;
    EXPECT_EQ(m_window->GetActualMasterBuffer(&w, &h), full);
    EXPECT_EQ(QSize(w, h), QSize(40, 30));

    m_window->updateDockWidgets(HDRMainWindow::ePRESETS_DOCK);
    EXPECT_EQ(m_window->GetActualPPBuffer(&w, &h), CPostProcessing::GetBuffer());
    EXPECT_EQ(QSize(w, h), QSize(12, 9));
    // The result buffer reports its own size, not the document's 40 x 30.
    EXPECT_EQ(m_window->GetActualResultBuffer(&w, &h), CPostProcessing::GetBuffer());
    EXPECT_EQ(QSize(w, h), QSize(12, 9));
    m_window->m_pCurrentPostProcessing = nullptr;
    EXPECT_EQ(m_window->GetActualPPBuffer(&w, &h), nullptr);
    EXPECT_NE(m_window->GetActualResultBuffer(&w, &h), nullptr);
}

TEST_F(ViewStateTest, WithoutDocumentEveryAccessorAnswersNothing)
{
    build();
    int w = -1;
    int h = -1;
    EXPECT_EQ(m_window->GetActualMasterBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    w = h = -1;
    EXPECT_EQ(m_window->GetActualHDRBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    w = h = -1;
    EXPECT_EQ(m_window->GetActualResultBuffer(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(0, 0));
    EXPECT_TRUE(m_window->GetResultImage().isNull());
    EXPECT_TRUE(m_window->GetSourceImage().isNull());

    QPixmap kept(3, 3);
    unsigned short pixel[3] = {65535, 0, 0};
    m_window->CreatePixmap(kept, pixel, 0, 1);
    m_window->CreatePixmap(kept, nullptr, 1, 1);
    EXPECT_EQ(kept.size(), QSize(3, 3));
}

// Worker threads and the GUI thread asking for pixmaps at the same time: each
// gets its own picture, none a null one.
TEST_F(ViewStateTest, PixmapBridgeServesWorkersAndTheGuiThreadWithTheirOwnPictures)
{
    build();
    constexpr int kThreads = 3;
    constexpr int kRequests = 100;
    const QColor colours[kThreads] = {Qt::red, Qt::green, Qt::blue};
    std::vector<QPixmap> results[kThreads];
    std::atomic<int> running{kThreads};
    std::vector<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.push_back(QThread::create([&, t] {
            for (int i = 0; i < kRequests; ++i) {
                QImage image(10 + t, 20 + t, QImage::Format_RGB32);
                image.fill(colours[t]);
                HDRPixmapCreator creator(&image);
                results[t].push_back(creator.m_Pixmap);
            }
            --running;
        }));
    }
    QEventLoop loop;
    QTimer gui;
    int guiRequests = 0;
    bool guiOk = true;
    QObject::connect(&gui, &QTimer::timeout, [&] {
        QImage image(7, 7, QImage::Format_RGB32);
        image.fill(Qt::white);
        HDRPixmapCreator creator(&image);
        guiOk = guiOk && creator.m_Pixmap.size() == QSize(7, 7);
        ++guiRequests;
        if (running == 0)
            loop.quit();
    });
    for (QThread *thread : threads)
        thread->start();
    gui.start(0);
    loop.exec();
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
    EXPECT_TRUE(guiOk);
    EXPECT_GT(guiRequests, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(results[t].size(), size_t(kRequests));
        for (const QPixmap &pixmap : results[t]) {
            ASSERT_FALSE(pixmap.isNull());
            ASSERT_EQ(pixmap.size(), QSize(10 + t, 20 + t));
            ASSERT_EQ(pixmap.toImage().pixelColor(0, 0), colours[t]);
        }
    }
}

TEST_F(ViewStateTest, WithoutMainWindowAWorkerGetsANullPixmapAtOnce)
{
    QPixmap made(1, 1);
    QThread *thread = QThread::create([&made] {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        made = HDRPixmapCreator(&image).m_Pixmap;
    });
    thread->start();
    ASSERT_TRUE(thread->wait(5000));
    delete thread;
    EXPECT_TRUE(made.isNull());
}

TEST_F(ViewStateTest, TitleNamesMasterAndFurtherExposuresExceptInBatchMode)
{
    build();
    auto *series = new CExposureSeries;
    m_window->m_pExposureSeries = series;
    for (int i = 0; i < 3; ++i)
        series->m_vecExposures.push_back(new CExposure);
    series->m_pMaster = series->m_vecExposures[1];
    series->m_pMaster->m_strFilePath = QStringLiteral("/bilder/abend 2.tif");

    m_window->updateWindowTitle();
    const QString title = m_window->windowTitle();
    EXPECT_TRUE(title.endsWith(QStringLiteral("V2.27.02713 - /bilder/abend 2.tif (+2)"))) << title.toStdString();
    const QString product = QCoreApplication::translate("Program", "VERSION_NAME TAVIN") + QLatin1Char(' ')
                          + QCoreApplication::translate("Program", "TAVIN VERSION_PRO") + QStringLiteral(" (64-Bit) - ");
    EXPECT_TRUE(title.startsWith(product)) << title.toStdString();
    EXPECT_FALSE(title.contains(QStringLiteral("  ")));

    MP_UI_SetIsBatchMode(1);
    series->m_pMaster->m_strFilePath = QStringLiteral("/bilder/anders.tif");
    m_window->updateWindowTitle();
    MP_UI_SetIsBatchMode(0);
    EXPECT_EQ(m_window->windowTitle(), title);

    m_window->m_strProjectPath = QStringLiteral("/p/x.tavinorProject");
    m_window->m_pSaveProjectAct->setEnabled(true);
    m_window->updateWindowTitle();
    EXPECT_TRUE(m_window->windowTitle().endsWith(QStringLiteral("V2.27.02713 - */p/x.tavinorProject")));
    m_window->m_strPluginType = QStringLiteral("FILTER");
    m_window->updateWindowTitle();
    EXPECT_TRUE(m_window->windowTitle().endsWith(QStringLiteral("V2.27.02713")));
}

// --- sibling applications ---------------------------------------------------------------------

class SiblingTest : public ViewStateTest
{
protected:
    void SetUp() override
    {
        ViewStateTest::SetUp();
        Platform::setProgramStarter([this](const QString &program, const QStringList &arguments) {
            started << (QStringList{program} + arguments);
            return true;
        });
    }
    void TearDown() override
    {
        Platform::setProgramStarter({});
        ViewStateTest::TearDown();
    }

    // A registry file and, with `installed`, the executable it names.
    void addEntry(const QString &file, int family, int version, bool installed = true)
    {
        const QString apps = m_home.path() + QStringLiteral("/apps");
        QDir().mkpath(apps);
        const QString name = QStringLiteral("App%1_%2").arg(family).arg(version);
        QSettings settings(m_home.path() + QStringLiteral("/Orbavine Series/") + file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Path"), apps);
        settings.setValue(QStringLiteral("Display_Name"), name);
        settings.setValue(QStringLiteral("Application"), QStringLiteral("com.orbavine.") + name);
        settings.setValue(QStringLiteral("Version_Family"), family);
        settings.setValue(QStringLiteral("Version_Version"), version);
        if (installed) {
            QFile executable(apps + QLatin1Char('/') + name);
            ASSERT_TRUE(executable.open(QIODevice::WriteOnly));
        }
    }

    QList<QStringList> started;
};

TEST_F(SiblingTest, RegistryListsOtherInstalledFamilyMembersInOrder)
{
    addEntry(QStringLiteral("a.ini"), 5, 4);
    addEntry(QStringLiteral("b.ini"), 5, 3);
    addEntry(QStringLiteral("c.ini"), 2, 1);
    addEntry(QStringLiteral("d.ini"), 0, 0);
    addEntry(QStringLiteral("e.ini"), 2147483647, 9);
    addEntry(QStringLiteral("f.ini"), 1, 2, false);
    addEntry(QStringLiteral("g.ini"), -1, 0);
    build();
    EXPECT_EQ(m_window->m_lstrSeriesDisplayNames,
              (QStringList{QStringLiteral("App0_0"), QStringLiteral("App2_1"), QStringLiteral("App5_4")}));
    EXPECT_EQ(m_window->m_lstrSeriesApplications.value(1), QStringLiteral("com.orbavine.App2_1"));
}

TEST_F(SiblingTest, ExternalProgramGetsEachFileAsOneArgumentAndUnknownOnesAreRefused)
{
    addEntry(QStringLiteral("c.ini"), 2, 1);
    build();
    const QStringList files{QStringLiteral("/tmp/erstes Bild.tif"), QStringLiteral("/tmp/x\"; $(rm x)`y`.tif")};
    m_window->startExternalProgram(QStringLiteral("com.orbavine.App2_1"), files);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], QStringList{m_home.path() + QStringLiteral("/apps/App2_1")} + files);

    m_window->startExternalProgram(QStringLiteral("com.unbekannt.App"), files);
    m_window->startExternalProgram(QStringLiteral("rm -rf x"), files);
    EXPECT_EQ(started.size(), 1);
    ASSERT_EQ(m_host.texts.size(), 2);
    EXPECT_EQ(m_host.texts[0], QStringLiteral("com.unbekannt.App: App konnte nicht gestartet werden."));
}

TEST_F(SiblingTest, DesktopEntryEditorStartsItsExecLine)
{
    const QString data = m_home.path() + QStringLiteral("/share");
    QDir().mkpath(data + QStringLiteral("/applications"));
    QFile entry(data + QStringLiteral("/applications/viewer.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Viewer\nExec=\"/opt/my viewer/run\" --open %U %i\n");
    entry.close();
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    build();
    m_window->startExternalProgram(QStringLiteral("viewer.desktop"), {QStringLiteral("/a b.tif")});
    qputenv("XDG_DATA_HOME", saved);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], (QStringList{QStringLiteral("/opt/my viewer/run"), QStringLiteral("--open"),
                                       QStringLiteral("/a b.tif")}));
}

TEST_F(SiblingTest, ImportApplicationReachesBothDocks)
{
    build();
    FakeStageDocks docks(m_window.get());
    m_window->SetStageDocks(&docks.exposure, &docks.hdrOperator, &docks.presets, &docks.post);
    m_window->SetImportApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
    EXPECT_EQ(m_window->m_strImportApplication, QStringLiteral("Photoshop"));
    EXPECT_EQ(docks.hdrOperator.exportAreas, QStringList{QStringLiteral("Photoshop/FILTER")});
    EXPECT_EQ(docks.post.exportAreas, QStringList{QStringLiteral("Photoshop/FILTER")});
}

} // namespace
