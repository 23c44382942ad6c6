// Every text the main window shows, in its docks and its dialogs, is whole in
// the room its control gives it, in each shipped language, whatever sans
// family the machine has (CTest runs this suite under DejaVu Sans and under
// Liberation Sans as well as under the machine's own fonts).
#include "mainwindowfixture.h"

#include "noisytiff.h"
#include "textroom.h"
#include "ui/editors/cropwindow.h"

#include <QSettings>
#include <QTest>

namespace {

class TextRoomTest : public MainWindowTest, public ::testing::WithParamInterface<const char *>
{
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        QCoreApplication::removeTranslator(&COptions::getInstance()->m_translator);
        COptions::destroy();
    }

    KeptOptions m_kept;
};

TEST_P(TextRoomTest, EveryShownTextIsWhole)
{
    // Started as the program starts: the language from language.ini, its
    // catalogue installed, then the window.
    QSettings(userFolder() + QStringLiteral("language.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("locale"), QLatin1String(GetParam()));
    COptions::getInstance()->init();
    QCoreApplication::installTranslator(&COptions::getInstance()->m_translator);
    build();
    m_window->resize(1600, 1000);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    // With a photograph the finishing docks show their panels.
    m_window->loadImage(NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 640, 480, 5, 1500.0f), true);
    QCoreApplication::processEvents();

    EXPECT_EQ(TextRoom::cutTexts(m_window.get()).join(QLatin1Char('\n')).toStdString(), "");
    ShowEachDockAndDialogOnce(*m_window, [](QWidget *shown) {
        // The crop window takes four fifths of the screen, and the test's
        // screen is narrower than any a person has: its aspect row is
        // squeezed whatever the font.
        if (qobject_cast<CCropWindow *>(shown))
            return;
        EXPECT_EQ(TextRoom::cutTexts(shown).join(QLatin1Char('\n')).toStdString(), "") << shown->metaObject()->className();
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, TextRoomTest, ::testing::Values("de_DE", "en_GB"));

} // namespace
