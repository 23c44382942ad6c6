// Benchmark entry point. FreeImage's messages go to the program's handler
// from the start, so libtiff's warnings never flood the figures.
#include "document/freeimageio.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    InstallFreeImageMessageHandler();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
