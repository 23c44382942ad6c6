// The supported camera list and the shortcut list, reached as a person does:
// from the Information menu of the real main window, run modally, filtered,
// exported to the web browser and closed.
#include "mainwindowfixture.h"

#include "ui/raw/rawformatwindow.h"
#include "ui/widgets/controls.h"
#include "ui/windows/shortcutwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

namespace {

class ListWindowTest : public MainWindowTest
{
protected:
    // Runs the action's modal window; inside, `during` acts on it, then the
    // window is closed with its close button unless `during` closed it.
    // A guard closes it after 20 s, so that a failure cannot hang the test.
    void RunModal(QAction *action, QDialog *window, const std::function<void()> &during)
    {
        bool ran = false;
        QTimer::singleShot(0, window, [&] {
            ran = true;
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), window);
            during();
            if (!window->isVisible())
                return;
            if (auto *cameras = qobject_cast<HDRRawformatWindow *>(window))
                cameras->m_pConfirmButton->click();
            else if (auto *shortcuts = qobject_cast<HDRShortcutWindow *>(window))
                shortcuts->m_pConfirmButton->click();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, window, &QDialog::reject);
        guard.start(20000);
        action->trigger();
        EXPECT_TRUE(guard.isActive()) << "the window stayed open";
        EXPECT_TRUE(ran);
        EXPECT_FALSE(window->isVisible());
    }

    QByteArray ReadExport(const QString &name) const
    {
        QFile file(userFolder() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ListWindowTest, CameraListShowsFiltersAndExportsFromTheInformationMenu)
{
    build();
    HDRRawformatWindow *window = m_window->m_pRawformatWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parent(), m_window.get());
    EXPECT_TRUE(window->m_strText.isEmpty()); // built on the first showing
    const int cameras = window->m_slCameras.size();
    const QString title = QStringLiteral("Rawformat Title (%1)").arg(cameras);

    RunModal(m_window->m_pRawFormatAct, window, [&] {
        EXPECT_TRUE(window->m_strText.contains(title));
        EXPECT_EQ(window->m_strText.count(QStringLiteral("<u>")), window->m_slProducers.size());
        EXPECT_TRUE(window->m_strText.contains(QStringLiteral("<p>Bolex D16</p>")));

        // A person picks Leica and opens the page in the browser.
        const int leica = window->m_pProducerComboBox->findText(QStringLiteral("Leica"));
        ASSERT_GE(leica, 2);
        window->m_pProducerComboBox->setCurrentIndex(leica);
        EXPECT_TRUE(window->m_pTextBrowser->toPlainText().contains(QStringLiteral("Suchfilter: Leica")));
        EXPECT_TRUE(window->m_strText.contains(QStringLiteral("<p>M (Typ 240)</p>")));
        window->m_pBrowserButton->click();
    });

    if (cameras == 1114) // the list of Debian's LibRaw
        EXPECT_EQ(window->m_pProducerComboBox->currentIndex(), 37);
    const QByteArray leicaPage = ReadExport(QStringLiteral("rawformat.html"));
    EXPECT_TRUE(
        leicaPage.startsWith("\xEF\xBB\xBF<font face=Arial,Verdana><center><p><font size=6><b>" + title.toUtf8()));
    EXPECT_TRUE(leicaPage.endsWith(window->m_strText.toUtf8() + '\n'));
    EXPECT_TRUE(leicaPage.contains("Suchfilter: Leica"));
    ASSERT_EQ(openedUrls.size(), 1);
    EXPECT_EQ(openedUrls.first(), QUrl::fromLocalFile(userFolder() + QStringLiteral("rawformat.html")));

    // The next showing keeps the chosen maker; all makers again, and a second
    // export replaces the file.
    RunModal(m_window->m_pRawFormatAct, window, [&] {
        EXPECT_TRUE(window->m_strText.contains(QStringLiteral("Suchfilter: Leica")));
        window->m_pProducerComboBox->setCurrentIndex(0);
        window->m_pBrowserButton->click();
    });
    const QByteArray fullPage = ReadExport(QStringLiteral("rawformat.html"));
    EXPECT_FALSE(fullPage.contains("Suchfilter"));
    EXPECT_EQ(fullPage.count("<u>"), window->m_slProducers.size());
    EXPECT_EQ(openedUrls.size(), 2);

    // With a folder in the file's place nothing opens.
    ASSERT_TRUE(QFile::remove(userFolder() + QStringLiteral("rawformat.html")));
    ASSERT_TRUE(QDir().mkpath(userFolder() + QStringLiteral("rawformat.html")));
    window->m_pBrowserButton->click();
    EXPECT_EQ(openedUrls.size(), 2);
}

TEST_F(ListWindowTest, ShortcutListShowsTheKeysTheWindowsTook)
{
    build();
    HDRShortcutWindow *window = m_window->findChild<HDRShortcutWindow *>(QStringLiteral("shortcut_window"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window, m_window->m_pShortcutWindow);
    const QString page = window->m_strText;
    auto row = [&](const char *label) {
        const int at =
            page.indexOf(QStringLiteral("<font size=5>%1</font><br><font size=4><b>").arg(QLatin1String(label)));
        if (at < 0)
            return QString();
        const int start = page.indexOf(QStringLiteral("<b>"), at) + 3;
        return page.mid(start, page.indexOf(QStringLiteral("</b>"), start) - start);
    };
    // From the shipped shortcuts.ini, as the main window and its editors took them.
    EXPECT_EQ(row("[Menu]newprojectact"), QStringLiteral("KEY_Ctrl N"));
    EXPECT_EQ(row("[Menu]sendResultImageToAct"), QStringLiteral("KEY_Ctrl KEY_Shift E"));
    EXPECT_EQ(row("[Other]magnifierLock"), QStringLiteral("KEY_Ctrl M"));
    EXPECT_EQ(row("[SelectivePainter]toggleMaskOpacity"), QStringLiteral("M, KEY_Shift M"));
    EXPECT_EQ(row("[SelectivePainter]brushSizeMinusB"), QStringLiteral("KEY_Ctrl KEY_Down"));
    EXPECT_EQ(row("[GeometryPainter]displayAll"), QStringLiteral("3"));
    EXPECT_EQ(row("[CropWindow]moveLeft"), QStringLiteral("KEY_Left, KEY_Shift KEY_Left, KEY_Ctrl KEY_Left"));
    EXPECT_FALSE(row("[HistoryViewer]nextPage").isEmpty());
    EXPECT_FALSE(row("[StencilPainter]newStencil").isEmpty());
    EXPECT_FALSE(row("[RawModule]zoomIn").isEmpty());
    for (const char *absent :
         {"[Menu]helpAct", "[Menu]htmlhelpAct", "[Menu]loadExposureLatitudeAct", "[Menu]exportExposureSeriesAct",
          "[Menu]getUndoAct", "brushSizePlusA", "HDRAlgorithmBrowser", "SRCompareWindow", "toCenter"})
        EXPECT_FALSE(page.contains(QLatin1String(absent))) << absent;
    EXPECT_EQ(page.count(QStringLiteral("<u>Category [")), 8);

    RunModal(m_window->m_pShortcutAct, window, [&] {
        EXPECT_EQ(window->m_strText, page); // the page is not rebuilt
        window->m_pBrowserButton->click();
    });
    EXPECT_EQ(ReadExport(QStringLiteral("shortcuts.html")),
              "\xEF\xBB\xBF<font face=Arial,Verdana>" + page.toUtf8() + '\n');
    ASSERT_EQ(openedUrls.size(), 1);
    EXPECT_EQ(openedUrls.first(), QUrl::fromLocalFile(userFolder() + QStringLiteral("shortcuts.html")));
}

TEST_F(ListWindowTest, ANewProjectClosesAnOpenListWindow)
{
    build();
    for (QDialog *window :
         {static_cast<QDialog *>(m_window->m_pShortcutWindow), static_cast<QDialog *>(m_window->m_pRawformatWindow)}) {
        QAction *action = window == m_window->m_pShortcutWindow ? m_window->m_pShortcutAct : m_window->m_pRawFormatAct;
        RunModal(action, window, [&] { EXPECT_TRUE(m_window->newProject()); });
        EXPECT_EQ(window->result(), QDialog::Rejected);
    }
}

} // namespace
