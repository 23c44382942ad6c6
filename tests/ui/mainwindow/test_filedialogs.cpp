// The main window's file dialogs as a person meets them: a save name typed
// without an ending, the folder a dialog starts in, and the frame dialogs of
// image stacking that take one file.
#include "mainwindowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Answers the save dialogs from a queue (empty: cancelled) and the open
// dialogs with nothing, and records where each dialog started.
class SaveDialogAnswers : public BoxAnsweringHost
{
public:
    QString GetSaveFileName(QWidget *, const QString &, const QString &suggested, const QString &,
                            QString *selectedFilter) override
    {
        starts << suggested;
        selectedFilters << (selectedFilter ? *selectedFilter : QString());
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QString GetOpenFileName(QWidget *, const QString &caption, const QString &directory, const QString &,
                            QString *) override
    {
        starts << caption + QLatin1Char('|') + directory;
        return QString();
    }
    QStringList GetOpenFileNames(QWidget *, const QString &caption, const QString &directory, const QString &,
                                 QString *) override
    {
        starts << caption + QLatin1Char('|') + directory;
        return openAnswers;
    }

    QStringList saveAnswers, openAnswers;
    QStringList starts, selectedFilters;
};

class FileDialogTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_dialogs);
    }

    void loadPhoto()
    {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(qRgb(120, 90, 60));
        const QString path = m_home.path() + QStringLiteral("/RainDrops_noisy.png");
        ASSERT_TRUE(image.save(path));
        m_window->loadImage(path, true);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    }

    SaveDialogAnswers m_dialogs;
    KeptOptions m_options;
    ContinuingServices m_progress; // a failed write waits for "Fortfahren"
};

} // namespace

TEST_F(FileDialogTest, OpenDialogsStartInTheHomeFolderWithoutAPicturesFolder)
{
    build();
    const QString home = QDir::homePath();
    ASSERT_EQ(home.toStdString(), m_home.path().toStdString());
    const QString pictures = home + QStringLiteral("/Pictures");
    ASSERT_FALSE(QFileInfo::exists(pictures));
    auto starts = [&] {
        m_dialogs.starts.clear();
        m_window->loadImage(QString(), true);
        m_window->loadExposureLatitude(QStringList(), true);
        m_window->ImageFileDialog();
        return m_dialogs.starts.join(QLatin1Char('\n'));
    };
    EXPECT_EQ(starts().toStdString(), QStringList({QStringLiteral("Tavinor Einzelbild laden|") + home,
                                                   QStringLiteral("Bildsequenz laden|") + home,
                                                   QStringLiteral("Bild einladen|") + home})
                                          .join(QLatin1Char('\n'))
                                          .toStdString());
    // Once it exists, they start there.
    ASSERT_TRUE(QDir().mkpath(pictures));
    for (const QString &start : starts().split(QLatin1Char('\n')))
        EXPECT_TRUE(start.endsWith(QLatin1Char('|') + pictures)) << start.toStdString();
}
