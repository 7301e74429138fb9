/*
 * Loads the RGB-to-Lab shaders only after the base quad has initialised; a failure of either gives
 * false.
 */
#include "color_transform/passes/RGB2Lab.h"

bool RGB2Lab::initialize()
{
    return FullScreenQuadPass::initialize()
        && loadShader(":/implibs/algorithms/opengl/color_transform/shaders/rgb2lab.vert",
                      ":/implibs/algorithms/opengl/color_transform/shaders/rgb2lab.frag");
}
