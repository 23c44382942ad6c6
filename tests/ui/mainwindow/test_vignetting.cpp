// The vignetting operator of the expert page under English: its controls'
// names, the hidden falloff control at 0, and what the intensity slider does
// to an even grey photograph.
#include "mainwindowfixture.h"

#include "core/options.h"
#include "stack/postprocessing.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/widgets/hdrslider.h"

#include <FreeImage.h>

#include <QFile>
#include <QLabel>
#include <QTranslator>

#include <vector>

namespace {

constexpr int kVignetteWidth = 320, kVignetteHeight = 240;
constexpr unsigned short kGrey = 30000;

QString writeEvenGrey(const QString &path)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kVignetteWidth, kVignetteHeight);
    for (int y = 0; y < kVignetteHeight; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < kVignetteWidth; ++x)
            row[x] = {kGrey, kGrey, kGrey};
    }
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return saved ? path : QString();
}

QStringList labelsOf(const HDRSlider *slider)
{
    QStringList texts;
    for (const QLabel *label : slider->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

class VignettingTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_bRealTime = COptions::getInstance()->m_bRealTimeMode;
        COptions::getInstance()->m_bRealTimeMode = true;
        ASSERT_TRUE(m_english.load(COptions::translationsFolder() + QStringLiteral("/brelmont_en_GB")));
        QCoreApplication::installTranslator(&m_english);
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        QCoreApplication::removeTranslator(&m_english);
        COptions::getInstance()->m_bRealTimeMode = m_bRealTime;
    }

    // Green of the result at (fx, fy) of its width and height, over the grey.
    double gain(double fx, double fy) const
    {
        int w = 0, h = 0;
        const unsigned short *result = m_window->GetActualResultBuffer(&w, &h);
        if (!result || w < 2 || h < 2)
            return 0.0;
        const int x = std::min(int(fx * w), w - 1), y = std::min(int(fy * h), h - 1);
        return double(result[(size_t(y) * size_t(w) + size_t(x)) * 3 + 1]) / kGrey;
    }

    QTranslator m_english;
    bool m_bRealTime = true;
};

TEST_F(VignettingTest, IntensityBrightensTheEdgesAndLeavesTheMiddleAsItWas)
{
    const QString photo = writeEvenGrey(m_home.path() + QStringLiteral("/grey.tif"));
    ASSERT_FALSE(photo.isEmpty());
    build();
    m_window->show();
    m_window->loadImage(photo, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    HDRPostProcessingDockWidget *dock = m_window->m_pPostProcessingDock;
    dock->ExpertModeButton()->click();
    ASSERT_NEAR(gain(0.5, 0.5), 1.0, 0.01);

    const int index = int(dock->Kernels().indexOf(QStringLiteral("MP_calcPixelVignette")));
    ASSERT_GE(index, 0);
    dock->addNewOperator(dock->CatalogueItem(index));
    CPostProcessing *stack = dock->CurrentPostProcessing();
    ASSERT_NE(stack, nullptr);
    ASSERT_FALSE(stack->m_vecOperators.isEmpty());
    SOperator &vignette = stack->m_vecOperators.last();
    const auto &page = dock->ParameterSet(index);
    ASSERT_EQ(page.vpSliders.size(), 3);

    // "Intensität", a hidden falloff control at 0, "Seitenverhältnis".
    EXPECT_TRUE(labelsOf(page.vpSliders[0]).contains(QStringLiteral("Intensity")))
        << labelsOf(page.vpSliders[0]).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(page.vpSliders[1]->isHidden());
    EXPECT_TRUE(labelsOf(page.vpSliders[2]).contains(QStringLiteral("Aspect ratio")))
        << labelsOf(page.vpSliders[2]).join(QLatin1Char('|')).toStdString();
    ASSERT_GE(vignette.vecParameters.size(), 3);
    EXPECT_EQ(vignette.vecParameters[1].pfValues[0], 0.0f);
    EXPECT_NEAR(gain(0.5, 0.5), 1.0, 0.01) << "neutral at 50 %";

    // At 63 % the corners brighten by about half; the middle stays.
    page.vpSliders[0]->SetValueInt(63);
    emit page.vpSliders[0]->valueUpdated();
    QCoreApplication::processEvents();
    EXPECT_NEAR(vignette.vecParameters[0].pfValues[0], 0.63f, 0.001f);
    EXPECT_NEAR(gain(0.5, 0.5), 1.0, 0.01);
    EXPECT_LT(gain(0.75, 0.5), 1.1);
    for (const auto &[fx, fy] : {std::pair{0.0, 0.0}, std::pair{0.999, 0.999}}) {
        EXPECT_GT(gain(fx, fy), 1.2) << fx;
        EXPECT_LT(gain(fx, fy), 1.7) << fx;
    }

    // A stack that stored another falloff (a project or preset of before)
    // keeps it when its intensity is moved.
    vignette.vecParameters[1].pfValues[0] = 0.5f;
    dock->SetCurrentPostProcessing(stack);
    page.vpSliders[0]->SetValueInt(60);
    emit page.vpSliders[0]->valueUpdated();
    EXPECT_EQ(stack->m_vecOperators.last().vecParameters[1].pfValues[0], 0.5f);
}

} // namespace
