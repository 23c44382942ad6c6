// Diagnostic lines of the widget library: one line to standard output,
// flushed at once so that it keeps its place among the engine's lines.
#ifndef TAVINOR_UI_WIDGETS_WIDGETLOG_H
#define TAVINOR_UI_WIDGETS_WIDGETLOG_H

#include <QString>

#include <cstdio>

namespace GUI {

inline void LogLine(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace GUI

#endif
