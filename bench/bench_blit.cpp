// Frame-buffer blits of 1, 4 and 12 megapixel images: a same-size copy and a
// linear reduction to half size, the two forms the pipelines use.
#include "BenchSizes.h"
#include "GLProg.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void blit(benchmark::State& state, int divisor)
{
    const QSize size = megapixels(state.range(0));
    TSFbo src(size, GL_RGBA16F);
    TSFbo dst(size / divisor, GL_RGBA16F);
    for (auto _ : state) {
        TSFbo::blitFramebuffer(&dst, &src, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        GLProg::funcs()->glFinish();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(size.width()) * size.height());
}

void BM_BlitSameSize(benchmark::State& state) { blit(state, 1); }
void BM_BlitToHalfSize(benchmark::State& state) { blit(state, 2); }

} // namespace

BENCHMARK(BM_BlitSameSize)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlitToHalfSize)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
