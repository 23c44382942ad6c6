// The HDR operator dock: catalogue and presets, smoothing, project keys and
// profiles, the automatic compression, deghost exchange and export area.
#include "MP_stats.h"
#include "core/options.h"
#include "document/exposureseries.h"
#include "mainwindowfixture.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class OperatorDockTest : public ::testing::Test
{
protected:
    void SetUp() override { dock = make(); }
    std::unique_ptr<HDROperatorDockWidget> make(const QString &catalogue = QStringLiteral(":/operators/HDROperators.xml"))
    {
        CapturedOutput quiet;
        return std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"), nullptr, Qt::WindowFlags(),
                                                       catalogue);
    }
    int position(int row, int slot) const
    {
        QWidget *page = dock->m_pParameterStack->widget(row);
        return page->layout()->indexOf(dock->Slider(row, slot));
    }
    QTemporaryDir folder;
    std::unique_ptr<HDROperatorDockWidget> dock;
};

// A catalogue of `count` listed operators with five visible sliders each
// (slots in order), plus one of a newer version and one hidden operator.
QString writeCatalogue(const QString &path, int count)
{
    QString xml = QStringLiteral("<operators>");
    auto op = [](int i, const char *visible, const char *version) {
        QString s = QStringLiteral("<operator visible=\"%1\" version=\"%2\" name=\"Op%3\" kernel=\"MP_calcPixelOp%3\">")
                        .arg(QLatin1String(visible), QLatin1String(version))
                        .arg(i);
        for (int k = 0; k < 5; ++k)
            s += QStringLiteral("<parameter visible=\"1\" order=\"%1\" type=\"slider\" style=\" \" name=\"P%1\" "
                                "low=\"a\" high=\"b\" min=\"0\" max=\"100\" unit=\"%\" default=\"0.5\" grating=\"0\"/>")
                     .arg(k);
        return s + QStringLiteral("</operator>");
    };
    xml += op(900, "1", "301") + op(901, "0", "300");
    for (int i = 0; i < count; ++i)
        xml += op(i, "1", "300");
    xml += QStringLiteral("</operators>");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(xml.toUtf8());
    return path;
}

} // namespace

TEST_F(OperatorDockTest, ShippedCatalogueStartsOnTheAveragePreset)
{
    EXPECT_EQ(dock->GetHDRAlgorithmAmount(), 2);
    EXPECT_EQ(dock->GetHDRAlgorithmText(0), QStringLiteral("Durchschnitt"));
    EXPECT_EQ(dock->GetHDRAlgorithmText(1), QStringLiteral("Entropie"));
    EXPECT_EQ(dock->m_pPresetComboBox->count(), 5);
    EXPECT_EQ(dock->GetKernelName(), QStringLiteral("MP_calcPixelHDRaverage"));
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);

    std::vector<float> p(HDROperatorDockWidget::kSlots * HDROperatorDockWidget::kValuesPerSlot, 7.0f);
    dock->GetParameterValues(p.data());
    int others = 0;
    for (size_t i = 0; i < p.size(); ++i)
        if (i != 512)
            others += p[i] != 0.0f;
    EXPECT_FLOAT_EQ(p[512], 0.2f);
    EXPECT_EQ(others, 0);

    // Row 0 has only slot 2; row 1 shows slots 2, 4, 3 in that order.
    for (int slot : {0, 1, 3, 4})
        EXPECT_EQ(dock->Slider(0, slot), nullptr) << slot;
    ASSERT_TRUE(dock->Slider(1, 2) && dock->Slider(1, 3) && dock->Slider(1, 4));
    EXPECT_LT(position(1, 2), position(1, 4));
    EXPECT_LT(position(1, 4), position(1, 3));
    EXPECT_EQ(dock->Slider(1, 0), nullptr);
}

TEST_F(OperatorDockTest, LargerCatalogueOffersPresetsOfListedOperatorsOnly)
{
    auto big = make(writeCatalogue(folder.filePath(QStringLiteral("ops.xml")), 25));
    EXPECT_EQ(big->GetHDRAlgorithmAmount(), 25);
    EXPECT_EQ(big->GetHDRAlgorithmText(0), QStringLiteral("Op0"));
    ASSERT_EQ(big->m_pPresetComboBox->count(), 78);
    EXPECT_EQ(big->m_pPresetComboBox->itemText(72), QStringLiteral("HDR Preset DetailRemoveMedian scharf"));
    big->m_pPresetComboBox->setCurrentIndex(72);
    EXPECT_EQ(big->GetCurrentHDRAlgorithmIndex(), 23);
    const float expected[5] = {0.0f, 0.6f, 0.0f, 0.0f, 0.05f};
    for (int s = 0; s < 5; ++s)
        EXPECT_FLOAT_EQ(big->Slider(23, s)->GetValueF(), expected[s]) << s;

    auto broken = make(writeCatalogue(folder.filePath(QStringLiteral("few.xml")), 1));
    EXPECT_EQ(broken->m_pPresetComboBox->count(), 1) << "only the preset of row 0";
    QFile bad(folder.filePath(QStringLiteral("bad.xml")));
    bad.open(QIODevice::WriteOnly);
    bad.write("<operators><operator");
    bad.close();
    auto empty = make(bad.fileName());
    EXPECT_EQ(empty->GetHDRAlgorithmAmount(), 0);
    EXPECT_TRUE(empty->GetKernelName().isEmpty());
}

TEST_F(OperatorDockTest, SmoothingFollowsSlotFourAndLeavesPresetsAlone)
{
    dock->m_pPresetComboBox->setCurrentIndex(3); // "Entropie weich"
    ASSERT_EQ(dock->GetCurrentHDRAlgorithmIndex(), 1);
    HDRSlider *smoothing = dock->Slider(1, 4);
    struct Case {
        int value;
        const char *shown;
    };
    for (const Case &c : {Case{25, "normal"}, Case{30, "individuell"}, Case{0, "scharf"}}) {
        smoothing->SetValueInt(c.value);
        dock->updateSmoothingComboBox();
        EXPECT_EQ(dock->m_pSmoothingComboBox->currentText(), QString::fromUtf8(c.shown)) << c.value;
    }

    QSignalSpy updated(dock.get(), &HDROperatorDockWidget::operatorUpdated);
    dock->m_pSmoothingComboBox->setCurrentIndex(3); // "weich"
    EXPECT_FLOAT_EQ(smoothing->GetValueF(), 0.5f);
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->GetCurrentHDRAlgorithmIndex(), 1) << "no preset applied";
    EXPECT_EQ(updated.count(), 1);

    // Moving "Glättung" away from a selected preset applies the first entry.
    dock->m_pPresetComboBox->setCurrentIndex(3);
    smoothing->SetValueInt(50);
    dock->parameterSliderValueChanged();
    EXPECT_EQ(dock->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(dock->GetCurrentHDRAlgorithmIndex(), 0);
    EXPECT_FLOAT_EQ(dock->Slider(0, 2)->GetValueF(), 0.2f);
}

TEST_F(OperatorDockTest, ProjectRoundTripKeepsPresetRowAndValues)
{
    dock->m_pPresetComboBox->setCurrentIndex(3);
    const QString path = folder.filePath(QStringLiteral("p.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        dock->SaveProject(settings, QString());
    }
    QSettings settings(path, QSettings::IniFormat);
    QStringList parameterKeys;
    for (const QString &key : settings.allKeys())
        if (key.contains(QStringLiteral("/Parameter")))
            parameterKeys << key;
    parameterKeys.sort();
    EXPECT_EQ(parameterKeys, (QStringList{QStringLiteral("OperatorDock/Operator0000/Parameter0002"),
                                          QStringLiteral("OperatorDock/Operator0001/Parameter0002"),
                                          QStringLiteral("OperatorDock/Operator0001/Parameter0003"),
                                          QStringLiteral("OperatorDock/Operator0001/Parameter0004")}));

    auto other = make();
    other->LoadProject(settings, QString());
    EXPECT_EQ(other->m_pPresetComboBox->currentIndex(), 3);
    EXPECT_EQ(other->GetCurrentHDRAlgorithmIndex(), 1);
    for (int slot : {2, 3, 4})
        EXPECT_EQ(other->Slider(1, slot)->GetValueF(), dock->Slider(1, slot)->GetValueF()) << slot;
    EXPECT_FALSE(other->m_pDeGhostGroupBox->isChecked() == dock->m_pDeGhostGroupBox->isChecked() ? false : true);

    // Values that cannot be used fall back instead of reaching the kernel.
    settings.setValue(QStringLiteral("OperatorDock/Preset"), 7);
    settings.setValue(QStringLiteral("OperatorDock/Operator"), QStringLiteral("abc"));
    settings.setValue(QStringLiteral("OperatorDock/Sigmoid"), QStringLiteral("nan"));
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostSlider"), 5.0);
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox"), 9);
    settings.remove(QStringLiteral("OperatorDock/m_pDeGhostGroupBox"));
    other->LoadProject(settings, QString());
    EXPECT_EQ(other->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(other->GetCurrentHDRAlgorithmIndex(), 0);
    EXPECT_FLOAT_EQ(other->SigmoidValue(), other->m_pSigmoidSlider->GetCenterValueF());
    EXPECT_FLOAT_EQ(other->m_pDeGhostSlider->GetValueF(), 1.0f);
    EXPECT_EQ(other->m_pDeGhostLocalComboBox->currentIndex(), 3);
    EXPECT_FALSE(other->m_pDeGhostGroupBox->isChecked()) << "missing key: default";
}

TEST_F(OperatorDockTest, ProfilesAreWrittenAndTestedForCompatibility)
{
    const QString written = folder.filePath(QStringLiteral("own.ini"));
    ASSERT_TRUE(dock->SaveProfile(written));
    EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(written), 1);
    EXPECT_EQ(dock->LoadProfile(written), dock->GetCurrentHDRAlgorithmIndex());

    struct Case {
        int major, minor, build, family, format, expected;
    };
    const Case cases[] = {
        {2, 27, 2713, 5, 300, 1}, {2, 27, 2714, 5, 300, -3}, {3, 0, 0, 5, 300, -3},
        {22, 0, 0, 5, 300, -3},   {2, 27, 2713, 5, 299, -2}, {2, 27, 2713, 4, 300, -1},
    };
    for (const Case &c : cases) {
        const QString path = folder.filePath(QStringLiteral("p%1.ini").arg(&c - cases));
        {
            QSettings s(path, QSettings::IniFormat);
            s.setValue(QStringLiteral("VersionMajor"), c.major);
            s.setValue(QStringLiteral("VersionMinor"), c.minor);
            s.setValue(QStringLiteral("VersionBuild"), c.build);
            s.setValue(QStringLiteral("VersionFamily"), c.family);
            s.setValue(QStringLiteral("VersionVersion"), c.format);
        }
        EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(path), c.expected) << c.major << "." << c.minor;
    }
    EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(folder.filePath(QStringLiteral("none.ini"))), -1);
    EXPECT_FALSE(dock->SaveProfile(folder.filePath(QStringLiteral("missing/p.ini"))));
}

TEST_F(OperatorDockTest, OptimalCompressionMergesUntilTheLuminanceSettles)
{
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    COptions::getInstance()->m_bPreviewMode = true;
    // The grey whose average luminance is closest to 0.5.
    std::vector<unsigned short> grey(16 * 16 * 3);
    int low = 0, high = 65535;
    while (low < high) {
        const int mid = (low + high) / 2;
        std::fill(grey.begin(), grey.end(), (unsigned short)mid);
        if (MP_UI_GetAverageLuminance(grey.data(), 16.0f, 16.0f) < 0.5f)
            low = mid + 1;
        else
            high = mid;
    }
    std::fill(grey.begin(), grey.end(), (unsigned short)low);
    ASSERT_NEAR(MP_UI_GetAverageLuminance(grey.data(), 16.0f, 16.0f), 0.5f, 0.001f);
    int asked = 0;
    dock->m_fnMergedBuffer = [&](int *w, int *h) {
        ++asked;
        *w = *h = 16;
        return grey.data();
    };
    QSignalSpy forced(dock.get(), &HDROperatorDockWidget::operatorUpdatedForced);
    dock->m_pSigmoidOptimalButton->click();
    COptions::getInstance()->m_bPreviewMode = preview;
    EXPECT_EQ(forced.count(), 2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dock->m_pSigmoidSlider->GetValueInt(), -57);
}

TEST_F(OperatorDockTest, ContrastTextShowsRatioAndExposureValues)
{
    CExposureSeries series;
    for (auto [ratio, text] : {std::pair{255.0f, "Dynamik: 255:1 ( 8.00 EV)"}, std::pair{1.0f, "Dynamik: 1:1 ( 1.00 EV)"}}) {
        series.m_fDynamicRange = ratio;
        dock->UpdateHDRContrastLabel();
        EXPECT_EQ(dock->m_pDynamicLabel->text(), QString::fromLatin1(text));
    }
}

TEST_F(OperatorDockTest, ExportAreaFollowsApplicationAndMode)
{
    struct Case {
        const char *application, *mode;
        bool lr, ps, pse, cancel;
    };
    const Case cases[] = {
        {"Photoshop", "FILTER", false, true, false, true}, {"Lightroom", "", true, false, false, false},
        {"Photoshop Elements", "AUTOMATE", false, false, true, false}, {"photoshop", "FILTER", false, false, false, true},
        {"none", "", false, false, false, false},
    };
    for (const Case &c : cases) {
        dock->SetExportAreaByImportApplication(QString::fromLatin1(c.application), QString::fromLatin1(c.mode));
        EXPECT_EQ(!dock->m_pExportLRButton->isHidden(), c.lr) << c.application;
        EXPECT_EQ(!dock->m_pExportPSButton->isHidden(), c.ps) << c.application;
        EXPECT_EQ(!dock->m_pExportPSEButton->isHidden(), c.pse) << c.application;
        EXPECT_EQ(!dock->m_pExportCancelButton->isHidden(), c.cancel) << c.application;
    }
}

TEST_F(OperatorDockTest, DeGhostValuesCrossAsOneRecord)
{
    struct Peer : NullDeGhostPeer {
        SDeGhostValues values;
        QList<SDeGhostValues> received;
        SDeGhostValues GetDeGhostValues() const override { return values; }
        void SetDeGhostValuesFromHDROperator(const SDeGhostValues &v) override { received << v; }
    } peer;
    dock->m_pDeGhostPeer = &peer;
    peer.values = SDeGhostValues{false, true, 1, 0.25f, 0.8f, true};
    dock->SetDeGhostValuesFromRAWDevelopment();
    SDeGhostValues shown = dock->DeGhostValues();
    EXPECT_FALSE(shown.bGroup);
    EXPECT_TRUE(shown.bLocal);
    EXPECT_EQ(shown.iMethod, 1);
    EXPECT_FLOAT_EQ(shown.fIntensity, 1.0f) << "group off: full intensity";
    EXPECT_NEAR(shown.fSharpness, 0.8f, 0.011f);
    EXPECT_TRUE(shown.bPanorama);
    EXPECT_FALSE(dock->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_TRUE(peer.received.isEmpty()) << "taking the values sends nothing back";

    peer.values.bGroup = true;
    dock->SetDeGhostValuesFromRAWDevelopment();
    EXPECT_NEAR(dock->DeGhostValues().fIntensity, 0.25f, 0.006f);
    EXPECT_TRUE(dock->m_pDeGhostLocalComboBox->isEnabled());
    dock->m_pDeGhostLocalComboBox->setCurrentIndex(3);
    ASSERT_EQ(peer.received.size(), 1);
    EXPECT_EQ(peer.received[0].iMethod, 3);
}

TEST_F(MainWindowTest, BuildsTheOperatorDockAsTheMergeSource)
{
    build();
    auto *dock = m_window->findChild<HDROperatorDockWidget *>(QStringLiteral("m_pHDROperatorDock"));
    ASSERT_TRUE(dock);
    EXPECT_EQ(m_window->m_pHDROperatorDock, dock);
    EXPECT_EQ(g_pHDROperatorDockWidget, dock);
    EXPECT_FALSE(dock->isVisible());
    // Hiding the sub-windows resets the values once more: the list rests on
    // its second operator.
    EXPECT_EQ(dock->GetKernelName(), QStringLiteral("MP_calcPixelFastHDRentropy"));
}
