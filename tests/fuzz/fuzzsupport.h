// What every fuzz target shares: the process set-up (application object on
// the offscreen platform, HOME in a private folder, engine started, quiet
// logging), a scratch folder emptied for each input, inputs cut into the
// files of a multi-file format, and the check that fails a run.
#ifndef TAVINOR_FUZZ_FUZZSUPPORT_H
#define TAVINOR_FUZZ_FUZZSUPPORT_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace FuzzSupport {

// Once per process; later calls do nothing. Every target's
// LLVMFuzzerInitialize calls it.
void Start();

// The private HOME (without a trailing "/") and the per-user folder in it
// ("<HOME>/Tavinor/").
QString Home();
QString UserFolder();

// A folder that is empty at each call (everything in it from the last input
// is removed first); no trailing "/".
QString Scratch();
// Empties the per-user folder except for what Start() put there.
void ClearUserFolder();

// Writes bytes to path, creating the folders above it. False on failure.
bool Write(const QString &path, const QByteArray &bytes);
QByteArray Read(const QString &path);

// Multi-file inputs: the files follow one another, each ended by the line
// kPartSeparator (the last one need not be). At most maxParts parts; the
// rest of the input belongs to the last.
inline constexpr char kPartSeparator[] = "\n==tavinor-part==\n";
std::vector<QByteArray> Parts(const uint8_t *data, size_t size, size_t maxParts);
QByteArray Join(const std::vector<QByteArray> &parts);

// A small integer from the first byte of an input (and the rest after it).
struct Reader {
    const uint8_t *data;
    size_t size;
    unsigned Byte(unsigned fallback = 0)
    {
        if (!size)
            return fallback;
        --size;
        return *data++;
    }
    QByteArray Rest() const { return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)); }
};

[[noreturn]] void Fail(const char *file, int line, const char *condition);

} // namespace FuzzSupport

// A property every input must keep; a broken one ends the run like a crash.
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : FuzzSupport::Fail(__FILE__, __LINE__, #condition))

#endif
