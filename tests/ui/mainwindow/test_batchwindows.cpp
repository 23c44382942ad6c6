// The main window's side of the batch and benchmark windows: both windows and
// their host exist after construction, the host answers from the window and
// goes with it, and a dropped folder is taken for the image browser.
#include "mainwindowfixture.h"

#include "ui/batch/batchhost.h"
#include "ui/batch/batchwindow.h"
#include "ui/batch/benchmarkwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>

using BatchWindowsTest = MainWindowTest;

TEST_F(BatchWindowsTest, WindowsAndHostLiveWithTheMainWindow)
{
    build();
    ASSERT_NE(m_window->m_pBatchWindow, nullptr);
    ASSERT_NE(m_window->m_pBenchmarkWindow, nullptr);
    EXPECT_EQ(m_window->m_pBatchWindow->parent(), m_window.get());
    EXPECT_EQ(m_window->m_pBenchmarkWindow->parent(), m_window.get());
    ASSERT_NE(m_window->m_pBatchProcessingHDR32Act, nullptr);
    ASSERT_NE(m_window->m_pBenchmarkAct, nullptr);

    // The system line of the benchmark report names the system once.
    IBatchHost *host = GetBatchHost();
    EXPECT_EQ(host->SystemText(), QStringLiteral("Linux (x64 Client)"));
    m_window->m_pBenchmarkWindow->SetText();
    EXPECT_TRUE(m_window->m_pBenchmarkWindow->Report().contains(QStringLiteral(">Linux (x64 Client) - ")))
        << m_window->m_pBenchmarkWindow->Report().toStdString();
    EXPECT_FALSE(m_window->m_pBenchmarkWindow->Report().contains(QStringLiteral("(x64 Client) (x64 Client)")));
    EXPECT_EQ(host->MainWindowHeight(), m_window->geometry().height());

    m_window.reset();
    EXPECT_NE(GetBatchHost(), host);
    EXPECT_TRUE(GetBatchHost()->SystemText().endsWith(QStringLiteral(" (x64 Client)")));
}

TEST_F(BatchWindowsTest, DroppedFolderIsTakenAndFilesPassOn)
{
    build();
    m_window->show();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    auto drop = [&](const QString &path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        QCoreApplication::sendEvent(m_window.get(), &event);
        return event.isAccepted();
    };
    // A file goes on to the window's own drop handling, which loads it.
    QStringList loaded;
    m_window->m_fnReceivedLoad = [&loaded](const QStringList &paths, bool) { loaded << paths; };
    drop(folder.path() + QStringLiteral("/missing.jpg"));
    EXPECT_EQ(loaded, QStringList{folder.path() + QStringLiteral("/missing.jpg")});
    EXPECT_TRUE(drop(folder.path()));
    EXPECT_TRUE(loaded.size() == 1);
    // The image browser would open 10 ms later; the test leaves before that.
}
