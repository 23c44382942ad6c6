#include "mainwindowfixture.h"

#include "core/hdrprogresswindow.h"
#include "core/progressservices.h"
#include "document/exposure.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"

#include <QFile>
#include <QImage>
#include <QTextEdit>

namespace {

// A host that also picks files, as the user would in the file dialogs.
class PickingHost : public BoxAnsweringHost
{
public:
    QStringList GetOpenFileNames(QWidget *, const QString &caption, const QString &directory, const QString &,
                                 QString *) override
    {
        captions << caption;
        return pick;
    }
    QString GetOpenFileName(QWidget *, const QString &caption, const QString &, const QString &, QString *) override
    {
        captions << caption;
        return pick.value(0);
    }
    QStringList pick;
    QStringList captions;
};

class LoadingTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_picker);
    }

    QString picture(const QString &name, QRgb colour)
    {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_home.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }

    PickingHost m_picker;
    ContinuingServices m_progress;
};

} // namespace

TEST_F(LoadingTest, SeriesDialogLoadsAtMostThreeImages)
{
    build();
    m_picker.pick = {picture(QStringLiteral("a.png"), qRgb(200, 10, 10)), picture(QStringLiteral("b.png"), qRgb(10, 200, 10)),
                     picture(QStringLiteral("c.png"), qRgb(10, 10, 200)), picture(QStringLiteral("d.png"), qRgb(90, 90, 90))};
    m_window->loadExposureLatitudeFromAction();
    EXPECT_EQ(m_picker.texts, QStringList{QStringLiteral("Es können maximal 3 Bilder geladen werden.")});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 3);
    QStringList names;
    for (const CExposure *exposure : m_window->m_pExposureSeries->m_vecExposures)
        names << exposure->m_strFileName;
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")}));
    // The document is on screen in place of the start page.
    EXPECT_FALSE(m_window->m_pImagePreview->m_bCleared);
    EXPECT_FALSE(m_window->m_pImagePreview->isHidden());
    EXPECT_TRUE(m_window->m_pInfoDockWidgetStart->isHidden());
}

TEST_F(LoadingTest, UnreadableFileIsReportedAndLeftOut)
{
    build();
    const QString text = m_home.path() + QStringLiteral("/notiz.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Bild");
    file.close();
    m_window->loadExposureLatitude({picture(QStringLiteral("a.png"), qRgb(1, 2, 3)), text}, true);
    ASSERT_EQ(m_progress.errorLogs.size(), 1);
    EXPECT_TRUE(m_progress.errorLogs.first().contains(QStringLiteral("notiz.txt")));
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 1);
}

TEST_F(LoadingTest, AddingToTheOpenDocumentAsksNothing)
{
    build();
    m_window->loadImage(picture(QStringLiteral("a.png"), qRgb(1, 2, 3)), true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    m_window->loadImage(picture(QStringLiteral("b.png"), qRgb(4, 5, 6)), false);
    EXPECT_EQ(m_window->m_pExposureSeries->GetNumExposures(), 2);
    EXPECT_TRUE(m_picker.texts.isEmpty());
    EXPECT_TRUE(m_progress.errorLogs.isEmpty());
}

TEST_F(LoadingTest, CancelledDialogChangesNothing)
{
    build();
    m_picker.pick.clear();
    m_window->loadImageFromAction();
    EXPECT_EQ(m_picker.captions, QStringList{QStringLiteral("Tavinor Einzelbild laden")});
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
    EXPECT_TRUE(m_window->m_pImagePreview->m_bCleared);
}

TEST_F(LoadingTest, FilterModeRefusesNewImages)
{
    build();
    m_window->m_strPluginType = QStringLiteral("FILTER");
    m_picker.pick = {picture(QStringLiteral("a.png"), qRgb(1, 2, 3))};
    m_window->loadImageFromAction();
    EXPECT_EQ(m_picker.texts,
              QStringList{QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.")});
    EXPECT_TRUE(m_picker.captions.isEmpty());
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
}
