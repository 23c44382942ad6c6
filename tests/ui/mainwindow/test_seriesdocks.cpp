// The exposure and EXIF docks against a receiver that stands in for the main
// window's slots, with series of small generated pictures.
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "mainwindowfixture.h"
#include "noisytiff.h"
#include "testpicture.h"
#include "ui/mainwindow/exifdock.h"
#include "ui/mainwindow/exposuredock.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/exposurelabel.h"
#include "ui/widgets/hdrslider.h"

#include <FreeImage.h>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

// The seven slots the exposure dock announces to, recording each call the way
// the main window reacts to a weight change.
class ExposureReceiver : public QMainWindow
{
    Q_OBJECT

public:
    QStringList calls;
    HDRExposureDockWidget *dock = nullptr;

public slots:
    void activateExposure(CExposure *e, bool on) { record("activate", e, on); }
    void syntheticExposure(CExposure *e) { record("synthetic", e); }
    void deleteExposure(CExposure *e) { record("delete", e); }
    void displayExposureColour(CExposure *e) { record("colour", e); }
    void displayExposureWeightmap(CExposure *e) { record("weightmap", e); }
    void globalWeightChanged(CExposure *e, float w)
    {
        record("weight", e, w);
        if (e->m_fGlobalWeight != -1.0f && dock)
            dock->ResetPresetToIndex(0);
        e->m_fGlobalWeight = w;
    }
    void synExposureValueChanged(CExposure *e, float v) { record("ev", e, v); }

private:
    void record(const char *what, CExposure *e, QVariant value = QVariant())
    {
        QString line = QString::fromLatin1(what) + QLatin1Char(' ') + (e ? e->m_strFileName : QStringLiteral("-"));
        if (value.isValid())
            line += QLatin1Char(' ') + value.toString();
        calls << line;
    }
};

namespace {

FIBITMAP *grey48(int w, int h, uint16_t level)
{
    const TestPicture::Image img = TestPicture::flatNoisy(w, h, level, 300.0f, 7);
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x)
            row[x] = FIRGB16{img.at(x, y, 0), img.at(x, y, 1), img.at(x, y, 2)};
    }
    return b;
}

class SeriesDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CapturedOutput quiet;
        receiver = std::make_unique<ExposureReceiver>();
        dock = new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"), receiver.get());
        receiver->dock = dock;
        receiver->addDockWidget(Qt::RightDockWidgetArea, dock);
        receiver->show();
    }
    void TearDown() override
    {
        receiver.reset();
        series.reset();
    }
    // A series of `count` small pictures, b0.tif darkest; bound to the dock.
    void open(int count)
    {
        CapturedOutput quiet;
        series = std::make_unique<CExposureSeries>();
        for (int i = 0; i < count; ++i)
            series->Add(SExposure{QStringLiteral("/bilder/b%1.tif").arg(i), grey48(260, 250, uint16_t(9000 + 20000 * i)),
                                  -1.0f});
        ASSERT_EQ(series->GetNumExposures(), count);
        series->UpdateMaster();
        dock->UpdateDisplay(series.get(), false);
    }
    CExposure *exposure(int i) const { return series->m_vecExposures[(size_t)i]; }

    std::unique_ptr<ExposureReceiver> receiver;
    HDRExposureDockWidget *dock = nullptr;
    std::unique_ptr<CExposureSeries> series;
};

} // namespace

TEST_F(SeriesDockTest, OneExposureShowsOneMasterBoxAndCannotBeSwitchedOff)
{
    const int height = dock->Box(0)->height();
    open(1);
    HDRExposureGroupBox *box = dock->Box(0);
    EXPECT_EQ(box->title(), QStringLiteral("b0.tif"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->m_pMasterLabel->isVisible());
    EXPECT_FALSE(box->m_pDeleteButton->isVisible());
    EXPECT_FALSE(box->m_pSyntheticCheckBox->isVisible());
    EXPECT_FALSE(box->m_pColourLabel->pixmap().isNull());
    EXPECT_FALSE(dock->Box(1)->isVisible());
    EXPECT_FALSE(dock->Box(2)->isVisible());
    // One box with its gap at least, and never less than the column needs.
    EXPECT_GE(dock->Content()->height(), (height + 20) * 1);
    QCoreApplication::processEvents();
    EXPECT_GE(box->height(), box->minimumSizeHint().height());
    EXPECT_EQ(dock->StoredTitle(), QStringLiteral("Belichtungsreihe mit 1 Bild(ern)"));

    // The box's check box: the last active exposure stays on, nothing is announced.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, 8));
    box->activateClicked(false);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(receiver->calls.isEmpty()) << receiver->calls.join(QLatin1Char('|')).toStdString();

    dock->UpdateDisplay(nullptr, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dock->Box(i)->isVisible());
    EXPECT_EQ(dock->StoredTitle(), QStringLiteral("Belichtungsreihe"));
}

TEST_F(SeriesDockTest, SwitchingOffOneOfTwoAnnouncesAndDisablesItsControls)
{
    open(2);
    HDRExposureGroupBox *box = dock->Box(1);
    ASSERT_TRUE(box->isCheckable() && box->isChecked());
    box->setChecked(false);
    box->activateClicked(false);
    EXPECT_EQ(receiver->calls, QStringList{QStringLiteral("activate b1.tif false")});
    EXPECT_FALSE(box->m_pDeleteButton->isEnabled());
    EXPECT_FALSE(box->m_pWeightSlider->isEnabled());
    EXPECT_FALSE(box->m_pExposureValueSlider->isEnabled());
    EXPECT_TRUE(box->m_pDeleteButton->isVisible()) << "not the master";
}

TEST_F(SeriesDockTest, ThumbnailClicksSelectExactlyOneAndToggleOff)
{
    open(2);
    HDRExposureLabel *colour = dock->Box(0)->m_pColourLabel;
    dock->Box(1)->m_pWeightmapLabel->SetChecked(true);

    QTest::mouseClick(colour, Qt::LeftButton);
    EXPECT_TRUE(dock->Box(0)->m_bSelected);
    EXPECT_EQ(receiver->calls, QStringList{QStringLiteral("colour b0.tif")});
    int checked = 0;
    for (int i = 0; i < 3; ++i)
        checked += int(dock->Box(i)->m_pColourLabel->m_bChecked) + int(dock->Box(i)->m_pWeightmapLabel->m_bChecked);
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(colour->m_bChecked);

    QTest::mouseClick(colour, Qt::LeftButton);
    EXPECT_FALSE(dock->Box(0)->m_bSelected);
    EXPECT_FALSE(colour->m_bChecked);
    EXPECT_EQ(receiver->calls.size(), 2);

    QTest::mouseClick(dock->Box(1)->m_pWeightmapLabel, Qt::LeftButton);
    EXPECT_EQ(receiver->calls.last(), QStringLiteral("weightmap b1.tif"));
    EXPECT_FALSE(dock->Box(0)->m_bSelected) << "marks of the other boxes are cleared";
}

TEST_F(SeriesDockTest, EqualPresetSetsEveryWeightAndStaysSelected)
{
    open(3);
    for (int i = 0; i < 3; ++i)
        exposure(i)->m_fGlobalWeight = 0.2f + 0.1f * i;
    dock->UpdateDisplay(series.get(), false);
    dock->PresetSelector()->setCurrentIndex(2);
    receiver->calls.clear();
    dock->PresetSelector()->setCurrentIndex(1);
    EXPECT_EQ(dock->PresetSelector()->currentIndex(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(dock->Box(i)->m_pWeightSlider->GetValueF(), 0.5f) << i;
        EXPECT_FLOAT_EQ(exposure(i)->m_fGlobalWeight, 0.5f) << i;
    }
    EXPECT_EQ(receiver->calls, QStringList{QStringLiteral("weight b0.tif 0.5")});

    // A weight set by hand turns the selector to "custom".
    dock->Box(2)->m_pWeightSlider->SetValueInt(80);
    dock->Box(2)->sliderWeightValueChanged();
    EXPECT_EQ(dock->PresetSelector()->currentIndex(), 0);
}

TEST_F(SeriesDockTest, ProjectKeepsOnlyAValidPresetIndex)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.ini"));
    dock->ResetPresetToIndex(3);
    {
        QSettings settings(path, QSettings::IniFormat);
        dock->SaveProject(settings, QString());
    }
    dock->ResetPresetToIndex(1);
    {
        QSettings settings(path, QSettings::IniFormat);
        dock->LoadProject(settings, QString());
    }
    EXPECT_EQ(dock->PresetSelector()->currentIndex(), 3);

    const QVariant stored[] = {QVariant(), QVariant(7), QVariant(QStringLiteral("abc")), QVariant(-1)};
    for (const QVariant &value : stored) {
        QSettings settings(path, QSettings::IniFormat);
        settings.remove(QStringLiteral("ExposureDock/Preset"));
        if (value.isValid())
            settings.setValue(QStringLiteral("ExposureDock/Preset"), value);
        dock->ResetPresetToIndex(2);
        dock->LoadProject(settings, QString());
        EXPECT_EQ(dock->PresetSelector()->currentIndex(), 0) << value.toString().toStdString();
        EXPECT_EQ(dock->PresetSelector()->currentText(), QStringLiteral("HDR WeightPreset custom"));
    }
}

// --- EXIF dock ----------------------------------------------------------------------------------

namespace {

QString rows(int n, const QString &tag)
{
    QString table = QStringLiteral("<table>");
    for (int i = 0; i < n; ++i)
        table += tag + QStringLiteral("<td>k</td><td>v</td></TR>");
    return table + QStringLiteral("</table>");
}

class ExifDockTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window = std::make_unique<QMainWindow>();
        dock = new HDRExifDockwidget(QStringLiteral("Exif-Informationen"), window.get());
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        MainWindowTest::TearDown();
    }
    // An exposure whose metadata counts as read, with main and advanced tables.
    CExposure *tagged(const QString &name, int mainRows, int advancedRows)
    {
        auto *e = new CExposure;
        e->m_strFileName = name;
        e->m_bExifLoaded = true;
        e->m_mapExifTitles[1] = QStringLiteral("Exif - main info");
        e->m_mapExifTables[1] = rows(mainRows, QStringLiteral("<TR>"));
        e->m_mapExifTitles[2] = QStringLiteral("Exif - advanced info");
        e->m_mapExifTables[2] = rows(advancedRows, QStringLiteral("<tr>"));
        return e;
    }

    std::unique_ptr<QMainWindow> window;
    HDRExifDockwidget *dock = nullptr;
};

} // namespace

TEST_F(ExifDockTest, PaneHeightsFollowRowsAndSurviveTheExposure)
{
    std::unique_ptr<CExposure> e(tagged(QStringLiteral("IMG_7.JPG"), 20, 30));
    dock->UpdateExif(e.get());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Exif-Informationen: IMG_7.JPG"));
    EXPECT_EQ(dock->Pane(0)->height(), 407);
    EXPECT_EQ(dock->Pane(1)->height(), 577);
    EXPECT_EQ(dock->Content()->height(), 1034);
    for (int k = 2; k < HDRExifDockwidget::kPanes; ++k)
        EXPECT_FALSE(dock->Pane(k)->isVisible()) << k;

    e.reset(); // the dock keeps its own copy of the texts
    dock->Pane(1)->collapseClicked();
    EXPECT_EQ(dock->Pane(1)->height(), 50);
    EXPECT_EQ(dock->Content()->height(), 407 + 50 + 50);

    dock->Pane(1)->collapseClicked();
    dock->Pane(0)->collapseClicked();
    dock->ShowDefaultCategories();
    EXPECT_TRUE(dock->Pane(0)->IsOpened());
    EXPECT_EQ(dock->Pane(0)->height(), 50) << "sizes wait for the next resize";
}

TEST_F(ExifDockTest, GpsButtonOpensTheMastersPositionWithItsHemisphere)
{
    struct Case {
        const char *latRef, *lonRef;
        bool latNegative, lonNegative;
    };
    const Case cases[] = {{"S", "E", true, false}, {"N", "W", false, true}, {"N", "E", false, false}};
    for (const Case &c : cases) {
        CExposureSeries series;
        auto *master = tagged(QStringLiteral("master.jpg"), 1, 1);
        master->SetGPSData(QString::fromLatin1(c.latRef), QString::fromLatin1(c.lonRef), QStringLiteral("33:51:24.48"),
                           QStringLiteral("151:12:55.08"));
        series.m_vecExposures.push_back(master);
        series.m_pMaster = master;
        std::unique_ptr<CExposure> other(tagged(QStringLiteral("other.jpg"), 2, 2));
        dock->UpdateExif(other.get());
        dock->hide();
        dock->show();
        ASSERT_TRUE(dock->GpsButton()->isVisible());
        openedUrls.clear();
        dock->GpsButton()->click();
        ASSERT_EQ(openedUrls.size(), 1);
        const QString expected = HDRExifDockwidget::MapAddress(
            (c.latNegative ? QStringLiteral("-") : QString()) + master->GetGPSNSvalue(),
            (c.lonNegative ? QStringLiteral("-") : QString()) + master->GetGPSWEvalue());
        EXPECT_EQ(openedUrls[0].toString(), expected);
        EXPECT_TRUE(expected.startsWith(QStringLiteral("https://www.openstreetmap.org/#map=17/")));
        const QStringList position = expected.section(QStringLiteral("/"), -2).split(QLatin1Char('/'));
        EXPECT_NEAR(position[0].toDouble(), c.latNegative ? -33.8568 : 33.8568, 1e-4);
        EXPECT_NEAR(position[1].toDouble(), c.lonNegative ? -151.2153 : 151.2153, 1e-4);
    }
    // Without a position the button hides at the next show.
    CExposureSeries series;
    series.m_vecExposures.push_back(tagged(QStringLiteral("plain.jpg"), 1, 1));
    series.m_pMaster = series.m_vecExposures[0];
    dock->hide();
    dock->show();
    EXPECT_FALSE(dock->GpsButton()->isVisible());
}

TEST_F(MainWindowTest, BuildsTheSeriesDocksHiddenAndConnected)
{
    build();
    auto *exposureDock = m_window->findChild<HDRExposureDockWidget *>(QStringLiteral("m_pExposureSeriesDock"));
    auto *exifDock = m_window->findChild<HDRExifDockwidget *>(QStringLiteral("m_pExifDock"));
    ASSERT_TRUE(exposureDock && exifDock);
    EXPECT_EQ(m_window->m_pExposureSeriesDock, exposureDock);
    EXPECT_EQ(m_window->m_pExifDock, exifDock);
    EXPECT_FALSE(exposureDock->isVisible());
    EXPECT_FALSE(exifDock->isVisible());
    EXPECT_EQ(exposureDock->windowTitle(), QStringLiteral("Belichtungsreihe"));
    m_window->m_pExifAct->setChecked(true);
    emit exifDock->closeClicked();
    EXPECT_FALSE(m_window->m_pExifAct->isChecked());
}

// A photograph without Exif data (a TIFF as a scanner writes it): the dock
// shows no pane without a title or without rows, here none at all.
TEST_F(MainWindowTest, ExifDockShowsNoEmptyPanes)
{
    build();
    const QString photo = NoisyTiff::write(m_home.path() + QStringLiteral("/Elephants.tif"), 320, 240, 3, 900.0f);
    ASSERT_FALSE(photo.isEmpty());
    m_window->loadImage(photo, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_TRUE(m_window->m_pExifAct->isEnabled());
    m_window->m_pExifAct->trigger();
    auto *dock = m_window->findChild<HDRExifDockwidget *>(QStringLiteral("m_pExifDock"));
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(dock->windowTitle().endsWith(QStringLiteral("Elephants.tif"))) << "the dock shows the photograph";
    for (int k = 0; k < HDRExifDockwidget::kPanes; ++k) {
        HDRCollapsible *pane = dock->Pane(k);
        if (!pane->isVisibleTo(dock))
            continue;
        QString title;
        for (const QLabel *label : pane->findChildren<QLabel *>())
            title += label->text();
        EXPECT_FALSE(title.trimmed().isEmpty()) << "pane " << k << " has no title";
        const QTextBrowser *rows = pane->findChild<QTextBrowser *>();
        ASSERT_NE(rows, nullptr);
        EXPECT_FALSE(rows->toPlainText().trimmed().isEmpty()) << "pane " << k << " is empty";
    }
    // This file carries no metadata at all: every pane is hidden.
    EXPECT_EQ(dock->Content()->height(), 50);
}

// The example projects are opened before the window is first shown: the
// exposure dock still lists each of their pictures whole.
TEST_F(MainWindowTest, ExampleProjectsShowWholeExposureBoxes)
{
    build();
    for (int example : {1, 2}) {
        SCOPED_TRACE(example);
        m_window->hide();
        m_window->openExampleProject(example);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        m_window->resize(1280, 800);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        auto *dock = m_window->findChild<HDRExposureDockWidget *>(QStringLiteral("m_pExposureSeriesDock"));
        ASSERT_NE(dock, nullptr);
        ASSERT_TRUE(dock->isVisible());
        const int count = std::min(m_window->m_pExposureSeries->GetNumExposures(), 3);
        for (int i = 0; i < count; ++i) {
            HDRExposureGroupBox *box = dock->Box(i);
            ASSERT_TRUE(box->isVisible()) << i;
            EXPECT_GE(box->height(), box->minimumSizeHint().height()) << "box " << i << " is squashed";
            EXPECT_TRUE(dock->Content()->rect().contains(box->geometry())) << "box " << i << " is cut off";
        }
        m_window->m_pSaveProjectAct->setEnabled(false);
    }
}

#include "test_seriesdocks.moc"
