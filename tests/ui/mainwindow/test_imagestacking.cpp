// Image stacking: the proposed name, the frame processing on small generated
// frames, the outlier removal, and the command's questions and dialogs.
#include "MP_calc.h"
#include "mainwindowfixture.h"
#include "testpicture.h"
#include "ui/mainwindow/imagestacking.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/widgets/hdrslider.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

// A 16-bit RGB TIFF of w x h whose pixel (x, y) is pixel(x, y).
QString writePicture(const QString &path, int w, int h, const std::function<FIRGB16(int x, int y)> &pixel)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x)
            row[x] = pixel(x, y);
    }
    FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return path;
}

// A 16-bit RGB TIFF of w x h with a noisy grey level and, optionally, a
// bright square in its middle.
QString writeFrame(const QString &path, int w, int h, uint16_t level, uint32_t seed, bool square = false)
{
    const TestPicture::Image img = TestPicture::flatNoisy(w, h, level, 200.0f, seed);
    return writePicture(path, w, h, [&](int x, int y) {
        const bool inside = square && std::abs(x - w / 2) < 6 && std::abs(y - h / 2) < 6;
        return inside ? FIRGB16{60000, 60000, 60000} : FIRGB16{img.at(x, y, 0), img.at(x, y, 1), img.at(x, y, 2)};
    });
}

// The green channel of a 16-bit RGB TIFF, top row first (empty when the file
// is not one).
std::vector<unsigned short> readGreen(const QString &path, int *width)
{
    std::vector<unsigned short> green;
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData());
    if (!b)
        return green;
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    if (FreeImage_GetImageType(b) == FIT_RGB16) {
        *width = w;
        for (int y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, h - 1 - y));
            for (int x = 0; x < w; ++x)
                green.push_back(row[x].green);
        }
    }
    FreeImage_Unload(b);
    return green;
}

QStringList stackingFolders()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("TavinorStacking*")}, QDir::Dirs);
}

class StackingTest : public ::testing::Test
{
protected:
    void TearDown() override { MP_UI_SetIdealThreadCount(m_threads); }
    QString file(const QString &name) const { return m_folder.filePath(name); }
    // Runs a stacking of the files and returns the result (empty: none).
    std::vector<unsigned short> stack(int kind, int method, const QStringList &files, int threads, int *converted = nullptr,
                                      QString *first = nullptr)
    {
        MP_UI_SetIdealThreadCount(threads);
        CapturedOutput quiet;
        CImageStacking run;
        run.m_iKind = kind;
        run.m_iMethod = method;
        run.m_listFiles = files;
        run.m_uiMemoryBudget = 64 * 1024; // a few rows at a time
        const bool ok = run.Run();
        if (converted)
            *converted = run.m_iConverted;
        if (first)
            *first = run.m_strFirstPath;
        std::vector<unsigned short> out;
        if (ok) {
            auto result = run.TakeResult();
            out.assign(result.get(), result.get() + size_t(run.m_iWidth) * run.m_iHeight * 3);
        }
        return out;
    }

    QTemporaryDir m_folder;
    int m_threads = MP_UI_GetIdealThreadCount();
};

} // namespace

TEST(StackingName, ProposedNameFromFirstFrameCountAndKind)
{
    struct Case {
        const char *first;
        int converted, kind;
        const char *name;
    };
    const Case cases[] = {
        {"p/IMG_1.CR2", 5, eSTACK_DARK, "IMG_1_plus_4_Masterdark"},
        {"p/IMG_1", 5, eSTACK_DARK, "IMG_1_plus_4_Masterdark"},
        {"C:\\bilder\\b.tif", 3, eSTACK_FLAT, "b_plus_2_Masterflat"},
        {"/x/a.b.jpg", 2, eSTACK_LIGHT, "a.b_plus_1_Masterlight"},
        {"/x/a.jpg", 2, eSTACK_LIGHT_DARK_FLAT, "a_plus_1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CImageStacking::ProposedName(QString::fromLatin1(c.first), c.converted, c.kind,
                                               QStringLiteral("MyImage"),
                                               c.kind == eSTACK_DARK   ? QStringLiteral("Masterdark")
                                               : c.kind == eSTACK_FLAT ? QStringLiteral("Masterflat")
                                                                        : QStringLiteral("Masterlight")),
                  QString::fromLatin1(c.name))
            << c.first;
}

TEST_F(StackingTest, UnreadableAndOddSizedFilesAreLeftOut)
{
    QFile text(file(QStringLiteral("c_note.tif")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    const QStringList files = {writeFrame(file(QStringLiteral("a1.tif")), 40, 30, 3000, 1),
                               writeFrame(file(QStringLiteral("a2.tif")), 40, 30, 3000, 2),
                               writeFrame(file(QStringLiteral("b_small.tif")), 20, 30, 3000, 3), text.fileName(),
                               writeFrame(file(QStringLiteral("d.tif")), 40, 30, 3000, 4)};
    int converted = 0;
    QString first;
    const auto result = stack(eSTACK_DARK, 0, files, 2, &converted, &first);
    EXPECT_EQ(converted, 3);
    EXPECT_EQ(result.size(), size_t(40 * 30 * 3));
    EXPECT_EQ(CImageStacking::ProposedName(first, converted, eSTACK_DARK, QString(), QStringLiteral("Masterdark")),
              QStringLiteral("a1_plus_2_Masterdark"));
}

TEST_F(StackingTest, SigmaClippingRemovesAnOutlierWhateverTheThreadCount)
{
    // A temporary folder of this test's own: other stackings running at the
    // same time leave their strip folders in the shared one for a moment.
    const QString tmp = file(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", tmp.toLocal8Bit());
    struct SRestore {
        QByteArray value;
        bool set;
        ~SRestore() { set ? qputenv("TMPDIR", value) : qunsetenv("TMPDIR"); }
    } restore{oldTmp, hadTmp};
    ASSERT_EQ(QDir::tempPath(), QDir(tmp).canonicalPath());
    const QStringList before = stackingFolders();
    const QStringList files = {writeFrame(file(QStringLiteral("d1.tif")), 48, 40, 4000, 11),
                               writeFrame(file(QStringLiteral("d2.tif")), 48, 40, 4000, 12, true),
                               writeFrame(file(QStringLiteral("d3.tif")), 48, 40, 4000, 13)};
    const auto one = stack(eSTACK_DARK, 2, files, 1);
    const auto eight = stack(eSTACK_DARK, 2, files, 8);
    ASSERT_EQ(one.size(), size_t(48 * 40 * 3));
    EXPECT_TRUE(one == eight) << "the result does not depend on the batch size";
    const size_t centre = (size_t(20) * 48 + 24) * 3;
    EXPECT_LT(one[centre], 8000) << "the bright square is gone";
    EXPECT_GT(one[centre], 2000);
    EXPECT_EQ(stackingFolders(), before) << "no strip folder stays behind";

    // The plain average keeps a trace of the square.
    const auto average = stack(eSTACK_DARK, 0, files, 1);
    EXPECT_GT(average[centre], 20000);
}

TEST_F(StackingTest, NoiseRemovalWithTwoFramesFallsBackToTheirAverage)
{
    QFile text(file(QStringLiteral("z.tif")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("text");
    text.close();
    const QString a = writeFrame(file(QStringLiteral("a.tif")), 32, 24, 2000, 21);
    const QString b = writeFrame(file(QStringLiteral("b.tif")), 32, 24, 6000, 22);
    const auto result = stack(eSTACK_DARK, 2, {a, b, text.fileName()}, 1);
    const auto average = stack(eSTACK_DARK, 0, {a, b}, 1);
    ASSERT_FALSE(result.empty());
    EXPECT_TRUE(result == average);
    EXPECT_GT(result[0], 1000) << "not black";
}

TEST_F(StackingTest, LightFramesGiveTheLuminanceWeightsBack)
{
    float before[3], after[3];
    MP_UI_GetLuminanzConvRGB(&before[0], &before[1], &before[2]);
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    const QStringList files = {writeFrame(file(QStringLiteral("l1.tif")), 64, 48, 20000, 31),
                               writeFrame(file(QStringLiteral("l2.tif")), 64, 48, 24000, 32)};
    EXPECT_FALSE(stack(eSTACK_LIGHT, 0, files, 2).empty());
    MP_UI_GetLuminanzConvRGB(&after[0], &after[1], &after[2]);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(after[c], before[c], 1e-6f) << c;
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 0);
    MP_UI_SetShowExecuteKernelOutput(output);
}

namespace {

// Answers the stacking's file dialogs and records every question.
class StackingHost : public BoxAnsweringHost
{
public:
    QStringList GetOpenFileNames(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        return files;
    }
    QString GetOpenFileName(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        return masters.isEmpty() ? QString() : masters.takeFirst();
    }
    QString GetSaveFileName(QWidget *, const QString &, const QString &suggested, const QString &, QString *) override
    {
        proposed = suggested;
        return saveAs;
    }
    QStringList files;
    QStringList masters; // the master dark, then the master flat
    QString saveAs;
    QString proposed;
};

class StackingCommandTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&host);
        build();
        m_window->m_fnStackingChoice = [this](const QString &text, const QString &, const auto &choices) {
            questions << text;
            for (const auto &choice : choices)
                if (choice.second == answers.value(text, -1))
                    return choice.second;
            return -1;
        };
    }
    StackingHost host;
    QStringList questions;
    QMap<QString, int> answers;
    QTemporaryDir folder;
};

} // namespace

TEST_F(StackingCommandTest, TwoFilesAskNoNoiseQuestionAndACancelledSaveNoLoadQuestion)
{
    host.files = {writeFrame(folder.filePath(QStringLiteral("f1.tif")), 40, 30, 5000, 41),
                  writeFrame(folder.filePath(QStringLiteral("f2.tif")), 40, 30, 5000, 42)};
    answers[QStringLiteral("Bildsequenz stapeln")] = eSTACK_DARK;
    {
        CapturedOutput quiet;
        m_window->CalcLoadAndStackImages();
    }
    EXPECT_EQ(questions, QStringList{QStringLiteral("Bildsequenz stapeln")});
    EXPECT_TRUE(host.proposed.endsWith(QStringLiteral("/f1_plus_1_Masterdark"))) << host.proposed.toStdString();
    EXPECT_TRUE(host.texts.isEmpty()) << "no load question";

    // Cancelling the first question changes nothing and asks for no files.
    questions.clear();
    answers.clear();
    host.proposed.clear();
    m_window->CalcLoadAndStackImages();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(host.proposed.isEmpty());
}

TEST_F(StackingCommandTest, ASavedResultIsOfferedForLoading)
{
    host.files = {writeFrame(folder.filePath(QStringLiteral("g1.tif")), 40, 30, 5000, 51),
                  writeFrame(folder.filePath(QStringLiteral("g2.tif")), 40, 30, 5000, 52),
                  writeFrame(folder.filePath(QStringLiteral("g3.tif")), 40, 30, 5000, 53)};
    host.saveAs = folder.filePath(QStringLiteral("stacked.tiff"));
    answers[QStringLiteral("Bildsequenz stapeln")] = eSTACK_DARK;
    answers[QStringLiteral("Störungen entfernen")] = 2;
    {
        CapturedOutput quiet;
        m_window->CalcLoadAndStackImages();
    }
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(QFile::exists(host.saveAs));
    ASSERT_EQ(host.texts.size(), 1);
    EXPECT_EQ(host.texts[0], QStringLiteral("Wollen Sie das gestapelte Ergebnisbild einladen?"));
}

// Light frames corrected by a master dark and a master flat with the values
// of the noise panel's dark- and flat-frame sliders, read for every frame: a
// low threshold finds the faint hot pixels of the dark frame, and the flat
// strength at its end corrects the lens fall-off in full.
TEST_F(StackingCommandTest, DarkAndFlatCorrectionsTakeThePanelsSliders)
{
    constexpr int w = 256, h = 192;
    // Lens fall-off: 1 in the centre, 0.5 in the corners.
    auto falloff = [](int x, int y) {
        const float dx = (x - 0.5f * w) / (0.5f * w), dy = (y - 0.5f * h) / (0.5f * h);
        return 1.0f - 0.25f * (dx * dx + dy * dy);
    };
    auto hot = [](int x, int y) { return x % 32 == 16 && y % 32 == 16; };
    auto grey = [](float v) {
        const auto u = (unsigned short)std::clamp(v, 0.0f, 65535.0f);
        return FIRGB16{u, u, u};
    };
    for (int k = 0; k < 2; ++k)
        host.files << writePicture(folder.filePath(QStringLiteral("light%1.tif").arg(k)), w, h, [&](int x, int y) {
            return grey(20000.0f * falloff(x, y) + (hot(x, y) ? 2500.0f : 0.0f) + float((x * 7 + y * 13 + k) % 5));
        });
    // The hot pixels lie below the threshold the sliders' defaults give (3072).
    const QString dark = writePicture(folder.filePath(QStringLiteral("dark.tif")), w, h,
                                      [&](int x, int y) { return grey(hot(x, y) ? 2500.0f : 300.0f); });
    const QString flat = writePicture(folder.filePath(QStringLiteral("flat.tif")), w, h,
                                      [&](int x, int y) { return grey(52000.0f * falloff(x, y)); });
    answers[QStringLiteral("Bildsequenz stapeln")] = eSTACK_LIGHT_DARK_FLAT;
    answers[QStringLiteral("Bildausrichtungs-Modus")] = 2;

    HDRPostProcessingDockWidget *panel = m_window->m_pPostProcessingDock;
    panel->m_pDeNoiseDarkFlatIterationSlider->SetValueInt(20);
    panel->m_pDeNoiseDarkFlatSigmaSlider->SetValueInt(1);
    panel->m_pDeNoiseDarkFlatMatrixSlider->SetValueInt(1);
    panel->m_pDeNoiseDarkFlatIntensitySlider->SetValueInt(200);

    // Corners over centre and the hot pixels' excess over their neighbours,
    // of the stacked picture saved under that name.
    struct Result {
        QStringList log;
        double evenness = 0.0, hotExcess = 0.0;
    };
    auto stack = [&](const QString &name) {
        Result r;
        host.masters = {dark, flat};
        host.saveAs = folder.filePath(name);
        testing::internal::CaptureStdout();
        {
            CapturedOutput quiet;
            m_window->CalcLoadAndStackImages();
        }
        r.log = QString::fromStdString(testing::internal::GetCapturedStdout()).split(QLatin1Char('\n'));
        int width = 0;
        const std::vector<unsigned short> g = readGreen(host.saveAs, &width);
        if (g.size() != size_t(w) * h)
            return r;
        auto at = [&](int x, int y) { return double(g[size_t(y) * w + x]); };
        r.evenness = (at(2, 2) + at(w - 3, 2) + at(2, h - 3) + at(w - 3, h - 3)) / 4.0 / at(w / 2 + 3, h / 2 + 3);
        int count = 0;
        for (int y = 16; y < h; y += 32)
            for (int x = 16; x < w; x += 32, ++count)
                r.hotExcess += at(x, y) - (at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1)) / 4.0;
        r.hotExcess /= count;
        return r;
    };
    auto count = [](const QStringList &log, const char *text) {
        return log.filter(QLatin1String(text)).size();
    };

    const Result set = stack(QStringLiteral("set.tiff"));
    // The master flat is corrected by the master dark, then each light frame
    // by both.
    EXPECT_EQ(count(set.log, "MP_UI_CalibrateDarkFrame: s=1, It=20, sigma=1024 "), 3) << set.log.join('\n').toStdString();
    EXPECT_EQ(count(set.log, "MP_UI_CalibrateFlatFrame: 1.000000 "), 2);
    EXPECT_NEAR(set.evenness, 1.0, 0.03);
    EXPECT_LT(std::fabs(set.hotExcess), 150.0);

    // The sliders at their centres: the default correction, the faint hot
    // pixels stay and the fall-off is only half corrected.
    for (HDRSlider *slider : {panel->m_pDeNoiseDarkFlatIterationSlider, panel->m_pDeNoiseDarkFlatSigmaSlider,
                              panel->m_pDeNoiseDarkFlatMatrixSlider, panel->m_pDeNoiseDarkFlatIntensitySlider})
        slider->SetToCenterValue();
    const Result centre = stack(QStringLiteral("centre.tiff"));
    EXPECT_EQ(count(centre.log, "MP_UI_CalibrateDarkFrame: s=2, It=10, sigma=3051 "), 3);
    EXPECT_EQ(count(centre.log, "MP_UI_CalibrateFlatFrame: 0.497487 "), 2);
    EXPECT_LT(centre.evenness, 0.9);
    EXPECT_GT(centre.hotExcess, 1000.0);
}
