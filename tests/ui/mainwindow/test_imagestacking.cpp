// Image stacking: the proposed name, the frame processing on small generated
// frames, the outlier removal, and the command's questions and dialogs.
#include "MP_calc.h"
#include "mainwindowfixture.h"
#include "testpicture.h"
#include "ui/mainwindow/imagestacking.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A 16-bit RGB TIFF of w x h with a noisy grey level and, optionally, a
// bright square in its middle.
QString writeFrame(const QString &path, int w, int h, uint16_t level, uint32_t seed, bool square = false)
{
    const TestPicture::Image img = TestPicture::flatNoisy(w, h, level, 200.0f, seed);
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const bool inside = square && std::abs(x - w / 2) < 6 && std::abs(y - h / 2) < 6;
            row[x] = inside ? FIRGB16{60000, 60000, 60000} : FIRGB16{img.at(x, y, 0), img.at(x, y, 1), img.at(x, y, 2)};
        }
    }
    FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
    return path;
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
    QString GetSaveFileName(QWidget *, const QString &, const QString &suggested, const QString &, QString *) override
    {
        proposed = suggested;
        return saveAs;
    }
    QStringList files;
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
