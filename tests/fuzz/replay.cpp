// Every input kept for a fuzz target (its seeds and the inputs that once
// broke a reader) runs through the target once, in the normal build: a
// crash, a sanitizer report or a failed check of the target fails the test.
// TAVINOR_FUZZ_REPLAY_DIR may name a further folder holding one folder per
// target (a fuzzing run's grown corpus, for example) whose inputs run as well.
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

struct FuzzTarget {
    const char *name;
    int (*initialize)(int *, char ***);
    int (*run)(const uint8_t *, size_t);
};

#include "fuzztargets.inc"

void PrintTo(const FuzzTarget &target, std::ostream *os) { *os << target.name; }

class Replay : public ::testing::TestWithParam<FuzzTarget> {};

int RunFolder(const FuzzTarget &target, const QString &folder)
{
    const QDir dir(folder);
    int count = 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(target.run(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
        ++count;
    }
    return count;
}

TEST_P(Replay, EveryKeptInputRunsClean)
{
    const FuzzTarget &target = GetParam();
    int argc = 0;
    char **argv = nullptr;
    target.initialize(&argc, &argv);
    const QString name = QString::fromLatin1(target.name);
    EXPECT_GT(RunFolder(target, QStringLiteral(TAVINOR_FUZZ_CORPUS_DIR "/") + name), 0) << "no seed corpus";
    const QByteArray extra = qgetenv("TAVINOR_FUZZ_REPLAY_DIR");
    if (!extra.isEmpty())
        RunFolder(target, QFile::decodeName(extra) + QLatin1Char('/') + name);
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, ::testing::ValuesIn(kFuzzTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget> &info) { return std::string(info.param.name); });

} // namespace
