// Writing the document out for an external editor: the exposures as RGBA
// TIFF files, a synthetic series made from the result, and masks and depth
// maps as grey files, with dialogs, boxes and the launcher answered by fakes.
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "core/progressservices.h"
#include "document/exposureseries.h"
#include "document/seriesexport.h"
#include "platform/launcher.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/controls.h"

#include <FreeImage.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextEdit>

#include <cstdlib>
#include <vector>

namespace {

// Presses the button with the text given (else "Nein") and answers the save
// dialog with a preset path; records what was asked.
class SeriesExportHost : public BoxAnsweringHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        titles << box.windowTitle();
        for (QAbstractButton *button : box.buttons())
            if (button->text() == press) {
                button->click();
                return;
            }
        box.m_pNoButton->click();
    }
    QString GetSaveFileName(QWidget *, const QString &caption, const QString &suggested, const QString &filter,
                            QString *selectedFilter) override
    {
        captions << caption;
        suggestions << suggested;
        filters << filter;
        if (selectedFilter)
            selected << *selectedFilter;
        return savePath;
    }
    QString press = QStringLiteral("Ja");
    QString savePath;
    QStringList titles, captions, suggestions, filters, selected;
};

// A 16-bit file's samples, top row first.
std::vector<unsigned short> ReadSamples(const QString &path, int *channels, FREE_IMAGE_TYPE *type = nullptr)
{
    std::vector<unsigned short> samples;
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (!bitmap)
        return samples;
    const FREE_IMAGE_TYPE t = FreeImage_GetImageType(bitmap);
    if (type)
        *type = t;
    *channels = t == FIT_RGBA16 ? 4 : t == FIT_RGB16 ? 3 : 0;
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    for (int y = h - 1; y >= 0 && *channels; --y) {
        const auto *line = reinterpret_cast<const unsigned short *>(FreeImage_GetScanLine(bitmap, y));
        samples.insert(samples.end(), line, line + size_t(w) * size_t(*channels));
    }
    FreeImage_Unload(bitmap);
    return samples;
}

class SeriesExportTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_export);
        m_previewMode = COptions::getInstance()->m_bPreviewMode;
        Platform::setProgramStarter([this](const QString &program, const QStringList &arguments) {
            started << (QStringList{program} + arguments);
            return true;
        });
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        Platform::setProgramStarter({});
        COptions::getInstance()->m_bPreviewMode = m_previewMode;
    }

    // The window with a small photo as the document and an executable as the editor.
    void open()
    {
        build();
        QImage image(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                image.setPixel(x, y, qRgb(x * 6, y * 8, 128));
        const QString photo = m_home.path() + QStringLiteral("/foto.png");
        ASSERT_TRUE(image.save(photo));
        m_window->loadImage(photo, true);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        m_editor = m_home.path() + QStringLiteral("/editor");
        QFile editor(m_editor);
        ASSERT_TRUE(editor.open(QIODevice::WriteOnly));
        editor.write("#!/bin/sh\n");
        editor.close();
        editor.setPermissions(editor.permissions() | QFileDevice::ExeOwner);
        m_window->m_pOptionsWindow->m_pExternalLineEdits[0]->setText(m_editor);
        m_window->m_pOptionsWindow->m_uiExternalIndex = 0;
        m_window->m_fnSeriesCountChoice = [this](const QStringList &buttons) {
            countButtons = buttons;
            return countAnswer;
        };
    }
    QString folder(const QString &name)
    {
        const QString path = m_home.path() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }

    SeriesExportHost m_export;
    ContinuingServices m_progress;
    QString m_editor;
    QList<QStringList> started;
    QStringList countButtons;
    QString countAnswer = QStringLiteral("Drei (-2, 0 EV, +2)");
    bool m_previewMode = true;
};

} // namespace

TEST_F(SeriesExportTest, ThreeSyntheticExposuresGoThroughTheirCurvesToTheEditor)
{
    open();
    const QString target = folder(QStringLiteral("v1.2")) + QStringLiteral("/a");
    m_export.savePath = target; // no extension: the 16-bit filter's
    m_window->createExposureSeries();
    EXPECT_EQ(countButtons.size(), 3);
    EXPECT_EQ(m_export.selected.value(0), QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(m_export.titles, QStringList{QStringLiteral("Automatisch öffnen")});

    int w = 0, h = 0;
    const unsigned short *result = m_window->GetActualResultBuffer(&w, &h);
    ASSERT_NE(result, nullptr);
    std::vector<unsigned short> curve(kExposureCurveSize);
    const float exponents[3] = {4.0f, 1.0f, 0.25f};
    QStringList files;
    for (int k = 1; k <= 3; ++k) {
        const QString name = target + QStringLiteral("_0%1.tiff").arg(k);
        files << QDir::toNativeSeparators(name);
        int channels = 0;
        const std::vector<unsigned short> samples = ReadSamples(name, &channels);
        ASSERT_EQ(channels, 3) << k;
        ASSERT_EQ(samples.size(), size_t(w) * size_t(h) * 3u) << k;
        BuildExposureCurve(exponents[k - 1], curve.data());
        for (size_t i : {size_t(0), samples.size() / 2, samples.size() - 1})
            EXPECT_EQ(samples[i], curve[result[i]]) << k << " " << i;
    }
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0], QStringList{m_editor} + files);

    // Files of the series exist: "Nein" replaces nothing and starts nothing.
    const QDateTime written = QFileInfo(files[0]).lastModified();
    m_export.press = QStringLiteral("Nein");
    m_export.titles.clear();
    m_window->createExposureSeries(target + QStringLiteral(".tiff"));
    EXPECT_EQ(m_export.titles.size(), 1);
    EXPECT_EQ(QFileInfo(files[0]).lastModified(), written);
    EXPECT_EQ(started.size(), 1);
}

TEST_F(SeriesExportTest, CancelledQuestionOrDialogWritesNothing)
{
    open();
    const QString remembered = m_window->pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    countAnswer.clear();
    m_window->createExposureSeries();
    EXPECT_TRUE(m_export.captions.isEmpty());

    countAnswer = QStringLiteral("Fünf (-2 .. 0 EV .. +2)");
    m_export.savePath.clear();
    m_window->createExposureSeries();
    EXPECT_EQ(m_export.captions, QStringList{QStringLiteral("Belichtungsreihe exportieren")});
    EXPECT_EQ(m_window->pathfromFolderSettings(QStringLiteral("lastDialogPath")), remembered);
    EXPECT_TRUE(m_export.titles.isEmpty());
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(SeriesExportTest, ExposuresAreWrittenOpaqueFirstAndOnlyWrittenFilesGoToTheEditor)
{
    open();
    // The preview mode is as before afterwards.
    COptions::getInstance()->m_bPreviewMode = true;
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const QString target = folder(QStringLiteral("out")) + QStringLiteral("/b.TIF");
    m_window->exportExposureSeries(target);
    const QString first = folder(QStringLiteral("out")) + QStringLiteral("/b_01.TIF");
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(first).constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetBPP(bitmap), 32u);
    EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), m_window->m_pExposureSeries->m_iWidth);
    EXPECT_EQ(FreeImage_GetScanLine(bitmap, 0)[FI_RGBA_ALPHA], 255);
    FreeImage_Unload(bitmap);
    EXPECT_EQ(started, (QList<QStringList>{{m_editor, QDir::toNativeSeparators(first)}}));
    EXPECT_EQ(COptions::getInstance()->m_bPreviewMode, preview);

    // An ending the exporter cannot write: no file and no editor.
    m_window->exportExposureSeries(folder(QStringLiteral("out")) + QStringLiteral("/c.png"));
    EXPECT_FALSE(QFile::exists(folder(QStringLiteral("out")) + QStringLiteral("/c_01.png")));
    EXPECT_EQ(started.size(), 1);
}

// Without an editor chosen the exposures are still written; the editor is
// not started with an empty name, and the person is told where to choose one.
TEST_F(SeriesExportTest, WithoutAChosenEditorTheFilesAreWrittenAndTheWayToTheSettingIsNamed)
{
    open();
    m_window->m_pOptionsWindow->m_pExternalLineEdits[0]->clear();
    m_export.titles.clear();
    const QString target = folder(QStringLiteral("out")) + QStringLiteral("/d.tif");
    m_window->exportExposureSeries(target);
    EXPECT_TRUE(QFile::exists(folder(QStringLiteral("out")) + QStringLiteral("/d_01.tif")));
    EXPECT_TRUE(started.isEmpty()) << started.value(0).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(m_export.titles, QStringList{QStringLiteral("Automatisch öffnen")});
}

TEST_F(SeriesExportTest, MasksAndDepthMapsBecomeGreyFiles)
{
    // No document: refused without a dialog.
    build();
    m_window->SaveDepthMap();
    EXPECT_TRUE(m_export.captions.isEmpty());
    m_window.reset();

    open();
    const unsigned short mask[6] = {0, 1000, 20000, 40000, 65535, 7};
    m_export.savePath = folder(QStringLiteral("maps")) + QStringLiteral("/maske.tiff");
    m_window->SaveGrey16BufferToImage(3, 2, mask);
    EXPECT_EQ(m_export.captions.value(0), QStringLiteral("Maske speichern"));
    EXPECT_TRUE(m_export.suggestions.value(0).endsWith(QStringLiteral("_mask")));
    EXPECT_EQ(m_export.filters.value(0),
              QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"));
    int channels = 0;
    std::vector<unsigned short> samples = ReadSamples(m_export.savePath, &channels);
    ASSERT_EQ(channels, 3);
    ASSERT_EQ(samples.size(), 18u);
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(samples[size_t(i) * 3 + size_t(c)], mask[i]) << i << " " << c;

    // The depth map's second sample; an empty map writes nothing.
    CExposureSeries *series = m_window->m_pExposureSeries;
    const QString empty = folder(QStringLiteral("maps")) + QStringLiteral("/leer.tiff");
    m_export.savePath = empty;
    m_window->SaveDepthMap();
    EXPECT_FALSE(QFile::exists(empty));
    ASSERT_EQ(m_progress.errorLogs.size(), 1);
    EXPECT_TRUE(m_progress.errorLogs[0].contains(QStringLiteral("Tiefenkarte wird gespeichert")));
    series->m_pusDepthMap = static_cast<unsigned short *>(std::malloc(2 * 3 * sizeof(unsigned short)));
    ASSERT_NE(series->m_pusDepthMap, nullptr);
    const unsigned short depth[6] = {1, 500, 3, 4, 60000, 6};
    std::copy(depth, depth + 6, series->m_pusDepthMap);
    series->m_iDepthMapWidth = 2;
    series->m_iDepthMapHeight = 1;
    m_export.savePath = folder(QStringLiteral("maps")) + QStringLiteral("/tiefe.tiff");
    m_window->SaveDepthMap();
    EXPECT_TRUE(m_export.suggestions.last().endsWith(QStringLiteral("_depthmap")));
    samples = ReadSamples(m_export.savePath, &channels);
    ASSERT_EQ(samples.size(), 6u);
    EXPECT_EQ(samples[0], 500);
    EXPECT_EQ(samples[2], 500);
    EXPECT_EQ(samples[3], 60000);
}
