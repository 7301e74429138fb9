/*
 * Runs the same StarBurstPipeline as V2RenderStarBurst, but with the FixedWidth ray kind; the mode
 * passes through unchanged.
 */
#include "V2RenderStarBurstVer2BSame.h"

#include "StarBurstPipeline.h"

QString V2RenderStarBurstVer2BSame::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    return StarBurstPipeline::render(edition(), image, fullElementMap, mode, StarBurstPipeline::Rays::FixedWidth,
                                     points4_mp11_QVector_afterTransform);
}
