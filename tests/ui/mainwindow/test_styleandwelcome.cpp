// The colour-scheme window and the welcome window through the real main
// window: the "StyleSheet free" road with the stored pair, the welcome box
// that the start-up download reads, the layout reset and the show slot.
#include "mainwindowfixture.h"

#include "ui/windows/styleselectwindow.h"
#include "ui/windows/welcomewindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

class StyleAndWelcomeTest : public MainWindowTest
{
protected:
    QString file(const char *name) const { return userFolder() + QLatin1String(name); }
    void storeStyle(int code, int colour, bool border)
    {
        QDir().mkpath(userFolder());
        QSettings settings(file("stylecode.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("stylecode"), code);
        settings.setValue(QStringLiteral("stylecolor"), colour);
        settings.setValue(QStringLiteral("styleborder"), border);
        settings.setValue(QStringLiteral("stylefontsize"), 1);
    }
};

TEST_F(StyleAndWelcomeTest, TheFreeSchemeRunsTheStyleWindowWithTheStoredPair)
{
    storeStyle(2, 0x3F3F3F, true);
    build();
    HDRStyleSelectWindow *window = m_window->m_pStyleSelectWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("styleseelect_window"));
    EXPECT_EQ(window->parent(), m_window.get());
    m_window->show();

    // Handed in: the stored pair; "Verwerfen" after changes keeps the scheme.
    int handedIn = 0;
    bool borderShown = false;
    QTimer::singleShot(0, window, [&] {
        handedIn = window->m_iStyleColor;
        borderShown = window->m_pBorderCheckBox->isChecked();
        QTest::mouseClick(window->m_pColorSelectLabel, Qt::LeftButton, {}, QPoint(200, 60));
        window->m_pBorderCheckBox->click();
        window->m_pDiscardButton->click();
    });
    m_window->m_pStyleSheetFreeAct->trigger();
    EXPECT_EQ(handedIn, 0x3F3F3F);
    EXPECT_TRUE(borderShown);
    EXPECT_EQ(m_window->m_iStyleCode, 2);
    EXPECT_EQ(m_window->m_iStyleColor, 0x3F3F3F);

    // "Übernehmen" at once: the grey is not in the field, the nearest tinted
    // colour differs, so the free scheme takes it; the round design goes off.
    QTimer::singleShot(0, window, [&] {
        window->m_pBorderCheckBox->click();
        window->m_pConfirmButton->click();
    });
    m_window->m_pStyleSheetFreeAct->trigger();
    const int chosen = window->m_iStyleColor;
    EXPECT_NE(chosen, 0x3F3F3F);
    EXPECT_EQ(m_window->m_iStyleCode, 99);
    EXPECT_EQ(m_window->m_iStyleColor, chosen);
    EXPECT_FALSE(m_window->m_bStyleBorder);
    EXPECT_TRUE(m_window->m_pStyleSheetFreeAct->isChecked());
    QSettings stored(file("stylecode.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("stylecode")).toInt(), 99);
    EXPECT_EQ(stored.value(QStringLiteral("stylecolor")).toInt(), chosen);
    EXPECT_FALSE(stored.value(QStringLiteral("styleborder")).toBool());
}

TEST_F(StyleAndWelcomeTest, TheWelcomeWindowIsBuiltHiddenWithItsBox)
{
    build();
    HDRWelcomeWindow *welcome = m_window->m_pWelcomeWindow;
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->objectName(), QStringLiteral("m_pWelcomeWindow"));
    EXPECT_EQ(welcome->parent(), m_window.get());
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_EQ(welcome->m_strText, m_window->m_strStartText);
    EXPECT_TRUE(welcome->m_pShowAlwaysCheckBox->isChecked());
    EXPECT_TRUE(m_window->WelcomeShowAlways());
    // Nothing is written at start-up.
    EXPECT_FALSE(QFile::exists(file("welcome.ini")));

    // The box is what the start-up download reads.
    welcome->m_pShowAlwaysCheckBox->click();
    EXPECT_FALSE(m_window->WelcomeShowAlways());
    QSettings(file("welcome.ini"), QSettings::IniFormat).setValue(QStringLiteral("Hash"), QStringLiteral("abc"));

    // "Fenster zurücksetzen" ticks it again and keeps the page digest.
    m_window->m_pRestoreDefaultWindowStateAct->trigger();
    EXPECT_TRUE(welcome->m_pShowAlwaysCheckBox->isChecked());
    QSettings stored(file("welcome.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("ShowAlways")).toString(), QStringLiteral("true"));
    EXPECT_EQ(stored.value(QStringLiteral("Hash")).toString(), QStringLiteral("abc"));

    // The show slot (connected to nothing) shows it once, without modality.
    m_window->show();
    m_window->showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(welcome->isModal());
    welcome->m_pConfirmButton->click();
    EXPECT_FALSE(welcome->isVisible());
    m_window->showWelcomeWindow();
    EXPECT_FALSE(welcome->isVisible());
}

TEST_F(StyleAndWelcomeTest, AStoredUntickedBoxIsReadAtStart)
{
    QDir().mkpath(userFolder());
    QSettings(file("welcome.ini"), QSettings::IniFormat).setValue(QStringLiteral("ShowAlways"), false);
    const QStringList lines = build();
    EXPECT_TRUE(lines.contains(QStringLiteral("WelcomeShowAlways 0")));
    EXPECT_FALSE(m_window->m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked());
    EXPECT_FALSE(m_window->WelcomeShowAlways());
}

} // namespace
