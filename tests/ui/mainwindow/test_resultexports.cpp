// Exports of the current result from the window: the before-and-after movie
// and web animation, the VRML relief and printing, with their dialogs,
// failures and what is handed to the desktop.
#include "core/progressservices.h"
#include "core/hdrprogresswindow.h"
#include "mainwindowfixture.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/panels/postprocessingdock.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtEndian>

namespace {

class ExportHost : public BoxAnsweringHost
{
public:
    QString GetSaveFileName(QWidget *, const QString &caption, const QString &suggested, const QString &filter,
                            QString *) override
    {
        captions << caption;
        suggestions << suggested;
        filters << filter;
        return saveAnswer;
    }
    QString GetExistingDirectory(QWidget *, const QString &caption, const QString &) override
    {
        captions << caption;
        return folderAnswer;
    }
    QString saveAnswer, folderAnswer;
    QStringList captions, suggestions, filters;
};

// The crop dialog's answer.
class FakeCropWindow : public ICropWindow
{
public:
    bool Show(SCropSelection *selection) override
    {
        ++shown;
        if (selection)
            *selection = answer;
        return accept;
    }
    void Reset() override {}
    bool accept = true;
    int shown = 0;
    SCropSelection answer;
};

quint32 U32At(const QByteArray &d, qsizetype at) { return qFromBigEndian<quint32>(d.constData() + at); }

class ResultExportTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_out.isValid());
        SetWidgetHost(&m_exports);
        build();
        m_pOldCrop = m_window->m_pCropWindow;
        m_window->m_pCropWindow = &m_crop;
    }
    void TearDown() override
    {
        if (m_window)
            m_window->m_pCropWindow = m_pOldCrop;
        MainWindowTest::TearDown();
    }

    // A w x h document of one grey; its merged picture is also the result.
    CExposureSeries *document(int w, int h, unsigned short value)
    {
        auto *series = new CExposureSeries;
        series->m_iWidth = series->m_iPreviewWidth = w;
        series->m_iHeight = series->m_iPreviewHeight = h;
        EXPECT_TRUE(series->CreateBuffer());
        std::fill_n(series->m_pusBuffer, size_t(w) * h * 3, value);
        if (series->m_pusPreviewBuffer != series->m_pusBuffer)
            std::fill_n(series->m_pusPreviewBuffer, size_t(w) * h * 3, value);
        m_window->m_pExposureSeries = series;
        return series;
    }

    ExportHost m_exports;
    FakeCropWindow m_crop;
    ICropWindow *m_pOldCrop = nullptr;
    QTemporaryDir m_out;
};

TEST_F(ResultExportTest, MovieHoldsFourteenCentredFrames)
{
    document(300, 400, 50000);
    m_exports.saveAnswer = m_out.filePath(QStringLiteral("clip"));
    m_window->CalcVideoAnim(false, 1, 80, 0, 0, 0, 0, 0, QString(), QString());
    EXPECT_EQ(m_exports.captions, QStringList{QStringLiteral("Video speichern")});
    EXPECT_EQ(m_exports.filters, QStringList{QStringLiteral(";;Quicktime (*.mov)")});

    const QString moviePath = m_out.filePath(QStringLiteral("clip.mov"));
    QFile movie(moviePath);
    ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
    const QByteArray d = movie.readAll();
    const qsizetype total = d.size() - 772;
    ASSERT_GT(total, 0);
    EXPECT_EQ(d.mid(4, 4), "ftyp");
    EXPECT_EQ(d.mid(24, 4), "wide");
    EXPECT_EQ(d.mid(32, 4), "mdat");
    EXPECT_EQ(U32At(d, 28), quint32(total + 8));
    EXPECT_EQ(d.mid(36 + total + 4, 4), "moov");
    EXPECT_EQ(U32At(d, 36 + total), 736u);
    const qsizetype stsz = d.indexOf("stsz", 36 + total) - 4;
    ASSERT_EQ(U32At(d, stsz + 16), 14u);
    qsizetype sum = 0;
    QList<quint32> sizes;
    for (int i = 0; i < 14; ++i)
        sum += sizes.emplace_back(U32At(d, stsz + 20 + 4 * i));
    EXPECT_EQ(sum, total);

    // Frame 0: the 450 x 600 picture with 175 black columns on each side.
    const QImage frame = QImage::fromData(d.mid(36, sizes[0]), "JPG");
    ASSERT_EQ(frame.size(), QSize(800, 600));
    for (int x : {0, 170, 630, 799})
        EXPECT_LT(qGray(frame.pixel(x, 300)), 10) << x;
    for (int x : {180, 400, 620})
        EXPECT_GT(qGray(frame.pixel(x, 300)), 150) << x;
    EXPECT_EQ(openedUrls, QList<QUrl>{QUrl::fromLocalFile(moviePath)});
    // No frame file stays behind in the per-user folder.
    EXPECT_TRUE(QDir(userFolder()).entryList({QStringLiteral("*.jpg")}).isEmpty());
}

// The brightest grey in the frame's lowest tenth.
int BrightestAtTheBottom(const QByteArray &movie)
{
    const qsizetype total = movie.size() - 772;
    const qsizetype stsz = movie.indexOf("stsz", 36 + total) - 4;
    const QImage frame = QImage::fromData(movie.mid(36, U32At(movie, stsz + 20)), "JPG");
    int brightest = 0;
    for (int y = frame.height() * 9 / 10; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            brightest = std::max(brightest, qGray(frame.pixel(x, y)));
    return brightest;
}

TEST_F(ResultExportTest, MovieCaptionOnlyWithTitleOrAuthor)
{
    document(40, 30, 20000);
    struct Case {
        const char *title, *author;
        bool caption;
    } cases[] = {{"", "", false}, {"A", "B", true}};
    for (const Case &c : cases) {
        m_exports.saveAnswer = m_out.filePath(QStringLiteral("clip_%1.mov").arg(c.caption));
        m_window->CalcVideoAnim(false, 1, 90, 0, 0, 0, 0, 0, QString::fromLatin1(c.author), QString::fromLatin1(c.title));
        QFile movie(m_exports.saveAnswer);
        ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
        const int brightest = BrightestAtTheBottom(movie.readAll());
        if (c.caption)
            EXPECT_GT(brightest, 200);
        else
            EXPECT_LT(brightest, 100);
    }
}

TEST_F(ResultExportTest, MovieThatCannotBeWrittenIsReportedAndNotOpened)
{
    document(40, 30, 30000);
    ContinuingServices progress;
    m_exports.saveAnswer = m_out.filePath(QStringLiteral("missing/clip.MOV"));
    m_window->CalcVideoAnim(false, 1, 80, 0, 0, 0, 0, 0, QString(), QString());
    EXPECT_TRUE(openedUrls.isEmpty());
    ASSERT_EQ(progress.errorLogs.size(), 1);
    EXPECT_TRUE(progress.errorLogs[0].contains(m_exports.saveAnswer)) << progress.errorLogs[0].toStdString();

    // A cancelled dialog writes and reports nothing.
    m_exports.saveAnswer.clear();
    m_window->CalcVideoAnim(false, 1, 80, 0, 0, 0, 0, 0, QString(), QString());
    EXPECT_EQ(progress.errorLogs.size(), 1);
}

TEST_F(ResultExportTest, WebAnimationWritesFramesAndPage)
{
    document(3000, 2000, 40000);
    m_exports.folderAnswer = m_out.path();
    m_window->CalcWebAnim(false, 1, 80, 0, 0, 0, 0, 0, QStringLiteral("Ann"), QStringLiteral("<b>A&B"));
    EXPECT_EQ(m_crop.shown, 1);
    const QStringList made = QDir(m_out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].contains(QStringLiteral("_html_")));
    const QString folder = m_out.filePath(made[0]);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(QImageReader(folder + QString::asprintf("/ImageSequence/%04d.jpg", i)).size(), QSize(1280, 853)) << i;
    QFile page(folder + QStringLiteral("/Web.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_EQ(text.count(QLatin1Char('\n')), 84);
    EXPECT_TRUE(text.contains(QStringLiteral("&lt;b&gt;A&amp;B - Ann</br>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<b>A")));
    EXPECT_EQ(openedUrls, QList<QUrl>{QUrl::fromLocalFile(folder + QStringLiteral("/Web.html"))});

    // The crop window cancelled: no folder, nothing opened.
    m_crop.accept = false;
    m_window->CalcWebAnim(false, 1, 80, 0, 0, 0, 0, 0, QString(), QString());
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(openedUrls.size(), 1);
}

TEST_F(ResultExportTest, DockSaveButtonExportsTheWebAnimation)
{
    document(600, 400, 30000);
    m_exports.folderAnswer = m_out.path();
    HDRPostProcessingDockWidget *dock = m_window->m_pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    dock->m_pWebAnimTitleEdit->setText(QStringLiteral("Titel"));
    dock->m_pWebAnimSaveButton->click();
    const QStringList made = QDir(m_out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    QFile page(m_out.filePath(made[0]) + QStringLiteral("/Web.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("Titel")));
}

TEST_F(ResultExportTest, ReliefOverASmallerDepthMap)
{
    CExposureSeries *series = document(200, 150, 20000);
    m_exports.folderAnswer = m_out.path();
    // No depth map: the warning, nothing asked.
    m_window->ExportVrml(0.1f, 10.0f, 1.0f, 0, false, 0.1f);
    EXPECT_EQ(m_exports.texts, QStringList{QStringLiteral("Zu wenig Speicher für den VRML-Export verfügbar.")});
    EXPECT_TRUE(m_exports.captions.isEmpty());

    std::vector<unsigned short> depth(size_t(20) * 15 * 3, 65535);
    series->m_pusDepthMap = depth.data();
    series->m_iDepthMapWidth = 20;
    series->m_iDepthMapHeight = 15;
    // A density that is not a number gets the same warning.
    m_window->ExportVrml(std::numeric_limits<float>::quiet_NaN(), 10.0f, 1.0f, 0, false, 0.1f);
    EXPECT_EQ(m_exports.texts.size(), 2);

    QStringList lines;
    {
        CapturedOutput output;
        m_window->ExportVrml(0.1f, 10.0f, 1.0f, 1, true, 0.1f);
        lines = output.lines();
    }
    series->m_pusDepthMap = nullptr;
    EXPECT_TRUE(lines.contains(QStringLiteral("VRML Export - 39556 triganles / vertices 19780")))
        << lines.join(QLatin1Char('\n')).toStdString();
    const QStringList made = QDir(m_out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    const QString folder = m_out.filePath(made[0]);
    EXPECT_EQ(QImageReader(folder + QStringLiteral("/texture.jpg")).size(), QSize(200, 150));
    EXPECT_EQ(openedUrls, QList<QUrl>{QUrl::fromLocalFile(folder + QStringLiteral("/vrml.wrl"))});
}

TEST(PrintPlacementTest, FitsAndCentres)
{
    EXPECT_EQ(HDRMainWindow::PrintPlacement(QRect(0, 0, 1000, 800), QSize(3000, 2000)), QRect(50, 100, 900, 599));
    EXPECT_EQ(HDRMainWindow::PrintPlacement(QRect(10, 20, 1000, 800), QSize(1000, 2000)), QRect(10 + 300 + 20, 20 + 40, 360, 720));
    EXPECT_TRUE(HDRMainWindow::PrintPlacement(QRect(0, 0, 1000, 800), QSize(0, 10)).isNull());
}

// The PDF's page objects and the first page's media box.
int PageCount(const QByteArray &pdf)
{
    int count = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        count += pdf.mid(at + 11, 1) != "s";
    return count;
}

TEST_F(ResultExportTest, PrintingGivesOneLandscapePageOrNothingWhenCancelled)
{
    document(3000, 2000, 45000);
    QPushButton *preview = m_window->m_pImagePreview ? m_window->m_pImagePreview->m_pPreviewModeButton : nullptr;
    ASSERT_NE(preview, nullptr);
    preview->setChecked(true);

    const QString pdf = m_out.filePath(QStringLiteral("print.pdf"));
    bool sawPreviewOff = false;
    m_window->m_fnExecPrintDialog = [&](QPrinter &printer) {
        sawPreviewOff = !preview->isChecked();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    };
    m_window->printResultImage();
    EXPECT_TRUE(sawPreviewOff);
    EXPECT_TRUE(preview->isChecked());
    EXPECT_FALSE(QFile::exists(pdf));

    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    m_window->m_fnExecPrintDialog = [&](QPrinter &printer) {
        orientation = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    m_window->printResultImage();
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(PageCount(bytes), 1);
    const qsizetype box = bytes.indexOf("/MediaBox [");
    ASSERT_GE(box, 0);
    const QList<QByteArray> values = bytes.mid(box + 11, 40).split(']').first().simplified().split(' ');
    ASSERT_EQ(values.size(), 4);
    EXPECT_GT(values[2].toDouble(), values[3].toDouble()); // wider than high
    EXPECT_TRUE(preview->isChecked());
}

} // namespace
