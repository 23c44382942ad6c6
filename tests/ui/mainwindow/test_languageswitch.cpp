// Choosing the interface language in the settings dialog of the real main
// window: the restart box, language.ini, the windows already open, and the
// next start with the shipped catalogues in the chosen language.
#include "mainwindowfixture.h"
#include "modalrun.h"

#include "core/options.h"
#include "core/statistic.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTranslator>

#include <cstdio>

namespace {

std::string str(const QString &text) { return text.toStdString(); }

class LanguageSwitchTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const char *locale : {"de_DE", "en_GB"})
            ASSERT_TRUE(m_catalogues[locale].load(COptions::translationsFolder() + QStringLiteral("/brelmont_") + QLatin1String(locale))) << locale;
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        stopTranslation();
    }

    // A start as the program makes it: the options object chooses the language
    // (language.ini, else the system's), its translator is installed, then the
    // main window is built.
    void start()
    {
        m_window.reset();
        stopTranslation();
        std::fflush(stdout);
        COptions::getInstance()->init();
        QCoreApplication::installTranslator(&COptions::getInstance()->m_translator);
        build();
    }
    void stopTranslation()
    {
        QCoreApplication::removeTranslator(&COptions::getInstance()->m_translator);
        COptions::destroy();
    }
    void storeLocale(const char *locale)
    {
        QSettings settings(userFolder() + QStringLiteral("language.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("locale"), QLatin1String(locale));
    }
    QString storedLocale() const
    {
        return QSettings(userFolder() + QStringLiteral("language.ini"), QSettings::IniFormat)
            .value(QStringLiteral("locale"))
            .toString();
    }
    // The wording of a source text in one shipped catalogue; empty when it has none.
    QString wording(const char *locale, const char *context, const QString &source)
    {
        return m_catalogues[locale].translate(context, source.toUtf8().constData());
    }
    QStringList menuTitles() const
    {
        QStringList titles;
        for (const QMenu *menu : {m_window->m_pFileMenu, m_window->m_pEditMenu, m_window->m_pViewMenu,
                                  m_window->m_pExtrasMenu, m_window->m_pAddonMenu, m_window->m_pInfoMenu})
            titles << menu->title();
        return titles;
    }

    // The next start shows its windows in English: the texts come from the
    // English catalogue, which words each of them other than its source.
    void expectEnglishStart(const QStringList &germanMenus)
    {
        EXPECT_EQ(COptions::getInstance()->m_strLocale, QStringLiteral("en_GB"));
        const QStringList menus = menuTitles();
        ASSERT_EQ(menus.size(), germanMenus.size());
        for (int i = 0; i < menus.size(); ++i) {
            const QString english = wording("en_GB", "HDRMainWindow", germanMenus[i]);
            EXPECT_FALSE(english.isEmpty()) << "no English for the menu " << qPrintable(germanMenus[i]);
            EXPECT_EQ(str(menus[i]), str(english));
        }
        EXPECT_NE(str(m_window->m_pEditMenu->title()), "Bearbeiten");

        ASSERT_NE(m_window->m_pRAWDevelopmentWindow, nullptr);
        const QString raw = wording("en_GB", "HDRRAWDevelopmentWindow", QStringLiteral("RAW-Entwicklung tavin"));
        EXPECT_FALSE(raw.isEmpty()) << "no English for the RAW dialog's title";
        EXPECT_EQ(str(m_window->m_pRAWDevelopmentWindow->windowTitle()), str(raw));

        ASSERT_NE(m_window->m_pHDRStatistic, nullptr);
        const QString heading = wording("en_GB", "Statistic", QStringLiteral("Statistik"));
        ASSERT_FALSE(heading.isEmpty());
        EXPECT_NE(heading, QStringLiteral("Statistik"));
        const QString report = m_window->m_pHDRStatistic->CreateText();
        EXPECT_TRUE(report.contains(QStringLiteral(" - ") + heading + QStringLiteral("<br/>"))) << qPrintable(report);
    }

    KeptOptions m_kept;
    std::map<std::string, QTranslator> m_catalogues;
};

TEST_F(LanguageSwitchTest, ChoosingEnglishTakesEffectAtTheNextStart)
{
    storeLocale("de_DE");
    start();
    ASSERT_EQ(COptions::getInstance()->m_strLocale, QStringLiteral("de_DE"));
    const QStringList germanMenus = menuTitles();
    EXPECT_EQ(m_window->m_pEditMenu->title(), QStringLiteral("Bearbeiten"));
    const QString germanRawTitle = m_window->m_pRAWDevelopmentWindow->windowTitle();

    HDROptionsWindow *options = m_window->m_pOptionsWindow;
    ASSERT_NE(options, nullptr);
    m_window->show();
    QStringList entries;
    QVariantList locales;
    WhenShown(options, [&] {
        GUI::CComboBox *box = options->m_pLanguageComboBox;
        for (int i = 0; i < box->count(); ++i) {
            entries << box->itemText(i);
            locales << box->itemData(i);
        }
        EXPECT_EQ(box->currentData().toString(), QStringLiteral("de_DE"));
        const QString title = options->windowTitle(), label = options->m_pRestartLabel->text();
        m_host.texts.clear();
        box->setCurrentIndex(box->findData(QStringLiteral("en_GB")));
        // The restart box, in the language still running.
        const QString restart = wording("de_DE", "HDROptionsWindow", "Messagebox Erfordert einen Neustart des Programms.");
        EXPECT_FALSE(restart.isEmpty()) << "no German for the restart box";
        EXPECT_EQ(m_host.texts.size(), 1);
        EXPECT_EQ(str(m_host.texts.value(0)), str(restart));
        EXPECT_TRUE(storedLocale() == QStringLiteral("de_DE")) << "stored before it was applied";

        options->m_pApplyButton->click();
        EXPECT_EQ(storedLocale(), QStringLiteral("en_GB"));
        // The open windows keep their texts until the next start.
        EXPECT_EQ(options->m_pLanguageComboBox->currentText(), QStringLiteral("English GB"));
        EXPECT_EQ(options->windowTitle(), title);
        EXPECT_EQ(options->m_pRestartLabel->text(), label);
        options->m_pConfirmButton->click();
    });
    m_window->m_pPropertiesAct->trigger();
    EXPECT_EQ(entries, QStringList({"Deutsch", "English GB", "English US"}));
    EXPECT_EQ(locales, QVariantList({"de_DE", "en_GB", "en_US"}));
    EXPECT_EQ(m_host.texts.size(), 1) << "one restart box for one choice";
    EXPECT_EQ(menuTitles(), germanMenus);
    EXPECT_EQ(m_window->m_pRAWDevelopmentWindow->windowTitle(), germanRawTitle);
    EXPECT_EQ(QSettings(userFolder() + QStringLiteral("language.ini"), QSettings::IniFormat).allKeys(),
              QStringList({"locale"}));

    start();
    expectEnglishStart(germanMenus);
}

TEST_F(LanguageSwitchTest, InstallerSwitchLeadsToTheSameStart)
{
    storeLocale("de_DE");
    start();
    const QStringList germanMenus = menuTitles();
    m_window.reset();

    QProcess installer;
    installer.start(QStringLiteral(TAVINOR_PROGRAM), {QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_EN")});
    ASSERT_TRUE(installer.waitForFinished(20000));
    ASSERT_EQ(installer.exitCode(), 0);
    EXPECT_EQ(storedLocale(), QStringLiteral("en_GB"));

    start();
    expectEnglishStart(germanMenus);
}

TEST_F(LanguageSwitchTest, LocaleWithoutCatalogueStartsInTheFirstShippedLanguage)
{
    // "-Lang_FR" stores a supported locale that ships no catalogue.
    QProcess installer;
    installer.start(QStringLiteral(TAVINOR_PROGRAM), {QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_FR")});
    ASSERT_TRUE(installer.waitForFinished(20000));
    ASSERT_EQ(storedLocale(), QStringLiteral("fr_FR"));

    start();
    EXPECT_EQ(COptions::getInstance()->m_strLocale, QStringLiteral("de_DE"));
    EXPECT_EQ(storedLocale(), QStringLiteral("de_DE"));
    EXPECT_EQ(m_window->m_pEditMenu->title(), QStringLiteral("Bearbeiten"));
    EXPECT_EQ(m_window->m_pOptionsWindow->m_pLanguageComboBox->currentData().toString(), QStringLiteral("de_DE"));
}

// The Styles menu names the chosen scheme in the words of its entry, in
// every shipped language.
TEST_F(LanguageSwitchTest, StyleMenuTitleNamesTheSchemeAsItsEntryDoes)
{
    for (const char *locale : {"en_GB", "de_DE"}) {
        SCOPED_TRACE(locale);
        storeLocale(locale);
        start();
        QAction *const schemes[] = {m_window->m_pStyleSheet1Act, m_window->m_pStyleSheet2Act,
                                    m_window->m_pStyleSheet3Act, m_window->m_pStyleSheet4Act,
                                    m_window->m_pStyleSheet5Act, m_window->m_pStyleSheet6Act,
                                    m_window->m_pStyleSheet7Act};
        for (QAction *scheme : schemes) {
            ASSERT_NE(scheme, nullptr);
            EXPECT_FALSE(scheme->text().startsWith(QLatin1String("StyleSheet"))) << "the entry is not worded";
            scheme->trigger();
            const QString title = m_window->m_pStyleMenu->title();
            EXPECT_TRUE(title.endsWith(QStringLiteral(" (") + scheme->text() + QStringLiteral(")")))
                << str(title) << " / " << str(scheme->text());
        }
    }
}

} // namespace
