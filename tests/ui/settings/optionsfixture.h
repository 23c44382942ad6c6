// A settings dialog built as the main window builds it, in a fresh HOME with
// a translations folder of its own, the engine in processor mode and a fake
// main window behind the widget host.
#ifndef TAVINOR_TESTS_OPTIONSFIXTURE_H
#define TAVINOR_TESTS_OPTIONSFIXTURE_H

#include "ui/settings/optionswindow.h"
#include "ui/widgets/fakewidgethost.h"

#include "core/options.h"
#include "MP_calc.h"
#include "temporaryhome.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

class OptionsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && translations.isValid());
        COptions::setTranslationsFolder(translations.path());
        COptions::getInstance()->m_strLocale = QStringLiteral("de_DE");
        MP_ResetSettingsToInitialValues();
        MP_UI_SetCalcForceMode(1); // as the program runs the engine
    }
    void TearDown() override
    {
        window.reset();
        COptions::destroy();
        COptions::setTranslationsFolder(QString());
        MP_ResetSettingsToInitialValues();
    }

    // Installs a usable translation under a locale's name.
    bool installTranslation(const QString &locale)
    {
#ifdef TAVINOR_TEST_QM_DIR
        return QFile::copy(QStringLiteral(TAVINOR_TEST_QM_DIR "/proof.qm"),
                           translations.path() + QStringLiteral("/brelmont_") + locale + QStringLiteral(".qm"));
#else
        return false;
#endif
    }

    HDROptionsWindow &build()
    {
        window = std::make_unique<HDROptionsWindow>();
        return *window;
    }

    QString userFile(const QString &name) const { return home.path() + QStringLiteral("/Tavinor/") + name; }

    TemporaryHome home;
    QTemporaryDir translations;
    FakeWidgetHost host;
    std::unique_ptr<HDROptionsWindow> window;
};

#endif
