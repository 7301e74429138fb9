// One layer composited onto the image below with a spot selection (the layer
// worker's post-processing: placement, Screen at 0.5, the spot mask and its
// limit), at 1, 4 and 12 megapixels.
#include "BenchSizes.h"
#include "GLProg.h"
#include "TSFbo.h"
#include "TTreeNodeLayerWorker.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QPointF>
#include <benchmark/benchmark.h>

namespace {

void BM_LayerWithSpotSelection(benchmark::State& state)
{
    const QSize size = megapixels(state.range(0));
    const TSFbo below(size, GL_RGBA16F);
    const TSFbo layer(size, GL_RGBA16F);
    TTreeNodeLayerWorker worker("BenchLayer", 0, 0);
    worker.setStateData({{"params", QVariantMap{{"blendMode", 8}, {"opacity", 0.5}, {"selType", 3},
                                                {"selPosition", QPointF(0.4, 0.5)}, {"selSize", 0.5},
                                                {"selTransition", 0.4}, {"selColorAware", 0.3},
                                                {"selInvert", true}}}});
    TSFbo result = below;
    worker.postProc(layer, result); // compiles the programs outside the timing
    for (auto _ : state) {
        result = below;
        worker.postProc(layer, result);
        GLProg::funcs()->glFinish();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(size.width()) * size.height());
}

} // namespace

BENCHMARK(BM_LayerWithSpotSelection)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
