// The RAW development options dialog's stored options (rawdev.ini), its
// defaults, the rows of exclusive buttons and their queries, the hand-off
// states, the de-ghost mirror and the published options snapshot.
#include "rawdevelopment_defaults.h"
#include "rawdevelopment_fixture.h"

#include "MP_calc.h"
#include "core/settingsfile.h"
#include "document/freeimageio.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

namespace {

using RawDevelopmentFixture::DevelopmentTest;

class RawDevelopmentOptionsTest : public DevelopmentTest
{
protected:
    QString userFile(const QString &name) const { return home.path() + QStringLiteral("/Tavinor/") + name; }
    void writeFile(const QByteArray &keys)
    {
        QDir().mkpath(home.path() + QStringLiteral("/Tavinor"));
        QFile file(userFile(QStringLiteral("rawdev.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\n" + keys + "\n");
    }
};

TEST_F(RawDevelopmentOptionsTest, NewDialogHoldsTheDefaultsAndClosingWritesThem)
{
    Build();
    dialog->SetHost(&developmentHost);
    ASSERT_FALSE(QFile::exists(userFile(QStringLiteral("rawdev.ini"))));
    EXPECT_FALSE(dialog->m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(dialog->m_pAlignmentAccuracySlider->GetValueInt(), 50);
    EXPECT_EQ(dialog->m_pAlignmentSearchRadiusSlider->GetValueInt(), 50);
    EXPECT_EQ(dialog->m_pWhiteBalanceListWidget->currentRow(), 0);
    EXPECT_FALSE(dialog->m_pDeGhostLocalComboBox->isEnabled());

    // What loading code sees of it.
    const SLoadDevelopmentOptions o = GetLoadDevelopmentOptions();
    EXPECT_TRUE(o.bAlignment);
    EXPECT_FALSE(o.bWhiteBalance || o.bColorspace || o.bDenoise || o.bOptimizeGroup || o.bDeGhost);
    EXPECT_EQ(o.fWhiteBalanceKelvin, -1.0f);
    EXPECT_EQ(o.iColorspace, 1);
    EXPECT_EQ(o.iScalePercent, 100);
    EXPECT_EQ(o.iScaleMethod, 4);
    EXPECT_EQ(o.iAlignQuality, 1);
    EXPECT_EQ(o.iAlignInterpolation, 6);
    EXPECT_TRUE(ExifOrientationEnabled());

    QSignalSpy closed(dialog.get(), &HDRRAWDevelopmentWindow::closed);
    dialog->show();
    dialog->reject();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(developmentHost.copies, 1);
    EXPECT_FALSE(dialog->m_bConfirmed);
    RawDevelopmentDefaults::ExpectDefaults(userFile(QStringLiteral("rawdev.ini")));
}

TEST_F(RawDevelopmentOptionsTest, StoredKeysAreReadStrictlyAndAlone)
{
    const struct {
        const char *file;
        std::function<void(const HDRRAWDevelopmentWindow &)> check;
        QStringList changed;
    } cases[] = {
        {"m_pDenoiseQualityButton1=true\nm_pDenoiseQualityButton3=true",
         [](const HDRRAWDevelopmentWindow &d) { EXPECT_EQ(d.GetDenoiseQualityByCheckdState(), 2); },
         {"m_pDenoiseQualityButton3"}},
        {"Typ2Button=true\nTyp7Button=true",
         [](const HDRRAWDevelopmentWindow &d) { EXPECT_EQ(d.getImageTypeIndex(), 2); },
         {"Typ2Button", "Typ7Button"}},
        {"m_pColorspaceComboBox=99",
         [](const HDRRAWDevelopmentWindow &d) { EXPECT_EQ(d.m_pColorspaceComboBox->currentIndex(), 1); },
         {}},
        {"m_pScaleSpinBox=1000", [](const HDRRAWDevelopmentWindow &d) { EXPECT_EQ(d.m_pScaleSpinBox->value(), 400.0); },
         {"m_pScaleSpinBox"}},
        {"m_pDenoiseSlider=nan",
         [](const HDRRAWDevelopmentWindow &d) { EXPECT_EQ(d.m_pDenoiseSlider->GetValueInt(), 25); },
         {}},
        // A float as older files hold it: 0.25 of 1..100.
        {"m_pDeGhostSlider=@Variant(\\0\\0\\0\\x87>\\x80\\0\\0)",
         [](const HDRRAWDevelopmentWindow &d) { EXPECT_EQ(d.m_pDeGhostSlider->GetValueInt(), 26); },
         {"m_pDeGhostSlider"}},
        {"m_pOrientationCheckBox=maybe\nm_pDeGhostBlendSlider=abc\nm_pScaleComboBox=-1",
         [](const HDRRAWDevelopmentWindow &d) { EXPECT_TRUE(d.m_pOrientationCheckBox->isChecked()); },
         {}},
        {"m_pDeGhostGroupBox=true\nm_pDeGhostPanoramaCheckBox=true\nm_pScaleSpinBox=55",
         [](const HDRRAWDevelopmentWindow &d) {
             EXPECT_TRUE(d.m_pDeGhostPanoramaCheckBox->isChecked());
             EXPECT_TRUE(d.m_pDeGhostLocalComboBox->isEnabled());
             EXPECT_EQ(GetLoadDevelopmentOptions().iScalePercent, 55);
         },
         {"m_pDeGhostGroupBox", "m_pDeGhostPanoramaCheckBox", "m_pScaleSpinBox"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(c.file);
        Build();
        c.check(*dialog);
        dialog->ToSettings(QStringLiteral("check"));
        RawDevelopmentDefaults::ExpectDefaults(userFile(QStringLiteral("check.ini")), c.changed);
    }
}

TEST_F(RawDevelopmentOptionsTest, EverySliderPositionSurvivesTheFile)
{
    Build();
    for (HDRSlider *slider : {dialog->m_pDenoiseSlider, dialog->m_pDeGhostBlendSlider, dialog->m_pDeGhostSlider}) {
        for (int position = slider->minimum(); position <= slider->maximum(); ++position) {
            slider->SetValueInt(position);
            dialog->ToSettings(QStringLiteral("rawdev"));
            slider->SetValueInt(position == slider->minimum() ? slider->maximum() : slider->minimum());
            dialog->FromSettings(QStringLiteral("rawdev"));
            ASSERT_EQ(slider->GetValueInt(), position) << slider->toolTip().toStdString();
        }
    }
    // Both ends through a close and a new dialog.
    dialog->m_pDenoiseSlider->SetValueInt(100);
    dialog->m_pDeGhostBlendSlider->SetValueInt(0);
    dialog->m_pDeGhostSlider->SetValueInt(1);
    dialog->show();
    dialog->reject();
    Build();
    EXPECT_EQ(dialog->m_pDenoiseSlider->GetValueInt(), 100);
    EXPECT_EQ(dialog->m_pDeGhostBlendSlider->GetValueInt(), 0);
    EXPECT_EQ(dialog->m_pDeGhostSlider->GetValueInt(), 1);
}

TEST_F(RawDevelopmentOptionsTest, WritingKeepsForeignKeysAndAFailedWriteKeepsTheOldFile)
{
    writeFile("Foreign=7\nm_pScaleSpinBox=120");
    Build();
    EXPECT_EQ(dialog->m_pScaleSpinBox->value(), 120.0);
    dialog->ToSettings(QStringLiteral("rawdev"));
    const QString path = userFile(QStringLiteral("rawdev.ini"));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Foreign")).toInt(), 7);

    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    SetSettingsFileReplace([](const QString &, const QString &) { return false; });
    dialog->m_pScaleSpinBox->setValue(300.0);
    testing::internal::CaptureStdout();
    dialog->ToSettings(QStringLiteral("rawdev"));
    const std::string log = testing::internal::GetCapturedStdout();
    SetSettingsFileReplace(nullptr);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    EXPECT_NE(log.find("Cannot write"), std::string::npos);
    EXPECT_EQ(QDir(home.path() + QStringLiteral("/Tavinor")).entryList(QDir::Files),
              QStringList{QStringLiteral("rawdev.ini")});
}

TEST_F(RawDevelopmentOptionsTest, ExclusiveRowsAndTheirQueries)
{
    Build();
    HDRRAWDevelopmentWindow &d = *dialog;
    d.Typ3Button->click();
    EXPECT_EQ(d.getImageTypeIndex(), 3);
    d.Typ5Button->click();
    EXPECT_EQ(d.getImageTypeIndex(), 5);
    EXPECT_FALSE(d.Typ3Button->isChecked());
    d.Typ5Button->click(); // the ticked one: no image type
    EXPECT_EQ(d.getImageTypeIndex(), 0);

    EXPECT_EQ(d.GetDenoiseQualityByCheckdState(), 0);
    d.m_pDenoiseGroupBox->setChecked(true); // its buttons take clicks only then
    d.m_pDenoiseQualityButton2->click();
    EXPECT_EQ(d.GetDenoiseQualityByCheckdState(), 1);
    EXPECT_FALSE(d.m_pDenoiseQualityButton1->isChecked());
    d.m_pDenoiseQualityButton2->click(); // stays ticked
    EXPECT_TRUE(d.m_pDenoiseQualityButton2->isChecked());
    d.m_pDenoiseQualityButton2->setChecked(false); // none ticked counts as the second
    EXPECT_EQ(d.GetDenoiseQualityByCheckdState(), 1);

    d.m_pAlignmentQualityButton4->click();
    EXPECT_EQ(d.GetAlignQualityByCheckdState(), 3);
    EXPECT_EQ(GetLoadDevelopmentOptions().iAlignQuality, 3);
    d.m_pAlignmentQualityButton1->click();
    EXPECT_EQ(d.GetAlignQualityByCheckdState(), 0);
    d.m_pAlignmentQualityButton1->setChecked(false);
    EXPECT_EQ(d.GetAlignQualityByCheckdState(), 1);

    // The genetic search is offered while one correction is ticked; its own
    // tick stays.
    d.m_pAlignmentAlignGeneticCheckBox->setChecked(true);
    for (QCheckBox *correction : {d.m_pAlignmentDisplacementCheckBox, d.m_pAlignmentRotateCheckBox,
                                  d.m_pAlignmentZoomCheckBox, d.m_pAlignmentDetailCheckBox,
                                  d.m_pAlignmentMicroDetailsCheckBox}) {
        correction->setChecked(true);
        EXPECT_TRUE(d.m_pAlignmentAlignGeneticCheckBox->isEnabled());
        correction->setChecked(false);
        EXPECT_FALSE(d.m_pAlignmentAlignGeneticCheckBox->isEnabled());
        EXPECT_TRUE(d.m_pAlignmentAlignGeneticCheckBox->isChecked());
    }
}

TEST_F(RawDevelopmentOptionsTest, HandOffStatesRestoreTheSixGroupsAndLeaveTheRawOptions)
{
    Build();
    HDRRAWDevelopmentWindow &d = *dialog;
    const std::vector<std::pair<QGroupBox *, bool>> groups = {
        {d.m_pColorspaceGroupBox, true}, {d.m_pWhiteBalanceGroupBox, false}, {d.m_pDenoiseGroupBox, true},
        {d.m_pOptimizeGroupBox, false},  {d.m_pAlignmentGroupBox, true},     {d.m_pDeGhostGroupBox, true}};
    for (const auto &[group, on] : groups)
        group->setChecked(on);
    d.m_pOrientationCheckBox->setChecked(false);
    d.m_pRAWOptimizeCheckBox->setChecked(true);

    d.rememberGroupboxStates();
    d.disableAllGroupboxStates();
    for (const auto &[group, on] : groups)
        EXPECT_FALSE(group->isChecked()) << group->title().toStdString();
    SLoadDevelopmentOptions o = GetLoadDevelopmentOptions();
    EXPECT_FALSE(o.bColorspace || o.bWhiteBalance || o.bDenoise || o.bOptimizeGroup || o.bAlignment || o.bDeGhost);
    EXPECT_FALSE(d.m_pOrientationCheckBox->isChecked());
    EXPECT_TRUE(d.m_pRAWOptimizeCheckBox->isChecked());

    d.m_pWhiteBalanceGroupBox->setChecked(true); // a change in between is overwritten
    d.recoverGroupboxStates();
    for (const auto &[group, on] : groups)
        EXPECT_EQ(group->isChecked(), on) << group->title().toStdString();
    o = GetLoadDevelopmentOptions();
    EXPECT_TRUE(o.bColorspace && o.bDenoise && o.bAlignment && o.bDeGhost);
    EXPECT_FALSE(o.bWhiteBalance || o.bOptimizeGroup);
    EXPECT_FALSE(d.m_pOrientationCheckBox->isChecked());
    EXPECT_FALSE(ExifOrientationEnabled());
    EXPECT_TRUE(d.m_pRAWOptimizeCheckBox->isChecked());
}

TEST_F(RawDevelopmentOptionsTest, DeGhostOptionsComeFromTheDockAndTravelBack)
{
    Build();
    dialog->SetHost(&developmentHost);
    SDeGhostValues dock;
    dock.bGroup = true;
    dock.bLocal = false;
    dock.iMethod = 3;
    dock.fIntensity = 0.25f;
    dock.fSharpness = 0.75f;
    dock.bPanorama = true;
    dialog->SetDeGhostValuesFromHDROperator(dock);
    EXPECT_TRUE(dialog->m_pDeGhostGroupBox->isChecked());
    EXPECT_FALSE(dialog->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(dialog->m_pDeGhostLocalComboBox->currentIndex(), 3);
    EXPECT_FALSE(dialog->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(dialog->m_pDeGhostBlendSlider->GetValueInt(), 50);
    EXPECT_EQ(dialog->m_pDeGhostSlider->GetValueInt(), 76); // 1 + trunc(100 x 0.75)
    EXPECT_TRUE(dialog->m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(developmentHost.panoramaStates, QList<bool>{true});
    EXPECT_TRUE(GetLoadDevelopmentOptions().bDeGhost);
    EXPECT_FLOAT_EQ(GetLoadDevelopmentOptions().fDeGhostBlend, 0.25f);

    // Positions travel as fractions: a slider of the same range gets each back.
    for (int position = 0; position <= 200; ++position) {
        dialog->m_pDeGhostBlendSlider->SetValueInt(position);
        const SDeGhostValues values = dialog->GetDeGhostValues();
        dialog->m_pDeGhostBlendSlider->SetValueInt(position == 0 ? 200 : 0);
        dialog->SetDeGhostValuesFromHDROperator(values);
        ASSERT_EQ(dialog->m_pDeGhostBlendSlider->GetValueInt(), position);
    }
}

TEST_F(RawDevelopmentOptionsTest, DefaultsButtonLeavesPanoramaFileAndEngine)
{
    Build();
    MP_UI_SetPainterPanoramaMode(0);
    dialog->m_pDeGhostPanoramaCheckBox->setChecked(true);
    dialog->m_pScaleSpinBox->setValue(250.0);
    dialog->m_pWhiteBalanceListWidget->setCurrentRow(9);
    dialog->m_pDefaultButton->click();
    EXPECT_TRUE(dialog->m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(dialog->m_pScaleSpinBox->value(), 100.0);
    EXPECT_EQ(dialog->m_pWhiteBalanceListWidget->currentRow(), 0);
    EXPECT_FLOAT_EQ(dialog->m_fWhiteBalanceTemperature, -0.99993896f);
    EXPECT_FALSE(QFile::exists(userFile(QStringLiteral("rawdev.ini"))));
    EXPECT_EQ(MP_UI_GetPainterPanoramaMode(), 0);

    // The reset writes the defaults at once and hands them to the dock.
    dialog->SetHost(&developmentHost);
    dialog->m_pScaleSpinBox->setValue(250.0);
    dialog->ResetToDefaultValues();
    EXPECT_EQ(developmentHost.copies, 1);
    RawDevelopmentDefaults::ExpectDefaults(userFile(QStringLiteral("rawdev.ini")), {"m_pDeGhostPanoramaCheckBox"});
}

TEST_F(RawDevelopmentOptionsTest, SnapshotFollowsTheWhiteBalanceGroup)
{
    Build();
    dialog->m_pWhiteBalanceGroupBox->setChecked(true);
    EXPECT_TRUE(GetLoadDevelopmentOptions().bWhiteBalance);
    EXPECT_EQ(GetLoadDevelopmentOptions().fWhiteBalanceKelvin, -1.0f);
    dialog->m_pWhiteBalanceListWidget->setCurrentRow(9); // "Mittagssonne"
    EXPECT_EQ(GetLoadDevelopmentOptions().fWhiteBalanceKelvin, 5700.0f);
    dialog->whiteBalanceSelected(f32(20000.0f)); // beyond the strip
    EXPECT_EQ(GetLoadDevelopmentOptions().fWhiteBalanceKelvin, 16500.0f);
    dialog->m_pWhiteBalanceListWidget->setCurrentRow(0);
    EXPECT_EQ(GetLoadDevelopmentOptions().fWhiteBalanceKelvin, -1.0f);
    dialog->m_pColorspaceComboBox->setCurrentIndex(23);
    EXPECT_EQ(GetLoadDevelopmentOptions().iColorspace, 23);
}

} // namespace
