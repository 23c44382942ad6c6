// The options singleton: start values and the choice of interface language.
#include "core/options.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <optional>
#include <string>
#include <vector>

namespace {

class OptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#ifndef TAVINOR_TEST_QM_DIR
        GTEST_SKIP() << "Qt translation tools not available";
#endif
        ASSERT_TRUE(home.isValid() && translations.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        COptions::setTranslationsFolder(translations.path());
        MP_ResetSettingsToInitialValues();
    }
    void TearDown() override
    {
        COptions::destroy();
        COptions::setTranslationsFolder(QString());
        QLocale::setDefault(QLocale::system());
        qputenv("HOME", oldHome);
        MP_ResetSettingsToInitialValues();
    }

    // Installs the translation with the proof text under a locale's name.
    void install(const QString &locale, const char *qm = "proof.qm")
    {
#ifdef TAVINOR_TEST_QM_DIR
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVINOR_TEST_QM_DIR "/") + QLatin1String(qm),
                                translations.path() + QStringLiteral("/brelmont_") + locale + QStringLiteral(".qm")));
#endif
    }
    void storeLocale(const QString &locale)
    {
        QSettings s(home.path() + QStringLiteral("/Tavinor/language.ini"), QSettings::IniFormat);
        s.setValue(QStringLiteral("locale"), locale);
        s.sync();
        ASSERT_EQ(s.status(), QSettings::NoError);
    }
    QString storedLocale()
    {
        QSettings s(home.path() + QStringLiteral("/Tavinor/language.ini"), QSettings::IniFormat);
        return s.value(QStringLiteral("locale")).toString();
    }
    std::string initCapturingOutput()
    {
        ::testing::internal::CaptureStdout();
        COptions::getInstance()->init();
        return ::testing::internal::GetCapturedStdout();
    }

    QTemporaryDir home, translations;
    QByteArray oldHome;
};

TEST_F(OptionsTest, ChoosesTheInterfaceLanguage)
{
    struct Case {
        const char *system;
        std::optional<QString> stored;
        std::vector<QString> installed;
        const char *chosen;
        bool translated;
    };
    const std::vector<Case> cases = {
        {"de_AT", std::nullopt, {"de_DE"}, "de_DE", true},
        {"de_CH", std::nullopt, {"en_US", "ru_RU"}, "en_US", true}, // first installed entry of the table
        {"ja_JP", std::nullopt, {"en_GB"}, "en_GB", true},          // not supported: en_GB
        {"fr_CA", std::nullopt, {}, "fr_FR", false},                // nothing installed: source texts
        {"de_DE", QString("de_AT"), {"de_DE", "en_GB"}, "en_GB", true}, // a stored value is not mapped
        {"de_AT", QString("ru_RU"), {"de_DE", "ru_RU"}, "ru_RU", true}, // the stored choice wins
        {"de_AT", QString(""), {}, "en_GB", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        COptions::destroy();
        QDir(home.path()).removeRecursively();
        QDir().mkpath(home.path());
        for (const QString &f : QDir(translations.path()).entryList(QDir::Files))
            QFile::remove(translations.path() + "/" + f);
        QLocale::setDefault(QLocale(QLatin1String(c.system)));
        for (const QString &l : c.installed)
            install(l);
        if (c.stored)
            storeLocale(*c.stored);

        EXPECT_EQ(initCapturingOutput(), std::string("Selected Locale: ") + c.chosen + "\n");
        COptions *o = COptions::getInstance();
        EXPECT_EQ(o->m_strLocale, QLatin1String(c.chosen));
        EXPECT_EQ(storedLocale(), QLatin1String(c.chosen));
        EXPECT_EQ(o->m_translator.translate("Program", "VERSION_NAME TAVIN"),
                  c.translated ? QStringLiteral("Tavinor Probe") : QString());
    }
}

TEST_F(OptionsTest, SwitchesStartValues)
{
    COptions *o = COptions::getInstance();
    o->m_bRealTimeMode = false;
    initCapturingOutput();
    EXPECT_FALSE(o->m_bPreviewMode);
    EXPECT_TRUE(o->m_bRealTimeMode);
    MP_UI_SetIsBatchMode(1);
    initCapturingOutput();
    EXPECT_TRUE(o->m_bPreviewMode);
    EXPECT_TRUE(o->m_bRealTimeMode);
}

TEST_F(OptionsTest, LocaleChecksAndAvailability)
{
    COptions *o = COptions::getInstance();
    EXPECT_TRUE(o->CheckValidLocale("jp_JP"));
    EXPECT_FALSE(o->CheckValidLocale("ja_JP"));
    EXPECT_FALSE(o->CheckValidLocale("de_de"));
    EXPECT_FALSE(o->CheckValidLocale(""));

    install("fr_FR");
    install("it_IT", "noproof.qm"); // loads, but lacks the proof text
    QFile junk(translations.path() + "/brelmont_es_ES.qm");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a translation");
    junk.close();
    EXPECT_TRUE(o->IsLocaleAvailable("fr_FR"));
    EXPECT_FALSE(o->IsLocaleAvailable("it_IT"));
    EXPECT_FALSE(o->IsLocaleAvailable("es_ES"));
    EXPECT_FALSE(o->IsLocaleAvailable("en_GB"));
    EXPECT_TRUE(o->m_translator.isEmpty());
}

TEST_F(OptionsTest, SetLocaleStoresOnlySupportedLocales)
{
    COptions *o = COptions::getInstance();
    EXPECT_TRUE(o->SetLocale("it_IT"));
    EXPECT_EQ(o->m_strLocale, QStringLiteral("it_IT"));
    EXPECT_EQ(storedLocale(), QStringLiteral("it_IT"));
    for (const char *bad : {"IT_it", "it", "de_AT", "en_GB;rm"}) {
        EXPECT_FALSE(o->SetLocale(bad));
        EXPECT_EQ(o->m_strLocale, QStringLiteral("it_IT"));
        EXPECT_EQ(storedLocale(), QStringLiteral("it_IT"));
    }
}

TEST_F(OptionsTest, UnwritableLanguageFileIsReported)
{
    // A folder where the file should be: the write fails and is reported;
    // the locale in memory is set all the same.
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Tavinor/language.ini"));
    COptions *o = COptions::getInstance();
    EXPECT_FALSE(o->SetLocale("fr_FR"));
    EXPECT_EQ(o->m_strLocale, QStringLiteral("fr_FR"));
}

// The catalogues the build ships beside bin/, where the program looks for them.
TEST(ShippedTranslations, GermanAndBothEnglishAreAvailable)
{
    COptions::setTranslationsFolder(QString());
    const COptions *o = COptions::getInstance();
    QStringList available;
    for (const char *locale : COptions::LOCALES)
        if (o->IsLocaleAvailable(QLatin1String(locale)))
            available << QLatin1String(locale);
    EXPECT_EQ(available, QStringList({"de_DE", "en_GB", "en_US"}));

    // US English has no wording of its own: the British catalogue under its name.
    QFile gb(COptions::translationsFolder() + "/brelmont_en_GB.qm"), us(COptions::translationsFolder() + "/brelmont_en_US.qm");
    ASSERT_TRUE(gb.open(QIODevice::ReadOnly) && us.open(QIODevice::ReadOnly));
    EXPECT_EQ(us.readAll(), gb.readAll());
    QTranslator english;
    ASSERT_TRUE(english.load(COptions::translationsFolder() + "/brelmont_en_US"));
    EXPECT_EQ(english.translate("Program", "VERSION_NAME TAVIN"), QStringLiteral("Tavinor"));
    COptions::destroy();
}

} // namespace
