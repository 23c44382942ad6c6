// Every tool-tip key the RAW adjustment window translates has a German and
// an English text in the shipped translation sources.
#include "rawtexts.h"
#include "ui/raw/rawmodulevalues.h"

#include <gtest/gtest.h>

namespace {

using namespace RawFixture;

class RawModuleTexts : public testing::Test
{
protected:
    void Expect(const QString &context, const QString &key)
    {
        for (const TranslationTable *table : {&german, &english}) {
            const QString text = table->value(context).value(key);
            EXPECT_FALSE(text.trimmed().isEmpty()) << (table == &german ? "de " : "en ") << context.toStdString()
                                                   << ": " << key.toStdString();
        }
    }
    TranslationTable german = ReadTranslations(QStringLiteral(TAVINOR_DATA_SOURCE_DIR "/translations/rawmodule_de_DE.ts"));
    TranslationTable english = ReadTranslations(QStringLiteral(TAVINOR_DATA_SOURCE_DIR "/translations/rawmodule_en_GB.ts"));
};

TEST_F(RawModuleTexts, EveryTableToolTipIsTranslated)
{
    ASSERT_FALSE(german.isEmpty());
    ASSERT_FALSE(english.isEmpty());
    CRawModuleValueContainer container;
    for (int i = 0; i < container.m_SliderDescs.GetNum(); ++i)
        Expect(QStringLiteral("CRawModuleSliderDescContainer"), container.m_SliderDescs.Get(i).strToolTip);
    for (int i = 0; i < container.m_SpinBoxDescs.GetNum(); ++i)
        Expect(QStringLiteral("CRawModuleSpinBoxDescContainer"), container.m_SpinBoxDescs.Get(i).strToolTip);
    for (int i = 0; i < container.m_CheckBoxDescs.GetNum(); ++i)
        Expect(QStringLiteral("CRawModuleCheckBoxDescContainer"), container.m_CheckBoxDescs.Get(i).strToolTip);
}

TEST_F(RawModuleTexts, EveryWindowToolTipIsTranslated)
{
    const struct {
        const char *context, *key;
    } keys[] = {
        {"CRawModuleControls", "Grid"},
        {"CRawModuleControls", "Grid Size"},
        {"CRawModuleControls", "Grid Visibility"},
        {"CRawModuleControls", "Weißabgleich Farbe Pipette"},
        {"CRawModuleControls", "Weißabgleich Farbe Zurücksetzen"},
        {"CRawModuleControls", "Group Defaults"},
        {"CRawModuleSelector", "Category Selector All"},
        {"CRawModuleSelector", "Category Selector %1"},
        {"CRawModuleProfileControls", "Reset To Profile"},
        {"CRawModuleProfileControls", "List Of Profiles"},
        {"CRawModuleProfileControls", "Save Profile"},
        {"CRawModuleProfileControls", "Set Auto Profile"},
        {"CRawModule", "Reset To Defaults"},
        {"CRawModule", "Anwenden"},
        {"CRawModule", "Schließen"},
        {"CRawModuleOptions", "Zoom"},
    };
    for (const auto &k : keys)
        Expect(QLatin1String(k.context), QStringLiteral("tooltip Raw Adjust Window ") + QString::fromUtf8(k.key));
    Expect(QStringLiteral("CRawModule"), QStringLiteral("Raw Adjust Window"));
    // The selector's key keeps its place holder in both languages.
    EXPECT_TRUE(german.value("CRawModuleSelector").value("tooltip Raw Adjust Window Category Selector %1").contains("%1"));
    EXPECT_TRUE(english.value("CRawModuleSelector").value("tooltip Raw Adjust Window Category Selector %1").contains("%1"));
}

} // namespace
