// Dark and flat frames the way a person uses them: a photograph with hot
// pixels and vignetting opened through the load action, its dark frame and
// flat frame added with the panel's load button, the two corrections
// switched on with their buttons, the result saved through the save action
// and measured.
#include "mainwindowfixture.h"

#include "core/options.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/widgets/hdrslider.h"

#include <FreeImage.h>

#include <QAction>
#include <QFile>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

struct SPicture {
    int width = 0, height = 0;
    std::vector<unsigned short> rgb;
    unsigned short at(int x, int y, int c) const { return rgb[(size_t(y) * width + x) * 3 + c]; }
};

// Brightness of the lens fall-off at (x, y): 1 in the centre, 0.45 in the corners.
float vignette(int x, int y)
{
    const float dx = (x - 0.5f * kWidth) / (0.5f * kWidth), dy = (y - 0.5f * kHeight) / (0.5f * kHeight);
    return 1.0f - 0.275f * (dx * dx + dy * dy);
}

// Hot pixels of the sensor, away from the borders and from each other.
std::vector<std::pair<int, int>> hotPixels()
{
    std::vector<std::pair<int, int>> hot;
    for (int i = 0; i < 36; ++i)
        hot.emplace_back(100 + (i % 9) * 170, 100 + (i / 9) * 300);
    return hot;
}

bool writeTiff(const QString &path, const std::vector<unsigned short> &rgb)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    if (!bitmap)
        return false;
    for (int y = 0; y < kHeight; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
        for (int x = 0; x < kWidth; ++x) {
            const unsigned short *p = &rgb[(size_t(y) * kWidth + x) * 3];
            row[x] = FIRGB16{p[0], p[1], p[2]};
        }
    }
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return saved;
}

SPicture readTiff(const QString &path)
{
    SPicture picture;
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData());
    if (!bitmap)
        return picture;
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        picture.width = int(FreeImage_GetWidth(bitmap));
        picture.height = int(FreeImage_GetHeight(bitmap));
        picture.rgb.resize(size_t(picture.width) * picture.height * 3);
        for (int y = 0; y < picture.height; ++y) {
            const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, picture.height - 1 - y));
            for (int x = 0; x < picture.width; ++x) {
                unsigned short *p = &picture.rgb[(size_t(y) * picture.width + x) * 3];
                p[0] = row[x].red, p[1] = row[x].green, p[2] = row[x].blue;
            }
        }
    }
    FreeImage_Unload(bitmap);
    return picture;
}

// The three files: a dim, evenly lit grey-green night scene seen through the
// lens, with the sensor's hot pixels and a little noise; the dark frame (lens covered:
// the hot pixels on black); the flat frame (an even surface: the fall-off).
void writeFixtures(const QString &photo, const QString &dark, const QString &flat)
{
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 120.0f);
    std::vector<unsigned short> p(size_t(kWidth) * kHeight * 3), d(p.size()), f(p.size());
    const float scene[3] = {8000.0f, 9000.0f, 7000.0f};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * kWidth + x) * 3 + c;
                p[i] = (unsigned short)std::clamp(scene[c] * vignette(x, y) + noise(random), 0.0f, 65535.0f);
                d[i] = (unsigned short)std::clamp(300.0f + 0.2f * noise(random), 0.0f, 65535.0f);
                f[i] = (unsigned short)std::clamp(52000.0f * vignette(x, y) + 0.5f * noise(random), 0.0f, 65535.0f);
            }
    for (const auto &[x, y] : hotPixels())
        for (int c = 0; c < 3; ++c) {
            const size_t i = (size_t(y) * kWidth + x) * 3 + c;
            p[i] = (unsigned short)(p[i] + 24000);
            d[i] = 24000;
        }
    ASSERT_TRUE(writeTiff(photo, p));
    ASSERT_TRUE(writeTiff(dark, d));
    ASSERT_TRUE(writeTiff(flat, f));
}

// How far the hot pixels stand out from their eight neighbours, on average.
double hotPixelExcess(const SPicture &picture)
{
    double sum = 0.0;
    for (const auto &[x, y] : hotPixels()) {
        double around = 0.0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    around += picture.at(x + dx, y + dy, 1);
        sum += picture.at(x, y, 1) - around / 8.0;
    }
    return sum / double(hotPixels().size());
}

// Mean green level of a 24 x 24 patch.
double patch(const SPicture &picture, int x0, int y0)
{
    double sum = 0.0;
    for (int y = y0; y < y0 + 24; ++y)
        for (int x = x0; x < x0 + 24; ++x)
            sum += picture.at(x, y, 1);
    return sum / (24.0 * 24.0);
}

// Corners over centre: 1 for an evenly lit result.
double cornerToCentre(const SPicture &picture)
{
    const double corners = (patch(picture, 4, 4) + patch(picture, kWidth - 28, 4) + patch(picture, 4, kHeight - 28)
                            + patch(picture, kWidth - 28, kHeight - 28))
                           / 4.0;
    return corners / patch(picture, kWidth / 2 - 12, kHeight / 2 - 12);
}

// Answers the open and save dialogs with the next prepared path.
class FileAnsweringHost : public BoxAnsweringHost
{
public:
    QString GetOpenFileName(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
    }
    QString GetSaveFileName(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        return savePath;
    }
    QStringList openPaths;
    QString savePath;
};

class CorrectionFramesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_files);
        m_bPreview = COptions::getInstance()->m_bPreviewMode;
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        COptions::getInstance()->m_bPreviewMode = m_bPreview;
    }

    // A click in the middle of a button, where a person aims: whatever the
    // window shows there gets it.
    static void click(QPushButton *button)
    {
        for (QWidget *w = button->parentWidget(); w; w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w))
                area->ensureWidgetVisible(button);
        QWidget *top = button->window();
        const QPoint at = button->mapTo(top, button->rect().center());
        QWidget *hit = top->childAt(at);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(top, at));
    }

    SPicture save(const char *name)
    {
        m_files.savePath = m_home.path() + QLatin1Char('/') + QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".tiff");
        m_window->m_pSaveResultImageAct->trigger();
        EXPECT_TRUE(m_window->m_bLastSaveSucceeded) << name;
        return readTiff(m_files.savePath);
    }

    FileAnsweringHost m_files;
    bool m_bPreview = true;
};

TEST_F(CorrectionFramesTest, DarkAndFlatFramesRepairTheSavedResultWhileSwitchedOn)
{
    const QString photo = m_home.path() + QStringLiteral("/photo.tif");
    const QString dark = m_home.path() + QStringLiteral("/dark.tif");
    const QString flat = m_home.path() + QStringLiteral("/flat.tif");
    writeFixtures(photo, dark, flat);
    build();
    HDRMainWindow *window = m_window.get();
    window->resize(1600, 1000);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Saving in the reduced preview asks to recompute at full size: yes.
    m_files.answerYes = true;
    // The crop dialog on saving is not part of this road.
    window->m_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->setChecked(false);
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;

    m_files.openPaths = {photo};
    window->m_pLoadImageAct->trigger();
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    ASSERT_TRUE(panel->m_pDeNoiseDarkFlatLoadButton->isVisible());
    const SPicture before = save("before");
    ASSERT_EQ(before.width, kWidth);

    // The dark frame through the load button of the correction row.
    m_files.openPaths = {dark};
    click(panel->m_pDeNoiseDarkFlatLoadButton);
    ASSERT_TRUE(panel->m_pDeNoiseDarkButton->isEnabled());
    EXPECT_FALSE(panel->IsDeNoiseDarkFrameActive()); // loading switches nothing on
    EXPECT_EQ(save("dark loaded").rgb, before.rgb);

    // The dark frame alone: hot pixels gone, the fall-off still there.
    click(panel->m_pDeNoiseDarkButton);
    ASSERT_TRUE(panel->IsDeNoiseDarkFrameActive());
    EXPECT_TRUE(panel->m_pDeNoiseDarkFlatIterationSlider->isVisible());
    const SPicture darkOnly = save("dark only");
    EXPECT_LT(std::fabs(hotPixelExcess(darkOnly)), 1500.0);
    EXPECT_NEAR(cornerToCentre(darkOnly), cornerToCentre(before), 0.02);

    // The flat frame added; the dark correction stays on.
    m_files.openPaths = {flat};
    click(panel->m_pDeNoiseDarkFlatLoadButton);
    ASSERT_NE(window->m_pExposureSeries->GetDarkFrame(), nullptr);
    ASSERT_NE(window->m_pExposureSeries->GetFlatFrame(), nullptr);
    EXPECT_FALSE(panel->m_pDeNoiseDarkFlatLoadButton->isEnabled());
    ASSERT_TRUE(panel->m_pDeNoiseFlatButton->isEnabled());
    EXPECT_TRUE(panel->IsDeNoiseDarkFrameActive());
    EXPECT_FALSE(panel->IsDeNoiseFlatFrameActive());

    // Both on, the flat correction at its full strength.
    click(panel->m_pDeNoiseFlatButton);
    ASSERT_TRUE(panel->IsDeNoiseDarkFrameActive());
    ASSERT_TRUE(panel->IsDeNoiseFlatFrameActive());
    EXPECT_TRUE(panel->m_pDeNoiseDarkFlatIterationSlider->isVisible());
    EXPECT_TRUE(panel->m_pDeNoiseDarkFlatIntensitySlider->isVisible());
    panel->m_pDeNoiseDarkFlatIntensitySlider->InnerSlider()->setFocus();
    QTest::keyClick(panel->m_pDeNoiseDarkFlatIntensitySlider->InnerSlider(), Qt::Key_End);
    EXPECT_EQ(panel->m_pDeNoiseDarkFlatIntensitySlider->GetValueInt(), 200);
    const SPicture corrected = save("corrected");
    ASSERT_EQ(corrected.width, kWidth);

    const double hotBefore = hotPixelExcess(before), hotAfter = hotPixelExcess(corrected);
    EXPECT_GT(hotBefore, 10000.0);
    EXPECT_LT(std::fabs(hotAfter), 1500.0) << "hot pixels stand out by " << hotAfter;
    const double evenBefore = cornerToCentre(before), evenAfter = cornerToCentre(corrected);
    EXPECT_LT(evenBefore, 0.6);
    EXPECT_GT(evenAfter, 0.93) << "corners to centre " << evenAfter;
    EXPECT_LT(evenAfter, 1.07) << "corners to centre " << evenAfter;

    // Switched off again: the uncorrected result.
    click(panel->m_pDeNoiseDarkButton);
    click(panel->m_pDeNoiseFlatButton);
    EXPECT_FALSE(panel->IsDeNoiseDarkFrameActive());
    EXPECT_FALSE(panel->IsDeNoiseFlatFrameActive());
    EXPECT_FALSE(panel->m_pDeNoiseDarkFlatIntensitySlider->isVisible());
    const SPicture off = save("off");
    EXPECT_EQ(off.rgb, before.rgb);
}

// Each button of the correction row explains itself in the shipped
// languages, and the load button names the two buttons that switch the
// corrections on.
TEST_F(MainWindowTest, CorrectionRowButtonsCarryTheirOwnTooltips)
{
    for (const char *locale : {"de_DE", "en_GB"}) {
        SCOPED_TRACE(locale);
        QTranslator shipped;
        ASSERT_TRUE(shipped.load(COptions::translationsFolder() + QStringLiteral("/brelmont_") + QLatin1String(locale)));
        QCoreApplication::installTranslator(&shipped);
        build();
        QCoreApplication::removeTranslator(&shipped);
        const HDRPostProcessingDockWidget *panel = m_window->m_pPostProcessingDock;
        const QPushButton *row[] = {panel->m_pDeNoiseDarkDeleteButton, panel->m_pDeNoiseDarkButton,
                                    panel->m_pDeNoiseDarkShowButton,   panel->m_pDeNoiseDarkFlatLoadButton,
                                    panel->m_pDeNoiseFlatShowButton,   panel->m_pDeNoiseFlatButton,
                                    panel->m_pDeNoiseFlatDeleteButton};
        QSet<QString> tips;
        for (const QPushButton *button : row) {
            const QString tip = button->toolTip();
            EXPECT_FALSE(tip.contains(QStringLiteral("Tooltip"), Qt::CaseInsensitive)) << qPrintable(tip);
            tips.insert(tip);
        }
        EXPECT_EQ(tips.size(), 7);
        const QString load = panel->m_pDeNoiseDarkFlatLoadButton->toolTip();
        EXPECT_TRUE(load.contains(QStringLiteral("Darkframe")) && load.contains(QStringLiteral("Flatframe")))
            << qPrintable(load);
    }
}

} // namespace
