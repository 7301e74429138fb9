/*
 * Asks the base for RebuildOnResize and loads the grid blur's shaders only once the base has
 * initialised.
 */
#include "edge_aware_filter/passes/LineSmooth.h"

LineSmooth::LineSmooth()
    : FullScreenQuadPass(RebuildOnResize)
{
}

bool LineSmooth::initialize()
{
    return FullScreenQuadPass::initialize()
        && loadShader(":/implibs/algorithms/opengl/edge_aware_filter/shaders/linesmooth.vert",
                      ":/implibs/algorithms/opengl/edge_aware_filter/shaders/linesmooth.frag");
}
