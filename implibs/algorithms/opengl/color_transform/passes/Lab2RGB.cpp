/*
 * Loads the Lab-to-RGB shaders only after the base quad has initialised; a failure of either gives
 * false.
 */
#include "color_transform/passes/Lab2RGB.h"

bool Lab2RGB::initialize()
{
    return FullScreenQuadPass::initialize()
        && loadShader(":/implibs/algorithms/opengl/color_transform/shaders/lab2rgb.vert",
                      ":/implibs/algorithms/opengl/color_transform/shaders/lab2rgb.frag");
}
