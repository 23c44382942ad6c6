// The welcome window: the show-always box read from and written to
// welcome.ini beside the main window's Hash, its text, its links and its
// close button.
#include "ui/windows/welcomewindow.h"

#include "core/settingsfile.h"
#include "platform/desktopopener.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

class WelcomeWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override
    {
        SetSettingsFileReplace(nullptr);
        Platform::setUrlOpener({});
    }

    QString folder() const { return m_dir.path() + QStringLiteral("/"); }
    QString file() const { return folder() + QStringLiteral("welcome.ini"); }
    void store(const QList<std::pair<const char *, QVariant>> &values) const
    {
        QSettings settings(file(), QSettings::IniFormat);
        for (const auto &[key, value] : values)
            settings.setValue(QLatin1String(key), value);
    }
    QVariant stored(const char *key) const
    {
        return QSettings(file(), QSettings::IniFormat).value(QLatin1String(key));
    }
    // Builds the window and returns what it wrote to standard output meanwhile.
    std::string build(bool showCheckBox = true)
    {
        std::stringstream out;
        std::streambuf *old = std::cout.rdbuf(out.rdbuf());
        m_window = std::make_unique<HDRWelcomeWindow>(QStringLiteral("<p>Hallo <a href=\"https://x.example/\">Seite</a></p>"),
                                                      folder(), showCheckBox);
        std::cout.rdbuf(old);
        return out.str();
    }

    // A click on the box, where a person clicks: the box's row is wider than
    // its text, and the middle of the row may lie beyond a narrow font's text.
    void clickShowAlways()
    {
        QCheckBox *box = m_window->m_pShowAlwaysCheckBox;
        QStyleOptionButton option;
        option.initFrom(box);
        QTest::mouseClick(box, Qt::LeftButton, {},
                          box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<HDRWelcomeWindow> m_window;
};

TEST_F(WelcomeWindowTest, TheBoxFromTheFile)
{
    EXPECT_EQ(build(), "");
    EXPECT_TRUE(m_window->m_pShowAlwaysCheckBox->isChecked());
    EXPECT_FALSE(QFile::exists(file()));

    const struct {
        QVariant value;
        bool ticked;
        const char *line;
    } cases[] = {
        {false, false, "WelcomeShowAlways 0\n"},
        {true, true, "WelcomeShowAlways 1\n"},
        {QStringLiteral("vielleicht"), true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        store({{"ShowAlways", c.value}});
        EXPECT_EQ(build(), c.line);
        EXPECT_EQ(m_window->m_pShowAlwaysCheckBox->isChecked(), c.ticked);
    }
    // Building reads and writes nothing back.
    EXPECT_EQ(stored("ShowAlways").toString(), QStringLiteral("vielleicht"));
}

TEST_F(WelcomeWindowTest, ClicksAndResetWriteAtOnceAndKeepTheHash)
{
    store({{"ShowAlways", true}, {"Hash", QStringLiteral("abc")}});
    build();
    m_window->show();
    clickShowAlways();
    EXPECT_FALSE(m_window->m_pShowAlwaysCheckBox->isChecked());
    EXPECT_EQ(stored("ShowAlways").toString(), QStringLiteral("false"));
    EXPECT_EQ(stored("Hash").toString(), QStringLiteral("abc"));
    clickShowAlways();
    EXPECT_EQ(stored("ShowAlways").toString(), QStringLiteral("true"));
    EXPECT_EQ(stored("Hash").toString(), QStringLiteral("abc"));

    // Reset on a window never shown.
    store({{"ShowAlways", false}});
    build();
    ASSERT_FALSE(m_window->m_pShowAlwaysCheckBox->isChecked());
    m_window->Reset();
    EXPECT_TRUE(m_window->m_pShowAlwaysCheckBox->isChecked());
    EXPECT_EQ(stored("ShowAlways").toString(), QStringLiteral("true"));
    EXPECT_EQ(stored("Hash").toString(), QStringLiteral("abc"));
}

TEST_F(WelcomeWindowTest, AFailedWriteIsReportedAndKeepsTheFile)
{
    store({{"ShowAlways", true}, {"Hash", QStringLiteral("abc")}});
    build();
    SetSettingsFileReplace([](const QString &, const QString &) { return false; });
    testing::internal::CaptureStderr();
    m_window->m_pShowAlwaysCheckBox->click();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("welcome.ini could not be written"), std::string::npos);
    EXPECT_EQ(stored("ShowAlways").toString(), QStringLiteral("true"));
    EXPECT_EQ(stored("Hash").toString(), QStringLiteral("abc"));
}

TEST_F(WelcomeWindowTest, TextLinksAndClosing)
{
    QList<QUrl> opened;
    Platform::setUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    build();
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Willkommen"));
    EXPECT_EQ(m_window->m_pTextBrowser->size(), QSize(640, 670));
    EXPECT_TRUE(m_window->m_pTextBrowser->isReadOnly());
    EXPECT_EQ(m_window->m_pConfirmButton->text(), QStringLiteral("Schließen"));
    m_window->AppendText(QStringLiteral("<p>Neu</p>"));
    EXPECT_TRUE(m_window->m_pTextBrowser->toPlainText().contains(QStringLiteral("Hallo Seite")));
    EXPECT_TRUE(m_window->m_pTextBrowser->toPlainText().contains(QStringLiteral("Neu")));

    // Links go to the web browser, web addresses only, and the page stays.
    for (const char *link : {"https://x.example/", "file:///etc/passwd", "javascript:alert(1)", "http:/kein-host"})
        emit m_window->m_pTextBrowser->anchorClicked(QUrl(QString::fromLatin1(link)));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://x.example/"))});
    EXPECT_TRUE(m_window->m_pTextBrowser->toPlainText().contains(QStringLiteral("Hallo Seite")));

    // Closing hides the window; shown again it keeps box and text.
    m_window->show();
    m_window->m_pShowAlwaysCheckBox->click();
    m_window->m_pConfirmButton->click();
    EXPECT_FALSE(m_window->isVisible());
    m_window->show();
    EXPECT_FALSE(m_window->m_pShowAlwaysCheckBox->isChecked());
    EXPECT_TRUE(m_window->m_pTextBrowser->toPlainText().contains(QStringLiteral("Neu")));

    // Without the box flag the box is not shown.
    build(false);
    m_window->show();
    EXPECT_FALSE(m_window->m_pShowAlwaysCheckBox->isVisible());
}

} // namespace
