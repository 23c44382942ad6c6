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
    TranslationTable german = ReadTranslations(QStringLiteral(TAVINOR_DATA_SOURCE_DIR "/translations/rawmodule_de.ts"));
    TranslationTable english = ReadTranslations(QStringLiteral(TAVINOR_DATA_SOURCE_DIR "/translations/rawmodule_en.ts"));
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

} // namespace
