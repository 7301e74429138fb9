/*
 * Asks the base for RebuildOnResize and loads the grid lookup's shaders only once the base has
 * initialised.
 */
#include "edge_aware_filter/passes/Slice2.h"

Slice2::Slice2()
    : FullScreenQuadPass(RebuildOnResize)
{
}

bool Slice2::initialize()
{
    return FullScreenQuadPass::initialize()
        && loadShader(":/implibs/algorithms/opengl/edge_aware_filter/shaders/slice2.vert",
                      ":/implibs/algorithms/opengl/edge_aware_filter/shaders/slice2.frag");
}
