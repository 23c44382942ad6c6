// The writer side of the crash-safe save test. It takes one request a line
// on standard input, "<first generation> <delay in microseconds>", forks a
// writer that writes the file again and again (each time with the content
// of the next generation) and kills it (SIGKILL) that long after its first
// write returned; it then answers with the last generation whose write had
// returned, on a line of its own.
//   tavinor_killsave_writer project <folder>   <folder>/kill.tavinorProject
//   tavinor_killsave_writer result <folder>    <folder>/kill.tiff (16-bit)
// Forking keeps a kill cheap; this process starts no thread of its own, so
// each writer begins as a whole copy of it.
#include "killsave_content.h"

#include "core/projectfile.h"
#include "document/exposureseries.h"
#include "document/imagewriter.h"

#include "MP_calc.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void Write(bool project, const QString &folder, long generation, int report)
{
    for (;; ++generation) {
        bool written = false;
        if (project) {
            CExposureSeries series;
            KillSave::FillSeries(series, generation);
            written = ProjectFile::Write(KillSave::ProjectPath(folder), ProjectFile::SWriteRequest());
        } else {
            const std::vector<unsigned short> picture = KillSave::Picture(generation);
            written = WriteResultImage(SResultWriteContext(), KillSave::ResultPath(folder), picture.data(), 90, false,
                                       KillSave::kWidth, KillSave::kHeight, QString(), nullptr);
        }
        // One write per line, so that a line is there whole or not at all.
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%ld\n", written ? generation : -3L);
        if (write(report, line, size_t(length)) != length || !written)
            _exit(1);
    }
}

// Reads lines from fd; false at its end. *last gets the last whole line's number.
bool ReadReports(int fd, std::string *pending, long *last)
{
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    pending->append(buffer, size_t(n));
    size_t end;
    while ((end = pending->find('\n')) != std::string::npos) {
        *last = std::atol(pending->substr(0, end).c_str());
        pending->erase(0, end + 1);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    QCoreApplication app(argc, argv);
    const bool project = std::string(argv[1]) == "project";
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // Standard output carries the answers alone.
    const int answers = dup(STDOUT_FILENO);
    if (answers < 0 || !std::freopen("/dev/null", "w", stdout))
        return 2;
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetBufferCompressionMode(0);

    long first = 0;
    long delay = 0;
    while (std::scanf("%ld %ld", &first, &delay) == 2) {
        int reports[2];
        if (pipe(reports) != 0)
            return 3;
        const pid_t writer = fork();
        if (writer < 0)
            return 3;
        if (writer == 0) {
            close(reports[0]);
            close(answers);
            Write(project, folder, first, reports[1]);
        }
        close(reports[1]);
        std::string pending;
        long last = -2;
        while (last == -2 && ReadReports(reports[0], &pending, &last)) {
        }
        usleep(useconds_t(delay));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (ReadReports(reports[0], &pending, &last)) {
        }
        close(reports[0]);
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%ld\n", last);
        if (write(answers, line, size_t(length)) != length)
            return 3;
    }
    return 0;
}
