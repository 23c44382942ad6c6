#include "core/options.h"
#include "stack/postprocessing.h"
#include "stack/postprocessinghost.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

QString fixturePath(const char *name)
{
    return QStringLiteral(TAVINOR_TEST_SOURCE_DIR "/fixtures/")
           + QLatin1String(name);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

SParameter makeSet(int kind, std::initializer_list<float> values)
{
    SParameter set;
    set.eType = kind;
    int j = 0;
    for (float v : values)
        set.pfValues[j++] = v;
    return set;
}

SOperator makeOperator(const char *kernel, QVector<SParameter> sets)
{
    SOperator op;
    op.strKernel = QString::fromLatin1(kernel);
    op.uiHash = static_cast<unsigned int>(qHash(op.strKernel));
    op.vecParameters = std::move(sets);
    return op;
}

void expectSameOperators(const QVector<SOperator> &a, const QVector<SOperator> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].strKernel, b[i].strKernel);
        EXPECT_EQ(a[i].uiHash, b[i].uiHash);
        EXPECT_EQ(a[i].eType, b[i].eType);
        EXPECT_EQ(a[i].bActive, b[i].bActive);
        EXPECT_EQ(a[i].iprecalcSmooth, b[i].iprecalcSmooth);
        EXPECT_EQ(a[i].bReadBWPoint, b[i].bReadBWPoint);
        EXPECT_EQ(a[i].bCalcBW, b[i].bCalcBW);
        EXPECT_EQ(a[i].bCalcGradation, b[i].bCalcGradation);
        ASSERT_EQ(a[i].vecParameters.size(), b[i].vecParameters.size());
        for (qsizetype k = 0; k < a[i].vecParameters.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(a[i].vecParameters[k].eType, b[i].vecParameters[k].eType);
            EXPECT_EQ(0, std::memcmp(a[i].vecParameters[k].pfValues, b[i].vecParameters[k].pfValues,
                                     sizeof(SParameter::pfValues)));
        }
    }
}

// A stack with one operator per parameter kind, every flag exercised; all
// values have three decimals and lie within their control's range (0.251 and
// 0.7 are a hair below their decimal in binary: they must not lose 0.001).
CPostProcessing makeFullStack()
{
    CPostProcessing stack;
    stack.SetDisplayName(QStringLiteral("Weiches Licht, \"klar\" = schön"));
    stack.SetCategory(QStringLiteral("Landschaft"));

    SParameter geo = makeSet(eGEO, {});
    for (int r = 0; r < kGeometryRecords; r += 5) {
        float *rec = geo.pfValues + r * kGeometryRecordValues;
        rec[0] = (r % 2) ? 2.0f : 1.0f;
        rec[1] = 0.25f; rec[2] = 0.125f; rec[3] = 1.0f; rec[4] = 0.5f; rec[5] = 0.75f;
        rec[6] = 0.375f; rec[7] = 0.625f;
    }
    geo.pfValues[255] = 0.5f;

    SOperator a = makeOperator("MP_calcPixelSharpen",
                               {makeSet(eSLIDER, {0.5f}), makeSet(eSLIDER, {0.0f}),
                                makeSet(eSLIDER, {0.251f}), makeSet(ePOS, {0.7f, 0.333f}),
                                makeSet(eLINE, {0.125f, 0.25f, 0.375f, 0.5f}),
                                makeSet(eSPLINE, {0, 0, 0.2f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.8f,
                                                  0.875f, 1, 1}),
                                makeSet(eCOLOR, {0.5f, 0.25f, 1.0f, 0.5f, 0.0f}),
                                makeSet(eCOMBO, {7.0f, 55.5f}), geo});
    a.eType = 1;
    a.iprecalcSmooth = 2;
    a.bReadBWPoint = true;
    a.bCalcGradation = true;

    SOperator b = makeOperator("MP_calcPixelDeNoiseLumHD",
                               {makeSet(eSLIDER, {1.0f}), makeSet(eCOMBO, {0.0f, 100.0f}),
                                makeSet(eGEO, {})});
    b.eType = 5;
    b.bActive = false;
    b.bCalcBW = true;

    stack.m_vecOperators = {a, b};
    return stack;
}

class PresetFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        SetPostProcessingHost(nullptr);
    }
    QString path(const char *name) const { return home.filePath(QLatin1String(name)); }

    QTemporaryDir home;
    QByteArray oldHome;
};

// ---------------------------------------------------------------------------
// Record
// ---------------------------------------------------------------------------

TEST(PresetRecord, GroupNamesCoverSixteenSetsAndSortInIndexOrder)
{
    const QStringList expected = {"Parameter_0", "Parameter_1", "Parameter_2", "Parameter_3",
                                  "Parameter_4", "Parameter_5", "Parameter_6", "Parameter_7",
                                  "Parameter_8", "Parameter_9", "Parameter_a", "Parameter_b",
                                  "Parameter_c", "Parameter_d", "Parameter_e", "Parameter_f"};
    QStringList names;
    for (int k = 0; k < 16; ++k)
        names << CPostProcessing::GetGroupNameByIndex(k);
    EXPECT_EQ(names, expected);
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(sorted, names);
    EXPECT_TRUE(CPostProcessing::GetGroupNameByIndex(16).isEmpty());
    EXPECT_TRUE(CPostProcessing::GetGroupNameByIndex(-1).isEmpty());
}

TEST(PresetRecord, LayerIconIndexFollowsBlendAndGeometrySets)
{
    SParameter geoSet = makeSet(eGEO, {});
    geoSet.pfValues[5 * kGeometryRecordValues] = -1.0f;
    const struct {
        const char *what;
        QVector<SParameter> sets;
        int icon;
    } cases[] = {
        {"no sets", {}, 4},
        {"sliders only", {makeSet(eSLIDER, {0.3f}), makeSet(eSLIDER, {1})}, 4},
        {"blend normal + geometry", {makeSet(eCOMBO, {0, 100}), geoSet}, 2},
        {"blend mode set", {makeSet(eCOMBO, {3, 100}), makeSet(eGEO, {})}, 1},
        {"blend mode set + geometry", {makeSet(eCOMBO, {3, 100}), geoSet}, 3},
        {"geometry without blend", {makeSet(eSLIDER, {1}), geoSet}, 6},
        {"NaN blend mode", {makeSet(eCOMBO, {NAN, 100})}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CPostProcessing stack;
        stack.m_vecOperators.append(makeOperator("MP_calcPixelSharpen", c.sets));
        EXPECT_EQ(stack.GetLayerIconIndex(0), c.icon);
    }
    CPostProcessing stack;
    EXPECT_EQ(stack.GetLayerIconIndex(-1), 4);
    EXPECT_EQ(stack.GetLayerIconIndex(0), 4);
}

TEST(PresetRecord, GeometryModeWritesRecordZeroAndStaysInsideTheMatrix)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    for (int i = 0; i < MP_PARAM_SLOTS; ++i)
        for (int j = 0; j < MP_PARAM_VALUES; ++j)
            params->p[i][j] = 9.0f;

    CPostProcessing::SetGeometryModeToParams(params.get(), 2, 1, 1.5f);
    const float mode1[8] = {1, 0.38f * 1.5f, 0.38f * 1.5f, 1, 0, 1, 0.5f, 0.5f};
    EXPECT_EQ(0, std::memcmp(params->p[2], mode1, sizeof(mode1)));
    for (int j = 8; j < MP_PARAM_VALUES; ++j)
        ASSERT_EQ(params->p[2][j], 0.0f);

    CPostProcessing::SetGeometryModeToParams(params.get(), 3, 5, 1.0f);
    const float mode5[8] = {1, 0.5f, 0.75f, 1, 1, 1, 1, 0.5f};
    EXPECT_EQ(0, std::memcmp(params->p[3], mode5, sizeof(mode5)));

    CPostProcessing::SetGeometryModeToParams(params.get(), 4, 0, 1.0f);
    for (int j = 0; j < MP_PARAM_VALUES; ++j)
        ASSERT_EQ(params->p[4][j], 0.0f);

    // A kernel without a geometry row reports -1; nothing outside the matrix moves.
    CPostProcessing::SetGeometryModeToParams(params.get(), -1, 1, 1.0f);
    CPostProcessing::SetGeometryModeToParams(params.get(), MP_PARAM_SLOTS, 1, 1.0f);
    CPostProcessing::SetGeometryToParams(params.get(), -1, 1, 1, 1, 1, 1, 1, 1, 1);
    CPostProcessing::SetGeometryModeToParams(nullptr, 0, 1, 1.0f);
    EXPECT_EQ(params->p[0][0], 9.0f);
    EXPECT_EQ(params->p[MP_PARAM_SLOTS - 1][MP_PARAM_VALUES - 1], 9.0f);
    EXPECT_EQ(params->lx[0], 0);
}

TEST(PresetRecord, NewRecordsAndClassBuffers)
{
    SOperator op;
    EXPECT_TRUE(op.bActive);
    EXPECT_TRUE(op.vecParameters.isEmpty());
    // The class buffers outlive every stack; earlier tests in the same process
    // may have prepared them, so the size is compared with what it was.
    const QSize before = CPostProcessing::GetBufferSize();
    CPostProcessing stack;
    if (before == QSize(-1, -1)) // nothing prepared yet: a new stack allocates nothing
        EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    CPostProcessing::DeleteBuffer();
    CPostProcessing::DeleteBuffer(); // twice is harmless
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), before); // the last prepared size stays

    // Copies are deep.
    SOperator a = makeOperator("MP_calcPixelSharpen", {makeSet(eSLIDER, {0.5f})});
    SOperator b = a;
    b.vecParameters[0].pfValues[0] = 0.25f;
    EXPECT_EQ(a.vecParameters[0].pfValues[0], 0.5f);
}

TEST(PresetRecord, DisplayNamesHonourUserCategoryAndCategoryPrefix)
{
    // A translator that knows the preset's name and category.
    struct Translator : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (qstrcmp(context, "PPPreset") == 0 && qstrcmp(source, "Weich") == 0)
                return QStringLiteral("Soft");
            if (qstrcmp(context, "PPPresetCategory") == 0 && qstrcmp(source, "Portrait") == 0)
                return QStringLiteral("Portraits");
            return QString();
        }
    } translator;
    QCoreApplication::installTranslator(&translator);
    COptions *options = COptions::getInstance();
    const QString oldLocale = options->m_strLocale;
    options->m_strLocale = QStringLiteral("en_GB");

    CPostProcessing stack;
    stack.SetDisplayName(QStringLiteral("Weich"));
    EXPECT_EQ(stack.GetDisplayName(), QStringLiteral("Soft"));
    EXPECT_EQ(stack.GetDisplayNameWithCategory(), QStringLiteral("Soft"));
    stack.SetCategory(QStringLiteral("Portrait"));
    EXPECT_EQ(stack.GetDisplayNameWithCategory(), QStringLiteral("Portraits Soft"));
    options->m_strLocale = QStringLiteral("de_DE");
    EXPECT_EQ(stack.GetDisplayName(), QStringLiteral("Weich"));
    options->m_strLocale = QStringLiteral("en_GB");
    stack.SetCategory(QStringLiteral("user"));
    EXPECT_EQ(stack.GetDisplayName(), QStringLiteral("Weich"));

    options->m_strLocale = oldLocale;
    QCoreApplication::removeTranslator(&translator);
}

// ---------------------------------------------------------------------------
// Writing and reading
// ---------------------------------------------------------------------------

TEST_F(PresetFileTest, StackWithEveryParameterKindRoundTripsUnchanged)
{
    CPostProcessing stack = makeFullStack();
    const QString file = path("tavinpp_full.ini");
    stack.SetSettingsPath(file);
    ASSERT_TRUE(stack.ToSettings(false));

    CPostProcessing read;
    read.SetSettingsPath(file);
    ASSERT_TRUE(read.FromSettings()) << read.GetLastPresetError().toStdString();
    expectSameOperators(stack.m_vecOperators, read.m_vecOperators);
    EXPECT_EQ(read.GetDisplayName(), stack.GetDisplayName());
    EXPECT_EQ(read.GetCategory(), QStringLiteral("Landschaft"));

    // Writing what was read gives the same file byte for byte.
    const QString again = path("tavinpp_again.ini");
    ASSERT_TRUE(read.ToSettings(again, false));
    EXPECT_EQ(read.GetSettingsPath(), file);
    EXPECT_EQ(readAll(file), readAll(again));
}

TEST_F(PresetFileTest, WriterProducesTheKeyLayoutAndValueEncoding)
{
    SParameter geo = makeSet(eGEO, {});
    geo.pfValues[255] = 0.5f;
    CPostProcessing stack;
    stack.SetDisplayName(QStringLiteral("Test"));
    stack.m_vecOperators = {makeOperator("MP_calcPixelSharpen",
                                         {makeSet(eSLIDER, {0.5f}), makeSet(eSPLINE, {0.25f, 0, 0.75f}),
                                          makeSet(ePOS, {}), makeSet(eSLIDER, {0.0015f}), geo})};
    const QString file = path("tavinpp_layout.ini");
    ASSERT_TRUE(stack.ToSettings(file, false));
    const QString text = QString::fromUtf8(readAll(file));
    const QStringList lines = text.split(QLatin1Char('\n'));

    EXPECT_EQ(lines.value(0), QStringLiteral("[General]"));
    for (const char *line :
         {"TimeStamp=0", "DisplayName=Test", "Category=", "SearchTag=", "VersionMajor=2",
          "VersionMinor=27", "VersionBuild=2713", "VersionFamily=5", "[Operator_000000]",
          "Kernel=MP_calcPixelSharpen", "eType=0", "bActive=true", "iprecalcSmooth=0",
          "bReadBWPoint=false", "bCalcBW=false", "bCalcGradation=false",
          "Parameter_0\\eType=0", "Parameter_0\\pfValues\\size=1",
          "Parameter_0\\pfValues\\1\\uiValue=500", "Parameter_1\\eType=2",
          "Parameter_1\\pfValues\\size=3", "Parameter_1\\pfValues\\1\\uiValue=250",
          "Parameter_1\\pfValues\\3\\uiValue=750", "Parameter_2\\pfValues\\size=0",
          "Parameter_3\\pfValues\\1\\uiValue=1", "Parameter_4\\eType=6",
          "Parameter_4\\pfValues\\size=256", "Parameter_4\\pfValues\\256\\uiValue=500"})
        EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
    EXPECT_FALSE(text.contains(QLatin1String("Parameter_1\\pfValues\\2\\")));
    EXPECT_FALSE(text.contains(QLatin1String("Parameter_2\\pfValues\\1\\")));
    EXPECT_EQ(text.count(QLatin1String("Parameter_4\\pfValues\\")), 2);

    CPostProcessing read;
    read.SetSettingsPath(file);
    ASSERT_TRUE(read.FromSettings());
    const auto &sets = read.m_vecOperators[0].vecParameters;
    ASSERT_EQ(sets.size(), 5);
    EXPECT_EQ(sets[1].pfValues[0], 0.25f);
    EXPECT_EQ(sets[1].pfValues[1], 0.0f);
    EXPECT_EQ(sets[1].pfValues[2], 0.75f);
    EXPECT_EQ(sets[2].eType, int(ePOS));
    EXPECT_EQ(sets[3].pfValues[0], 0.001f);
    EXPECT_EQ(sets[4].pfValues[255], 0.5f);
}

TEST_F(PresetFileTest, UserFlagStampsShippedPresetsAndKeepsUserStamps)
{
    const QString file = path("tavinpp_vu_000001.ini");
    const qint64 before = QDateTime::currentSecsSinceEpoch();

    CPostProcessing shipped = makeFullStack();
    ASSERT_TRUE(shipped.ToSettings(file, true));
    EXPECT_EQ(shipped.GetCategory(), QStringLiteral("Landschaft"));
    EXPECT_EQ(shipped.GetTimeStamp(), 0u);

    CPostProcessing user;
    user.SetSettingsPath(file);
    ASSERT_TRUE(user.FromSettings());
    EXPECT_EQ(user.GetCategory(), QStringLiteral("user"));
    EXPECT_GE(qint64(user.GetTimeStamp()), before);
    EXPECT_LE(qint64(user.GetTimeStamp()), QDateTime::currentSecsSinceEpoch());

    QSettings edit(file, QSettings::IniFormat);
    edit.setValue(QStringLiteral("TimeStamp"), 12345u);
    edit.sync();
    ASSERT_TRUE(user.FromSettings());
    ASSERT_TRUE(user.ToSettings(true));
    CPostProcessing again;
    again.SetSettingsPath(file);
    ASSERT_TRUE(again.FromSettings());
    EXPECT_EQ(again.GetTimeStamp(), 12345u);
}

TEST_F(PresetFileTest, ReaderToleratesGapsMissingKeysAndUnknownSetKinds)
{
    const QString file = path("tavinpp_gaps.ini");
    writeText(file,
              "\xEF\xBB\xBF[General]\nDisplayName=Luecken\n"
              "[Operator_000000]\nKernel=MP_calcPixelSharpen\n"
              "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=3\n"
              "Parameter_0\\pfValues\\1\\uiValue=400\nParameter_0\\pfValues\\2\\uiValue=900\n"
              "Parameter_1\\eType=9\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=1\n"
              "Parameter_3\\eType=1\n"
              "[Operator_000002]\nKernel=MP_calcPixelSharpen\nbActive=true\n");
    CPostProcessing stack;
    stack.SetSettingsPath(file);
    ASSERT_TRUE(stack.FromSettings());
    ASSERT_EQ(stack.m_vecOperators.size(), 1);
    const SOperator &op = stack.m_vecOperators[0];
    EXPECT_FALSE(op.bActive);
    EXPECT_EQ(op.uiHash, static_cast<unsigned int>(qHash(QStringLiteral("MP_calcPixelSharpen"))));
    EXPECT_TRUE(op.strName.isEmpty());
    // Set 0 (a slider keeps one value), set 1 of an unknown kind is dropped,
    // Parameter_3 is past the gap; an empty geometry set is added.
    ASSERT_EQ(op.vecParameters.size(), 2);
    EXPECT_EQ(op.vecParameters[0].pfValues[0], 0.4f);
    EXPECT_EQ(op.vecParameters[0].pfValues[1], 0.0f);
    EXPECT_EQ(op.vecParameters[1].eType, int(eGEO));
    EXPECT_EQ(stack.GetSearchTag(), QStringLiteral(""));
    EXPECT_EQ(stack.GetTimeStamp(), 0u);
    EXPECT_EQ(stack.GetDisplayName(), QStringLiteral("Luecken"));
}

TEST_F(PresetFileTest, ValuesAreClampedToTheirControlRange)
{
    const QString file = path("tavinpp_range.ini");
    writeText(file,
              "[Operator_000000]\nKernel=MP_calcPixelSharpen\n"
              "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\n"
              "Parameter_0\\pfValues\\1\\uiValue=4294967196\n"  // -0.1 wrapped on writing
              "Parameter_1\\eType=5\nParameter_1\\pfValues\\size=2\n"
              "Parameter_1\\pfValues\\1\\uiValue=99000\nParameter_1\\pfValues\\2\\uiValue=150000\n"
              "Parameter_2\\eType=6\nParameter_2\\pfValues\\size=2\n"
              "Parameter_2\\pfValues\\1\\uiValue=4294966296\nParameter_2\\pfValues\\2\\uiValue=3000\n");
    CPostProcessing stack;
    stack.SetSettingsPath(file);
    ASSERT_TRUE(stack.FromSettings());
    const auto &sets = stack.m_vecOperators[0].vecParameters;
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets[0].pfValues[0], 1.0f);
    EXPECT_EQ(sets[1].pfValues[0], 42.0f);
    EXPECT_EQ(sets[1].pfValues[1], 100.0f);
    EXPECT_EQ(sets[2].pfValues[0], 2.0f);  // a subtractive record stays subtractive
    EXPECT_EQ(sets[2].pfValues[1], 1.0f);
}

TEST_F(PresetFileTest, LegacyVariantFloatsAndFloatListsAreDecoded)
{
    CPostProcessing stack;
    stack.SetSettingsPath(fixturePath("tavinpp_legacy_variant.ini"));
    ASSERT_TRUE(stack.FromSettings()) << stack.GetLastPresetError().toStdString();
    EXPECT_EQ(stack.GetTimeStamp(), 1300000000u);
    EXPECT_EQ(stack.GetSearchTag(), QStringLiteral("Natur"));
    ASSERT_EQ(stack.m_vecOperators.size(), 1);
    const SOperator &op = stack.m_vecOperators[0];
    EXPECT_EQ(op.eType, 3);  // @Variant float 3.0
    EXPECT_TRUE(op.bActive);
    ASSERT_EQ(op.vecParameters.size(), 4);
    EXPECT_EQ(op.vecParameters[0].pfValues[0], 0.5f);   // uiValue as @Variant float 500.0
    EXPECT_EQ(op.vecParameters[1].eType, int(ePOS));    // list of two @Variant floats
    EXPECT_EQ(op.vecParameters[1].pfValues[0], 0.25f);
    EXPECT_EQ(op.vecParameters[1].pfValues[1], 0.75f);
    EXPECT_EQ(op.vecParameters[2].eType, int(eCOMBO));  // one-element @Variant list
    EXPECT_EQ(op.vecParameters[2].pfValues[0], 10.0f);
    EXPECT_EQ(op.vecParameters[3].eType, int(eGEO));
}

TEST_F(PresetFileTest, AppendingReadAddsOperatorsAndKeepsTheHeader)
{
    CPostProcessing b = makeFullStack();
    b.m_vecOperators.append(b.m_vecOperators[0]);
    const QString fileB = path("tavinpp_b.ini");
    ASSERT_TRUE(b.ToSettings(fileB, false));

    CPostProcessing a = makeFullStack();
    a.SetDisplayName(QStringLiteral("A"));
    a.SetCategory(QStringLiteral("Portrait"));
    a.SetSettingsPath(path("tavinpp_a.ini"));
    ASSERT_TRUE(a.FromSettings(fileB));
    ASSERT_EQ(a.m_vecOperators.size(), 5);
    EXPECT_EQ(a.GetDisplayName(), QStringLiteral("A"));
    EXPECT_EQ(a.GetCategory(), QStringLiteral("Portrait"));
    EXPECT_EQ(a.GetSettingsPath(), path("tavinpp_a.ini"));
    expectSameOperators(a.m_vecOperators.mid(2), b.m_vecOperators);
}

TEST_F(PresetFileTest, MissingFileReadsAsAnEmptyPreset)
{
    CPostProcessing stack = makeFullStack();
    stack.SetSettingsPath(path("tavinpp_none.ini"));
    EXPECT_TRUE(stack.FromSettings());
    EXPECT_TRUE(stack.m_vecOperators.isEmpty());
    EXPECT_TRUE(stack.GetDisplayName().isEmpty());
    EXPECT_TRUE(stack.GetCategory().isEmpty());
}

TEST_F(PresetFileTest, EffectMissingFromTheCatalogueIsSkipped)
{
    struct CatalogueHost : NullPostProcessingHost {
        bool HasPostProcessingDock() const override { return true; }
        bool IsKernelInWidgetList(const QString &kernel) const override
        {
            return kernel != QLatin1String("MP_calcPixelSharpen");
        }
    } host;
    CPostProcessing full = makeFullStack();
    const QString file = path("tavinpp_catalogue.ini");
    ASSERT_TRUE(full.ToSettings(file, false));

    SetPostProcessingHost(&host);
    CPostProcessing stack;
    stack.SetSettingsPath(file);
    EXPECT_FALSE(stack.FromSettings());
    EXPECT_FALSE(stack.WasLastPresetRefused());
    ASSERT_EQ(stack.m_vecOperators.size(), 1);
    EXPECT_EQ(stack.m_vecOperators[0].strKernel, QStringLiteral("MP_calcPixelDeNoiseLumHD"));
}

// A reset puts back what the file held when it was read, without reading it
// again; edits of the stack never reach that copy, and a write, another file
// or a refused read make the next reset read the file.
TEST_F(PresetFileTest, ResetRestoresTheReadStackUntilTheFileIsWritten)
{
    const QString file = path("tavinpp_reset.ini");
    ASSERT_TRUE(makeFullStack().ToSettings(file, false));
    CPostProcessing stack;
    stack.SetSettingsPath(file);
    ASSERT_TRUE(stack.FromSettings());
    const QVector<SOperator> read = stack.m_vecOperators;
    QVector<SOperator> readCopy = read;
    readCopy.detach();

    auto edit = [&] {
        stack.m_vecOperators[0].vecParameters[0].pfValues[0] = 0.125f;
        stack.m_vecOperators[1].bActive = true;
        stack.m_vecOperators.removeLast();
        stack.SetDisplayName(QStringLiteral("bearbeitet"));
    };
    // The file changes on disk: a reset does not read it.
    ASSERT_TRUE(CPostProcessing().ToSettings(file, false));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        edit();
        EXPECT_TRUE(stack.ResetToSettings());
        expectSameOperators(stack.m_vecOperators, readCopy);
        EXPECT_EQ(stack.GetUntranslatedDisplayName(), QStringLiteral("Weiches Licht, \"klar\" = schön"));
        EXPECT_EQ(stack.GetCategory(), QStringLiteral("Landschaft"));
    }

    // Written through the stack: the next reset reads what was written.
    edit();
    ASSERT_TRUE(stack.ToSettings(false));
    stack.m_vecOperators.clear();
    EXPECT_TRUE(stack.ResetToSettings());
    ASSERT_EQ(stack.m_vecOperators.size(), 1);
    EXPECT_EQ(stack.m_vecOperators[0].vecParameters[0].pfValues[0], 0.125f);
    EXPECT_EQ(stack.GetUntranslatedDisplayName(), QStringLiteral("bearbeitet"));

    // Pointed at another file: that file is read.
    const QString other = path("tavinpp_other.ini");
    ASSERT_TRUE(makeFullStack().ToSettings(other, false));
    stack.SetSettingsPath(other);
    EXPECT_TRUE(stack.ResetToSettings());
    expectSameOperators(stack.m_vecOperators, readCopy);

    // Refused on its last read: the reset reads (and refuses) again, the stack stays.
    writeText(other, "[Operator_000000]\nKernel=MP_calcPixelNoSuchFilter\n");
    EXPECT_FALSE(stack.FromSettings());
    stack.m_vecOperators.removeLast();
    EXPECT_FALSE(stack.ResetToSettings());
    EXPECT_TRUE(stack.WasLastPresetRefused());
    EXPECT_EQ(stack.m_vecOperators.size(), 1);
}

// Damaged or hostile presets: refused, reported, and the current stack (and an
// appending read's stack) stays exactly as it was.
TEST_F(PresetFileTest, DamagedPresetsAreRefusedWithoutTouchingTheStack)
{
    const QString good = path("tavinpp_good.ini");
    ASSERT_TRUE(makeFullStack().ToSettings(good, false));
    const QByteArray text = readAll(good);
    auto cutBefore = [&](const char *marker, int extra) {
        const qsizetype at = text.indexOf(marker);
        EXPECT_GE(at, 0) << marker;
        return text.left(at + extra);
    };
    auto replaced = [&](const char *from, const char *to) {
        QByteArray t = text;
        EXPECT_TRUE(t.contains(from)) << from;
        return t.replace(from, to);
    };

    const struct {
        const char *what;
        QByteArray content;
    } cases[] = {
        {"unknown kernel", replaced("Kernel=MP_calcPixelSharpen", "Kernel=MP_calcPixelNoSuchFilter")},
        {"kernel differing in case", replaced("Kernel=MP_calcPixelSharpen", "Kernel=MP_calcPixelsharpen")},
        {"missing kernel", replaced("Kernel=MP_calcPixelSharpen", "")},
        {"negative count", replaced("Parameter_0\\pfValues\\size=1", "Parameter_0\\pfValues\\size=-1")},
        {"huge count", replaced("Parameter_0\\pfValues\\size=1", "Parameter_0\\pfValues\\size=2147483647")},
        {"count past 256", replaced("Parameter_0\\pfValues\\size=1", "Parameter_0\\pfValues\\size=257")},
        {"value not a number", replaced("Parameter_0\\pfValues\\1\\uiValue=500", "Parameter_0\\pfValues\\1\\uiValue=5x0")},
        {"negative value", replaced("Parameter_0\\pfValues\\1\\uiValue=500", "Parameter_0\\pfValues\\1\\uiValue=-500")},
        {"operator kind out of range", replaced("eType=5\n", "eType=99\n")},
        {"broken flag", replaced("bCalcBW=true", "bCalcBW=vielleicht")},
        {"cut inside a section name", cutBefore("[Operator_000001]", 8)},
        {"cut inside a key", cutBefore("Parameter_2\\pfValues\\size", 20)},
        {"cut inside the kernel name", cutBefore("Kernel=MP_calcPixelDeNoiseLumHD", 18)},
        {"cut before an array size", cutBefore("Parameter_0\\pfValues\\size", 0)},
        {"cut inside a legacy float", QByteArray("[Operator_000000]\nKernel=MP_calcPixelSharpen\n"
                                                 "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\n"
                                                 "Parameter_0\\pfValues\\1\\uiValue=@Variant(\\0\\0\\0\\x87\\x43\\xfa")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString bad = path("tavinpp_bad.ini");
        writeText(bad, c.content);

        CPostProcessing stack = makeFullStack();
        stack.SetSettingsPath(bad);
        EXPECT_FALSE(stack.FromSettings());
        EXPECT_TRUE(stack.WasLastPresetRefused());
        EXPECT_FALSE(stack.GetLastPresetError().isEmpty());
        expectSameOperators(stack.m_vecOperators, makeFullStack().m_vecOperators);
        EXPECT_EQ(stack.GetCategory(), QStringLiteral("Landschaft"));

        CPostProcessing combined = makeFullStack();
        EXPECT_FALSE(combined.FromSettings(bad));
        EXPECT_EQ(combined.m_vecOperators.size(), 2);
    }
}

TEST_F(PresetFileTest, FailedWriteIsReportedAndLeavesTheOldFile)
{
    CPostProcessing stack = makeFullStack();
    EXPECT_FALSE(stack.ToSettings(path("no/such/folder/tavinpp_x.ini"), false));
    EXPECT_FALSE(stack.GetLastPresetError().isEmpty());
    EXPECT_FALSE(stack.ToSettings(QString(), false));

    // A folder in the file's place cannot be replaced; it stays a folder.
    const QString blocked = path("tavinpp_blocked.ini");
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(stack.ToSettings(blocked, false));
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // A good write replaces an existing file as a whole (no stray keys survive).
    const QString file = path("tavinpp_replace.ini");
    writeText(file, "[Other]\nForeign=1\n");
    ASSERT_TRUE(stack.ToSettings(file, false));
    EXPECT_FALSE(readAll(file).contains("Foreign"));
    EXPECT_TRUE(QDir(home.path()).entryList({"*.ini.*", "*.lock"}, QDir::Files).isEmpty());
}

} // namespace
