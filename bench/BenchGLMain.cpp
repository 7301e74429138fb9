// Google Benchmark entry point with a Qt application and a current OpenGL 3.3
// core context, so every benchmark can run GPU work directly.
#include "GLTestContext.h"

#include <QGuiApplication>
#include <QSurfaceFormat>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    zvtest::GLTestContext gl;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
