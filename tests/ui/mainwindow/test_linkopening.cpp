// Links of the real main window when no browser can be started: each one
// tells the person so and names its address as selectable text, so that it
// can be opened elsewhere.
#include "mainwindowfixture.h"

#include "ui/batch/benchmarkwindow.h"
#include "ui/mainwindow/infodock.h"
#include "ui/raw/rawformatwindow.h"
#include "ui/settings/optionswindow.h"
#include "ui/windows/statisticwindow.h"
#include "ui/windows/shortcutwindow.h"
#include "ui/windows/welcomewindow.h"

#include <QAction>
#include <QTextBrowser>

#include <functional>

namespace {

// Records each message box with whether its text can be selected.
class SelectableTextHost : public BoxAnsweringHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        selectable << box.textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        BoxAnsweringHost::ExecMessageBox(box);
    }
    QList<bool> selectable;
};

class LinkOpeningTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_boxes);
        Platform::setUrlOpener([this](const QUrl &url) {
            openedUrls << url;
            return m_bDesktopOpens;
        });
        build();
    }

    SelectableTextHost m_boxes;
    bool m_bDesktopOpens = false;
};

// How a person reads an address: a local file by its path.
QString Shown(const QUrl &url) { return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString(); }

} // namespace

TEST_F(LinkOpeningTest, EveryLinkNamesItsAddressWhenNoBrowserStarts)
{
    const struct {
        const char *name;
        std::function<void()> press;
    } links[] = {
        {"shortcut list, open in browser", [this] { m_window->m_pShortcutWindow->m_pBrowserButton->click(); }},
        {"camera list, open in browser", [this] { m_window->m_pRawformatWindow->m_pBrowserButton->click(); }},
        {"Information, home page", [this] { m_window->m_pHomepageAct->trigger(); }},
        {"presets, cart button",
         [this] { m_window->findChild<QPushButton *>(QStringLiteral("presetShopButton"))->click(); }},
        {"welcome page link",
         [this] { emit m_window->m_pWelcomeWindow->m_pTextBrowser->anchorClicked(QUrl(QStringLiteral("https://example.org/news"))); }},
        {"usage statistics page link",
         [this] { emit m_window->m_pStatisticWindow->m_pTextBrowser->anchorClicked(QUrl(QStringLiteral("https://example.org/stats"))); }},
        {"benchmark report link",
         [this] { emit m_window->m_pBenchmarkWindow->ReportBrowser()->anchorClicked(QUrl(QStringLiteral("https://example.org/bench"))); }},
        {"information dock page link",
         [this] { emit m_window->m_pInfoDockWidget->Browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/info"))); }},
        {"help pane of a dialog",
         [this] { emit m_window->m_pOptionsWindow->findChild<QTextBrowser *>()->anchorClicked(QUrl(QStringLiteral("https://example.org/help"))); }},
    };
    for (const auto &link : links) {
        SCOPED_TRACE(link.name);
        openedUrls.clear();
        m_boxes.texts.clear();
        m_boxes.selectable.clear();
        link.press();
        ASSERT_EQ(openedUrls.size(), 1) << "the desktop was not asked";
        ASSERT_EQ(m_boxes.texts.size(), 1) << "nothing told the person";
        EXPECT_TRUE(m_boxes.texts[0].contains(Shown(openedUrls[0]))) << m_boxes.texts[0].toStdString();
        EXPECT_TRUE(m_boxes.selectable.value(0)) << "the address cannot be copied";
    }

    // A browser that starts needs no message.
    m_bDesktopOpens = true;
    openedUrls.clear();
    m_boxes.texts.clear();
    m_window->m_pHomepageAct->trigger();
    EXPECT_EQ(openedUrls.size(), 1);
    EXPECT_TRUE(m_boxes.texts.isEmpty());
}
