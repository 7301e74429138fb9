/*
 * Asks the base for RebuildOnResize and loads the direct filter's shaders only once the base has
 * initialised, otherwise returning false.
 */
#include "edge_aware_filter/passes/SimpleBilateralFilter.h"

SimpleBilateralFilter::SimpleBilateralFilter()
    : FullScreenQuadPass(RebuildOnResize)
{
}

bool SimpleBilateralFilter::initialize()
{
    return FullScreenQuadPass::initialize()
        && loadShader(":/implibs/algorithms/opengl/edge_aware_filter/shaders/simplebilateral.vert",
                      ":/implibs/algorithms/opengl/edge_aware_filter/shaders/simplebilateral.frag");
}
