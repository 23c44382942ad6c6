// The shipped presets, the ISO ladders of the automatic noise reduction
// above all, reach the kernels with the values their files hold, whatever
// the operator catalogue says about the controls: the dock shows a value on
// its slider's grid of the catalogue's range, but what it shows never goes
// back into the stack, and a slot the file leaves empty (the preset writer
// leaves out zeros) is 0, not the catalogue's default.
#include "mainwindowfixture.h"

#include "noisytiff.h"
#include "stack/postprocessing.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"

#include <QSettings>

using LadderPresetTest = MainWindowTest;

namespace {

// The values of parameter group `group` of operator `op` as the file states
// them (value j is pfValues j+1, stored as trunc(v * 1000)), 0 where it
// states none; read with the settings reader, not the program's preset reader.
std::vector<float> FiledValues(QSettings &file, int op, int group)
{
    std::vector<float> values(MP_PARAM_VALUES, 0.0f);
    file.beginGroup(QString::asprintf("Operator_%06d/Parameter_%d", op, group));
    const int count = file.beginReadArray(QStringLiteral("pfValues"));
    for (int j = 0; j < count && j < MP_PARAM_VALUES; ++j) {
        file.setArrayIndex(j);
        if (file.contains(QStringLiteral("uiValue")))
            values[size_t(j)] = float(file.value(QStringLiteral("uiValue")).toUInt()) / 1000.0f;
    }
    file.endArray();
    file.endGroup();
    return values;
}

} // namespace

// Every shipped tile clicked, and each of its operators shown in the dock as
// a person looking at it would: the stack the kernels run then holds exactly
// the file's values, the empty slots of the ladders' ISO 50 included.
TEST_F(LadderPresetTest, ClickedAndShownTheStackHoldsTheFilesValues)
{
    KeptOptions options;
    build();
    const QString picture = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 240, 160, 3, 3000.0f);
    ASSERT_FALSE(picture.isEmpty());
    m_window->loadImage(picture, true);
    HDRPostProcessingDockWidget *dock = m_window->m_pPostProcessingDock;
    HDRPresetsDockWidget *presets = m_window->m_pPresetsDock;
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);

    int ladderTiles = 0, emptySlots = 0;
    for (int i = 0; i < presets->GetPresetCount(); ++i) {
        HDRPresetGroupBox *tile = presets->GetPresetGroupBox(unsigned(i));
        const CPostProcessing *stack = tile->m_pPostProcessing;
        const bool ladder =
            stack->GetCategory() == QLatin1String("percent") || stack->GetCategory() == QLatin1String("sharpen");
        SCOPED_TRACE(stack->GetSettingsPath().toStdString());
        ladderTiles += ladder ? 1 : 0;
        presets->LabelClicked(tile);
        ASSERT_EQ(m_window->m_pCurrentPostProcessing, stack);
        for (int row = 0; row < dock->StackList()->count(); ++row)
            dock->selectOperator(row);

        QSettings file(stack->GetSettingsPath(), QSettings::IniFormat);
        for (qsizetype op = 0; op < stack->m_vecOperators.size(); ++op) {
            const auto &groups = stack->m_vecOperators[op].vecParameters;
            for (qsizetype g = 0; g < groups.size(); ++g) {
                const std::vector<float> filed = FiledValues(file, int(op), int(g));
                if (ladder && groups[g].eType == eSLIDER && filed[0] == 0.0f)
                    ++emptySlots;
                for (int j = 0; j < MP_PARAM_VALUES; ++j)
                    ASSERT_EQ(groups[g].pfValues[j], filed[size_t(j)])
                        << stack->m_vecOperators[op].strKernel.toStdString() << " group " << g << " value " << j;
            }
        }
    }
    EXPECT_EQ(ladderTiles, 60);
    // ISO 50 of each ladder leaves the luminance denoiser's first and the
    // colour denoiser's second slider empty.
    EXPECT_GE(emptySlots, 4);
}
