/*
 * Passes the draw to StarBurstPipeline with the Contours ray kind, along with this object's quad
 * points.
 */
#include "V2RenderStarBurst.h"

#include "StarBurstPipeline.h"

QString V2RenderStarBurst::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    return StarBurstPipeline::render(edition(), image, fullElementMap, mode, StarBurstPipeline::Rays::Contours,
                                     points4_mp11_QVector_afterTransform);
}
