// The soft local-contrast operators of the expert page: each control acts on
// what its label names. With the strength control at its neutral value the
// picture stays as it was, however far the smoothing or radius control is
// moved; moving the strength control changes it.
#include "mainwindowfixture.h"

#include "core/options.h"
#include "stack/postprocessing.h"
#include "testsupport/noisytiff.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/widgets/hdrslider.h"

#include <QLabel>

#include <cmath>
#include <vector>

namespace {

struct SSoftOperator {
    const char *kernel;
    const char *strength;   // the label of the control that sets the strength
    int iNeutralStrength;   // its value on the slider that leaves the picture alone
    int iMovedStrength;     // a value on the slider that changes the picture clearly
    const char *other;      // the label of the control that sets the size
};

const SSoftOperator kSoftOperators[] = {
    {"MP_calcPixelSoftContrast", "Stärke", 500, 900, "Glättung"}, // per mille
    {"MP_calcPixelSoftDetail", "Details", 50, 90, "Glättung"},
    {"MP_calcPixelLuminanceContrast", "Stärke", 0, 40, "Details"},
};

template <typename Sliders> HDRSlider *sliderLabelled(const Sliders &sliders, const QString &name)
{
    for (HDRSlider *slider : sliders)
        for (const QLabel *label : slider->findChildren<QLabel *>())
            if (label->text() == name)
                return slider;
    return nullptr;
}

// Mean absolute difference of two 16-bit results in levels.
double meanLevelDifference(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b)
{
    if (a.size() != b.size() || a.empty())
        return 65535.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size());
}

class SoftControlsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_bRealTime = COptions::getInstance()->m_bRealTimeMode;
        COptions::getInstance()->m_bRealTimeMode = true;
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        COptions::getInstance()->m_bRealTimeMode = m_bRealTime;
    }

    std::vector<unsigned short> result() const
    {
        int w = 0, h = 0;
        const unsigned short *buffer = m_window->GetActualResultBuffer(&w, &h);
        return buffer ? std::vector<unsigned short>(buffer, buffer + size_t(w) * size_t(h) * 3)
                      : std::vector<unsigned short>();
    }

    static void move(HDRSlider *slider, int value)
    {
        slider->SetValueInt(value);
        emit slider->valueUpdated();
        QCoreApplication::processEvents();
    }

    bool m_bRealTime = true;
};

TEST_F(SoftControlsTest, StrengthControlAtItsNeutralValueLeavesThePicture)
{
    const QString photo = NoisyTiff::write(m_home.path() + QStringLiteral("/soft.tif"), 320, 240, 3, 1500.0f);
    ASSERT_FALSE(photo.isEmpty());
    build();
    m_window->show();
    m_window->loadImage(photo, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    HDRPostProcessingDockWidget *dock = m_window->m_pPostProcessingDock;
    dock->ExpertModeButton()->click();

    for (const SSoftOperator &op : kSoftOperators) {
        SCOPED_TRACE(op.kernel);
        CPostProcessing *stack = dock->CurrentPostProcessing();
        ASSERT_NE(stack, nullptr);
        stack->m_vecOperators.clear();
        dock->SetCurrentPostProcessing(stack);
        m_window->ProcessCurrentStackAtViewSize();
        const std::vector<unsigned short> untouched = result();
        ASSERT_FALSE(untouched.empty());

        const int index = int(dock->Kernels().indexOf(QString::fromLatin1(op.kernel)));
        ASSERT_GE(index, 0);
        dock->addNewOperator(dock->CatalogueItem(index));
        const auto &page = dock->ParameterSet(index);
        HDRSlider *strength = sliderLabelled(page.vpSliders, QString::fromUtf8(op.strength));
        HDRSlider *other = sliderLabelled(page.vpSliders, QString::fromUtf8(op.other));
        ASSERT_NE(strength, nullptr) << op.strength;
        ASSERT_NE(other, nullptr) << op.other;

        move(strength, op.iNeutralStrength);
        for (const int size : {10, 90}) {
            move(other, size);
            EXPECT_LT(meanLevelDifference(untouched, result()), 1.0)
                << op.other << " at " << size << " % changed the picture with " << op.strength << " neutral";
        }
        move(strength, op.iMovedStrength);
        EXPECT_GT(meanLevelDifference(untouched, result()), 50.0) << op.strength << " moved changed nothing";
    }
}

} // namespace
