// Pyramid build and collapse on 1, 4 and 12 megapixel images (16 levels,
// half floats, as the Laplacian filters use them).
#include "BenchSizes.h"
#include "GLProg.h"
#include "GLPyrGaussian.h"
#include "GLPyrLaplacian.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void BM_GaussianCreate(benchmark::State& state)
{
    const QSize size = megapixels(state.range(0));
    TSFbo src(size, GL_RGBA16F);
    GLPyrGaussian pyramid(size, GL_RGBA16F, 16);
    pyramid.create(src); // compiles the programs outside the timing
    for (auto _ : state) {
        pyramid.create(src);
        GLProg::funcs()->glFinish();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(size.width()) * size.height());
}

void BM_LaplacianCreateAndReconstruct(benchmark::State& state)
{
    const QSize size = megapixels(state.range(0));
    TSFbo src(size, GL_RGBA16F);
    TSFbo out(size, GL_RGBA16F);
    GLPyrLaplacian pyramid(size, GL_RGBA16F, 16);
    pyramid.create(src); // compiles the programs outside the timing
    for (auto _ : state) {
        pyramid.create(src);
        pyramid.reconstruct(out);
        GLProg::funcs()->glFinish();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(size.width()) * size.height());
}

} // namespace

BENCHMARK(BM_GaussianCreate)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LaplacianCreateAndReconstruct)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
