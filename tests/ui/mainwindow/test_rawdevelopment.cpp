// The RAW development options dialog inside the real main window: built once
// with it, opened from its action and run modally; closing and confirming,
// the operator dock's copy, the reset, the groups around received images, and
// what its options do to pictures the window loads (a grey TIFF, a DNG).
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/loaddevelopment.h"
#include "document/rawmoduledata.h"
#include "fakewindows.h"
#include "testdng.h"
#include "ui/raw/rawdevelopment_defaults.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/widgets/hdrslider.h"

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace {

class CountingOperatorDock : public FakeOperatorDock
{
public:
    using FakeOperatorDock::FakeOperatorDock;
    void SetDeGhostValuesFromRAWDevelopment() override { ++copies; }
    int copies = 0;
};

class RawDevelopmentTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_iRawDevOnLoad = MP_UI_GetRawDevOnLoadMode();
        MP_UI_SetPainterPanoramaMode(0);
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        MP_UI_SetRawDevOnLoadMode(m_iRawDevOnLoad);
        MP_UI_SetPainterPanoramaMode(0);
        SetLoadDevelopmentOptions(SLoadDevelopmentOptions());
    }

    HDRRAWDevelopmentWindow *dialog() const { return m_window->m_pRAWDevelopmentWindow; }

    // Runs the step once the modal dialog is up (the window may run progress
    // scopes before it); the step must close it.
    void whileModal(const std::function<void(HDRRAWDevelopmentWindow *)> &step)
    {
        auto *poll = new QTimer(m_window.get());
        QObject::connect(poll, &QTimer::timeout, m_window.get(), [this, poll, step] {
            if (QApplication::activeModalWidget() != dialog())
                return;
            poll->deleteLater();
            poll->stop();
            step(dialog());
        });
        poll->start(5);
    }

    QString rawdevFile() const { return userFolder() + QStringLiteral("rawdev.ini"); }

    // A 16-bit RGB TIFF of one grey level.
    QString greyTiff(unsigned short level)
    {
        const QString path = m_home.path() + QStringLiteral("/grey.tif");
        FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, 300, 280);
        for (unsigned y = 0; y < FreeImage_GetHeight(bitmap); ++y) {
            auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, int(y)));
            for (unsigned x = 0; x < FreeImage_GetWidth(bitmap); ++x)
                row[x] = {level, level, level};
        }
        EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE));
        FreeImage_Unload(bitmap);
        return path;
    }

    // The master exposure's full-size picture (16-bit RGB).
    std::vector<unsigned short> masterPicture(int *width = nullptr, int *height = nullptr) const
    {
        const CExposureSeries *series = m_window->m_pExposureSeries;
        if (!series || !series->m_pMaster || !series->m_pMaster->m_pusBuffer)
            return {};
        if (width)
            *width = series->m_iWidth;
        if (height)
            *height = series->m_iHeight;
        const unsigned short *p = series->m_pMaster->m_pusBuffer;
        return std::vector<unsigned short>(p, p + size_t(series->m_iWidth) * size_t(series->m_iHeight) * 3);
    }

    int m_iRawDevOnLoad = 0;
};

TEST_F(RawDevelopmentTest, ActionOpensTheOneDialogModally)
{
    build();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(g_pRAWDevelopment, dialog());
    EXPECT_EQ(dialog()->parent(), m_window.get());
    EXPECT_EQ(m_window->findChildren<HDRRAWDevelopmentWindow *>().size(), 1);
    EXPECT_FALSE(dialog()->isVisible());

    bool shown = false;
    int rows = 0;
    whileModal([&](HDRRAWDevelopmentWindow *d) {
        shown = d->isVisible() && d->m_pWhiteBalanceListWidget->isVisible();
        rows = d->m_pWhiteBalanceListWidget->count();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    MP_UI_SetShowExecuteKernelOutput(1);
    CapturedOutput output;
    m_window->m_pRawDevelopmentAct->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(rows, 15);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(output.lines().contains(QStringLiteral("rawDevelopment: 0")));
}

TEST_F(RawDevelopmentTest, EscapeWritesTheDefaultsGivesTheDockItsTextAndCopiesOnce)
{
    build();
    CountingOperatorDock dock(m_window.get(), QStringLiteral("Operator"));
    IHDROperatorDock *realDock = m_window->m_pHDROperatorDock;
    m_window->m_pHDROperatorDock = &dock;
    m_window->UpdateInfoText(QStringLiteral("earlier text"));
    QSignalSpy closed(dialog(), &HDRRAWDevelopmentWindow::closed);

    QString helpWhileOpen;
    whileModal([&](HDRRAWDevelopmentWindow *d) {
        helpWhileOpen = m_window->InfoDockText();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    CapturedOutput quiet;
    m_window->rawDevelopment();
    m_window->m_pHDROperatorDock = realDock;

    EXPECT_EQ(helpWhileOpen, QStringLiteral("HDRRAWDevelopmentWindow tavin TopicHDRRAWDevelopmentWindow tavin"
                                            "HDRRAWDevelopmentWindow Exif-Orientation"));
    EXPECT_EQ(m_window->InfoDockText(), QStringLiteral("earlier text"));
    EXPECT_FALSE(dialog()->m_bConfirmed);
    EXPECT_EQ(MP_UI_GetPainterPanoramaMode(), 0);
    EXPECT_EQ(dock.copies, 1);
    EXPECT_EQ(closed.count(), 1);
    RawDevelopmentDefaults::ExpectDefaults(rawdevFile());
}

TEST_F(RawDevelopmentTest, ConfirmedPanoramaReachesTheEngineAndTheNextShowing)
{
    build();
    whileModal([](HDRRAWDevelopmentWindow *d) {
        d->m_pDeGhostPanoramaCheckBox->setChecked(true);
        QTest::mouseClick(d->m_pConfirmButton, Qt::LeftButton);
    });
    MP_UI_SetShowExecuteKernelOutput(1);
    {
        CapturedOutput output;
        m_window->m_pRawDevelopmentAct->trigger();
        EXPECT_TRUE(output.lines().contains(QStringLiteral("rawDevelopment: 1")));
    }
    EXPECT_TRUE(dialog()->m_bConfirmed);
    EXPECT_EQ(MP_UI_GetPainterPanoramaMode(), 1);

    // The next showing takes the engine's mode, whatever the box held.
    dialog()->m_pDeGhostPanoramaCheckBox->setChecked(false);
    bool ticked = false;
    bool confirmedWhileOpen = true;
    whileModal([&](HDRRAWDevelopmentWindow *d) {
        ticked = d->m_pDeGhostPanoramaCheckBox->isChecked();
        confirmedWhileOpen = d->m_bConfirmed;
        d->close();
    });
    CapturedOutput quiet;
    m_window->rawDevelopment();
    EXPECT_TRUE(ticked);
    EXPECT_FALSE(confirmedWhileOpen);
    EXPECT_FALSE(dialog()->m_bConfirmed);
}

TEST_F(RawDevelopmentTest, ResetOfTheCalculationSettingsWritesTheDefaults)
{
    build();
    CountingOperatorDock dock(m_window.get(), QStringLiteral("Operator"));
    IHDROperatorDock *realDock = m_window->m_pHDROperatorDock;
    m_window->m_pHDROperatorDock = &dock;
    dialog()->m_pScaleSpinBox->setValue(300.0);
    dialog()->Typ4Button->click();
    m_window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    m_host.answerYes = false;
    m_window->resetGfxCalcSettings(); // "Nein": nothing changes
    EXPECT_EQ(dialog()->m_pScaleSpinBox->value(), 300.0);
    m_host.answerYes = true;
    m_window->resetGfxCalcSettings();
    m_window->m_pHDROperatorDock = realDock;
    EXPECT_EQ(dialog()->m_pScaleSpinBox->value(), 100.0);
    EXPECT_EQ(dialog()->getImageTypeIndex(), 0);
    EXPECT_EQ(dock.copies, 1);
    RawDevelopmentDefaults::ExpectDefaults(rawdevFile());
}

TEST_F(RawDevelopmentTest, ShownBeforeLoadingAndACancelAbandonsTheLoad)
{
    build();
    const QString path = greyTiff(30000);
    MP_UI_SetRawDevOnLoadMode(1);
    dialog()->m_pShowAgainCheckBox->setChecked(true);
    whileModal([](HDRRAWDevelopmentWindow *d) { QTest::keyClick(d, Qt::Key_Escape); });
    {
        CapturedOutput quiet;
        m_window->loadImage(path, true);
    }
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);

    whileModal([](HDRRAWDevelopmentWindow *d) { d->m_pConfirmButton->click(); });
    {
        CapturedOutput quiet;
        m_window->loadImage(path, true);
    }
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 1);
}

TEST_F(RawDevelopmentTest, ReceivedSingleImageLoadsWithoutTheGroupsSeveralWithThem)
{
    build();
    m_window->m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->setChecked(false);
    HDRRAWDevelopmentWindow *d = dialog();
    d->m_pColorspaceGroupBox->setChecked(true);
    d->m_pWhiteBalanceGroupBox->setChecked(true);
    d->m_pAlignmentGroupBox->setChecked(false);
    std::vector<SLoadDevelopmentOptions> during;
    m_window->m_fnReceivedLoad = [&](const QStringList &, bool) { during.push_back(GetLoadDevelopmentOptions()); };
    CapturedOutput quiet;
    m_window->InterpretReceivedMessage(QStringLiteral("x/a.jpg"), false);
    m_window->InterpretReceivedMessage(QStringLiteral("x/a.jpg x/b.jpg"), false);
    ASSERT_EQ(during.size(), 2u);
    EXPECT_FALSE(during[0].bColorspace || during[0].bWhiteBalance || during[0].bAlignment);
    EXPECT_TRUE(during[1].bColorspace && during[1].bWhiteBalance);
    EXPECT_FALSE(during[1].bAlignment);
    // Afterwards the groups are as the user left them.
    EXPECT_TRUE(d->m_pColorspaceGroupBox->isChecked());
    EXPECT_TRUE(d->m_pWhiteBalanceGroupBox->isChecked());
    EXPECT_FALSE(d->m_pAlignmentGroupBox->isChecked());
    EXPECT_TRUE(GetLoadDevelopmentOptions().bWhiteBalance);
}

TEST_F(RawDevelopmentTest, AutomaticWhiteBalanceMeasuresThePictureAndLightSourcesKeepTheirArithmetic)
{
    build();
    const QString path = greyTiff(32768);
    dialog()->m_pAlignmentGroupBox->setChecked(false);
    dialog()->m_pWhiteBalanceGroupBox->setChecked(true);
    ASSERT_EQ(dialog()->m_pWhiteBalanceListWidget->currentRow(), 0);
    testing::internal::CaptureStdout();
    m_window->loadImage(path, true);
    const QString output = QString::fromStdString(testing::internal::GetCapturedStdout());
    const QRegularExpressionMatch line =
        QRegularExpression(QStringLiteral("MP_GetWhiteValue r:([0-9.]+) g:([0-9.]+) b:([0-9.]+)")).match(output);
    ASSERT_TRUE(line.hasMatch()) << output.toStdString();
    EXPECT_EQ(line.captured(1), line.captured(2));
    EXPECT_EQ(line.captured(2), line.captured(3));
    EXPECT_NEAR(line.captured(1).toDouble(), 0.25, 0.01);
    // The picture's own white leaves a grey picture grey (a temperature
    // would tint it).
    const std::vector<unsigned short> automatic = masterPicture();
    ASSERT_FALSE(automatic.empty());
    EXPECT_NEAR(automatic[0], automatic[1], 1);
    EXPECT_NEAR(automatic[1], automatic[2], 1);

    // "Mittagssonne" develops as the published 5700 K always did.
    dialog()->m_pWhiteBalanceListWidget->setCurrentRow(9);
    ASSERT_EQ(GetLoadDevelopmentOptions().fWhiteBalanceKelvin, 5700.0f);
    {
        CapturedOutput quiet;
        testing::internal::CaptureStdout();
        m_window->loadImage(path, true);
        testing::internal::GetCapturedStdout();
    }
    const std::vector<unsigned short> daylight = masterPicture();
    SLoadDevelopmentOptions standIn;
    standIn.bWhiteBalance = true;
    standIn.fWhiteBalanceKelvin = 5700.0f;
    SetLoadDevelopmentOptions(standIn);
    {
        CapturedOutput quiet;
        testing::internal::CaptureStdout();
        m_window->loadImage(path, true);
        testing::internal::GetCapturedStdout();
    }
    const std::vector<unsigned short> expected = masterPicture();
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(daylight == expected);
    EXPECT_NE(daylight, automatic);
}

} // namespace

namespace {

// The scene of the test DNG: twelve patches of 100 x 100 pixels, linear.
const std::array<quint16, 3> kPatches[3][4] = {
    {{40000, 10000, 8000}, {10000, 30000, 9000}, {8000, 12000, 36000}, {20000, 20000, 20000}},
    {{30000, 26000, 6000}, {6000, 24000, 28000}, {24000, 9000, 24000}, {5000, 5000, 5000}},
    {{36000, 18000, 6000}, {40000, 40000, 40000}, {30000, 20000, 15000}, {12000, 18000, 30000}},
};

TestDng::Scene patchScene(float r, float g, float b)
{
    return [r, g, b](int x, int y) {
        const std::array<quint16, 3> &c = kPatches[std::min(y / 100, 2)][std::min(x / 100, 3)];
        return std::array<quint16, 3>{quint16(c[0] * r), quint16(c[1] * g), quint16(c[2] * b)};
    };
}

// The colour at the centre of a patch, on a picture of w x h.
std::array<int, 3> patchColour(const std::vector<unsigned short> &picture, int w, int h, int px, int py)
{
    const int x = (px * 100 + 50) * w / 400, y = (py * 100 + 50) * h / 300;
    const unsigned short *p = &picture[(size_t(y) * size_t(w) + size_t(x)) * 3];
    return {p[0], p[1], p[2]};
}

TEST_F(RawDevelopmentTest, CameraRawFileLoadsWithTheStoredOptionsAndACorruptOneIsRefused)
{
    const QString path = m_home.path() + QStringLiteral("/scene.dng");
    ASSERT_TRUE(TestDng::write(path, 400, 300, patchScene(1.0f, 1.0f, 1.0f)));
    build();
    ContinuingServices services;
    {
        CapturedOutput quiet;
        m_window->loadImage(path, true);
    }
    int w = 0, h = 0;
    std::vector<unsigned short> picture = masterPicture(&w, &h);
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(QSize(w, h), QSize(400, 300));
    // The development keeps the scene's colours: each scene level becomes one
    // working level, the same in every channel and patch, rising with it.
    std::map<int, std::vector<int>> levels;
    for (int py = 0; py < 3; ++py)
        for (int px = 0; px < 4; ++px) {
            const std::array<int, 3> c = patchColour(picture, w, h, px, py);
            for (int k = 0; k < 3; ++k)
                levels[kPatches[py][px][size_t(k)]].push_back(c[size_t(k)]);
        }
    int below = -1;
    for (const auto &[scene, found] : levels) {
        const auto [low, high] = std::minmax_element(found.begin(), found.end());
        EXPECT_LE(*high - *low, 3) << "scene level " << scene;
        EXPECT_GT(*low, below) << "scene level " << scene;
        below = *high;
    }
    EXPECT_TRUE(services.errorLogs.isEmpty()) << services.errorLogs.join(QLatin1Char('\n')).toStdString();
    m_window.reset();

    // rawdev.ini asks for the automatic white balance and half the pixels;
    // the scene carries a warm cast.
    ASSERT_TRUE(TestDng::write(path, 400, 300, patchScene(1.25f, 1.0f, 0.75f)));
    {
        QFile file(rawdevFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nm_pWhiteBalanceGroupBox=true\nm_pScaleSpinBox=50\n");
    }
    build();
    {
        CapturedOutput quiet;
        m_window->loadImage(path, true);
    }
    picture = masterPicture(&w, &h);
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(QSize(w, h), QSize(333, 250)); // 50 % of the pixels, then at least 250 high
    for (const auto &[px, py] : {std::pair{3, 0}, std::pair{3, 1}, std::pair{1, 2}}) {
        // Without the balance the cast leaves red 1.3 times blue here.
        const std::array<int, 3> grey = patchColour(picture, w, h, px, py);
        EXPECT_LT(double(grey[0]) / grey[2], 1.08) << px << "," << py;
        EXPECT_GT(double(grey[0]) / grey[2], 0.93) << px << "," << py;
    }

    // Corrupt files are refused by name; the document and the options stay.
    const QByteArray good = TestDng::make(400, 300, patchScene(1.0f, 1.0f, 1.0f));
    const struct {
        const char *name;
        QByteArray bytes;
    } corrupt[] = {{"cut.dng", good.left(good.size() / 2)},
                   {"wide.dng", TestDng::withTagValue(good, 256, 60000)}};
    const QByteArray options = [this] {
        QFile file(rawdevFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    for (const auto &c : corrupt) {
        SCOPED_TRACE(c.name);
        const QString corruptPath = m_home.path() + QLatin1Char('/') + QLatin1String(c.name);
        QFile file(corruptPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        services.errorLogs.clear();
        {
            CapturedOutput quiet;
            m_window->loadImage(corruptPath, false);
        }
        ASSERT_EQ(services.errorLogs.size(), 1);
        EXPECT_TRUE(services.errorLogs[0].contains(QLatin1String(c.name) + QStringLiteral(": Datei konnte nicht geladen werden.")))
            << services.errorLogs[0].toStdString();
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        EXPECT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 1);
        EXPECT_TRUE(masterPicture() == picture);
    }
    QFile file(rawdevFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), options);
}

// Naming the light a picture was taken in removes that light's cast: candle
// light makes the picture cooler, shade warmer, in the direction the RAW
// adjustment's temperature slider takes for a lower or higher temperature.
TEST_F(RawDevelopmentTest, LightSourceCorrectsThePictureForThatLight)
{
    const QString path = m_home.path() + QStringLiteral("/warm.dng");
    ASSERT_TRUE(TestDng::write(path, 400, 300, patchScene(1.25f, 1.0f, 0.75f)));
    build();
    ContinuingServices services;
    HDRRAWDevelopmentWindow *d = dialog();
    d->m_pAlignmentGroupBox->setChecked(false);
    QListWidget *lights = d->m_pWhiteBalanceListWidget;
    auto rowOf = [lights](const char *text) {
        const QList<QListWidgetItem *> found = lights->findItems(QString::fromUtf8(text), Qt::MatchExactly);
        return found.size() == 1 ? lights->row(found[0]) : -1;
    };
    // Red over blue of the grey patch (20000 in every channel before the
    // cast), the picture loaded with the light of that row or, for -1,
    // without a white balance.
    auto redOverBlue = [&](int row) {
        d->m_pWhiteBalanceGroupBox->setChecked(row >= 0);
        if (row >= 0)
            lights->setCurrentRow(row);
        {
            CapturedOutput quiet;
            testing::internal::CaptureStdout();
            m_window->loadImage(path, true);
            testing::internal::GetCapturedStdout();
        }
        int w = 0, h = 0;
        const std::vector<unsigned short> picture = masterPicture(&w, &h);
        if (picture.empty())
            return 0.0;
        const std::array<int, 3> grey = patchColour(picture, w, h, 3, 0);
        return double(grey[0]) / std::max(grey[2], 1);
    };
    const int candle = rowOf("Kerzenschein"), noon = rowOf("Mittagssonne"), shade = rowOf("Blauer Himmel (Schatten)");
    ASSERT_GT(candle, 0);
    ASSERT_GT(noon, 0);
    ASSERT_GT(shade, 0);
    const double uncorrected = redOverBlue(-1);
    EXPECT_GT(uncorrected, 1.2); // the warm cast, after the development's tone curve
    // The RAW adjustment's temperature slider (1000 to 14500 K) at the
    // temperatures of candle light and shade, on the uncorrected picture.
    int w = 0, h = 0;
    const std::vector<unsigned short> warm = masterPicture(&w, &h);
    ASSERT_FALSE(warm.empty());
    auto adjusted = [&](float kelvin) {
        MP_RAWADJUST_DATA data = SRawModuleData::NeutralBlock();
        SRawModuleData::SetValue(data, SRawModuleData::eWHITEBALANCE_TEMPERATURE, (kelvin - 1000.0f) / 13500.0f);
        std::vector<unsigned short> source = warm, result(warm.size());
        m_window->m_pExposureSeries->CalcRAWAdjustOnBuffer(data, unsigned(w), unsigned(h), source.data(),
                                                           result.data(), -1, 0.0f, 1.0f, 1.0f);
        const std::array<int, 3> grey = patchColour(result, w, h, 3, 0);
        return double(grey[0]) / std::max(grey[2], 1);
    };
    EXPECT_LT(adjusted(1500.0f), uncorrected);
    EXPECT_GT(adjusted(9000.0f), uncorrected);

    const double byCandle = redOverBlue(candle), byNoon = redOverBlue(noon), byShade = redOverBlue(shade);
    EXPECT_LT(byCandle, 0.8 * uncorrected) << "candle light: the warm cast is taken out";
    EXPECT_LT(byCandle, byNoon);
    EXPECT_LT(byNoon, byShade);
    EXPECT_GT(byShade, 1.05 * uncorrected) << "shade: the picture becomes warmer";
    // "automatisch" measures the picture's own white, as before.
    const double automatic = redOverBlue(rowOf("automatisch"));
    EXPECT_NEAR(automatic, 1.0, 0.08);
    EXPECT_TRUE(services.errorLogs.isEmpty()) << services.errorLogs.join(QLatin1Char('\n')).toStdString();
}

} // namespace
