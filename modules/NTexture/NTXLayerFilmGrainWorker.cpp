/*
 * Draws the image through one grain shader pass into a new image, with the cell size bounded from
 * below first.
 */
#include "NTXLayerFilmGrainWorker.h"

#include "NTXPass.h"

#include <QVector2D>
#include <algorithm>

QString NTXLayerFilmGrainWorker::doProc(TSFbo& io)
{
    // The Size slider reaches 0, which would make the grain cells infinitely many.
    const float size = std::max(1.f, paramValue<float>(QStringLiteral("filmgrain_size")));
    NTXPass grain(QStringLiteral("simplegrain.frag"));
    grain.setInput(QStringLiteral("src"), io);
    grain.setUniformValue(QStringLiteral("imgSize"), QVector2D(io.width(), io.height()));
    // The size is in pixels of this image and is not scaled to it: 2 is 1/500 of a 1000 pixel
    // width but 1/2000 of 4000.
    grain.setUniformValue(QStringLiteral("grainSize"), size);
    grain.setUniformValue(QStringLiteral("strength"), paramValue<float>(QStringLiteral("filmgrain_strength")));
    grain.setUniformValue(QStringLiteral("randomizer"), paramValue<float>(QStringLiteral("filmgrain_randomizer")));
    io = grain.renderLike(io);
    return QString();
}
