// Google Benchmark entry point with a Qt application and a current OpenGL 3.3
// core context, so every benchmark can run GPU work directly.
#include "GLTestContext.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    zvtest::useCoreProfileByDefault();
    QGuiApplication app(argc, argv);
    zvtest::GLTestContext gl;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
