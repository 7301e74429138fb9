// A grid's thumbnails through the picture reader against the in-process
// read it replaced (BoundedImageReader): the four test photos read scaled
// into a 256 x 256 cell, both ways in turn each iteration, the reader kept
// running between requests as the grids keep it. The manual time is the
// reader's; counters "here_ms" and "apart_ms" are each way's time per
// picture, "apart_over_here" their ratio.
#include "BoundedImageReader.h"
#include "ImageReaderProcess.h"
#include "PictureReaderProcess.h"

#include <QElapsedTimer>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

const QSize kCell(256, 256);

QStringList photos()
{
    QStringList paths;
    for (const char* name : {"rocket.jpg", "coffee.png", "chelsea.png", "astronaut.png"})
        paths << QStringLiteral(ZV_TESTDATA_DIR "/") + QLatin1String(name);
    return paths;
}

void BM_ThumbnailGrid(benchmark::State& state)
{
    PictureReaderProcess reader(BoundedImageReader::thumbnailPixels, ImageReaderProcess::timeLimit);
    const QStringList paths = photos();
    {
        // Started before the timing, as the first cell of a grid starts it.
        QImage image;
        QSize declared;
        QString failure;
        reader.read(paths.first(), kCell, image, declared, failure);
    }
    double hereMs = 0, apartMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QString& path : paths)
            benchmark::DoNotOptimize(BoundedImageReader(path, BoundedImageReader::thumbnailPixels).read(kCell));
        hereMs += double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        for (const QString& path : paths) {
            QImage image;
            QSize declared;
            QString failure;
            if (reader.read(path, kCell, image, declared, failure) != PictureReaderProcess::Outcome::Read) {
                state.SkipWithError(failure.toUtf8().constData());
                return;
            }
        }
        const double elapsed = double(timer.nsecsElapsed()) / 1e9;
        apartMs += elapsed * 1e3;
        state.SetIterationTime(elapsed);
    }
    const double pictures = double(state.iterations()) * double(paths.size());
    state.counters["here_ms"] = hereMs / pictures;
    state.counters["apart_ms"] = apartMs / pictures;
    state.counters["apart_over_here"] = hereMs > 0 ? apartMs / hereMs : 0;
}

} // namespace

BENCHMARK(BM_ThumbnailGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
