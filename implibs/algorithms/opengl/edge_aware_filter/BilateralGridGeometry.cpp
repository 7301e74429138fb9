/*
 * Works out how many cells a bilateral grid has and whether its value levels, laid out as tiles,
 * fit a square texture. forImage() derives the counts from the two sigmas. fitted() repeats it
 * with a growing spatial sigma until fits() agrees, and changes the range sigma only as a last
 * resort.
 */
#include "edge_aware_filter/BilateralGridGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Kept below the int range: a range sigma of 0 would otherwise overflow.
const double kMaxLevels = 1 << 24;

int levelsFor(float rangeSigma)
{
    const double d = std::floor(1.0 / double(rangeSigma) + 0.5);
    // std::min would hand a NaN on to the int cast, which is undefined, so NaN is replaced first.
    return int(std::min(std::isnan(d) ? kMaxLevels : d, kMaxLevels));
}

} // namespace

BilateralGridGeometry BilateralGridGeometry::forImage(const QSize& size, int spatialSigma, float rangeSigma)
{
    BilateralGridGeometry g;
    g.spatialSigma = std::max(spatialSigma, 1);
    g.rangeSigma = rangeSigma;
    g.gridW = int(std::floor(float(size.width() - 1) / float(g.spatialSigma) + 0.5f));
    g.gridH = int(std::floor(float(size.height() - 1) / float(g.spatialSigma) + 0.5f));
    g.gridD = levelsFor(rangeSigma);
    return g;
}

BilateralGridGeometry BilateralGridGeometry::fitted(const QSize& size, int spatialSigma, float rangeSigma,
                                                    int textureSide)
{
    BilateralGridGeometry g = forImage(size, spatialSigma, rangeSigma);
    const int longestSide = std::max(size.width(), size.height());
    while (!g.fits(textureSide) && g.spatialSigma < longestSide)
        g = forImage(size, g.spatialSigma + 1, rangeSigma);
    if (!g.fits(textureSide)) {
        // A single cell per level still does not hold all levels.
        const int tiles = g.tilesPerRow(textureSide) * (textureSide / (g.gridH + 4));
        // The new sigma makes gridD + 2 equal the tile count: a large square image ends with 5 x 5
        // texel tiles, and a side of 2048 holds 409 x 409 = 167281 of them, so gridD becomes
        // 167279.
        g = forImage(size, g.spatialSigma, 1.f / float(tiles - 2));
    }
    return g;
}

int BilateralGridGeometry::tilesPerRow(int textureSide) const
{
    return textureSide / (gridW + 4);
}

int BilateralGridGeometry::tileRows(int textureSide) const
{
    const int perRow = tilesPerRow(textureSide);
    return perRow > 0 ? (gridD + 2 + perRow - 1) / perRow : 0;
}

bool BilateralGridGeometry::fits(int textureSide) const
{
    // The width test is needed on its own: a tile wider than the texture gives tileRows() 0, which
    // would pass the height test.
    return gridW + 4 <= textureSide && tileRows(textureSide) * (gridH + 4) <= textureSide;
}
