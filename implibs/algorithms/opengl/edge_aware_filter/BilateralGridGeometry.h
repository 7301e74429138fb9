#pragma once

#include "GlAlgosExport.h"

#include <QSize>

// Cell counts of a bilateral grid and their tiled layout in one square
// texture: value level z is a tile of (gridW + 4) x (gridH + 4) texels, tiles
// side by side in rows; levels 0 .. gridD + 1 are used.
struct GLALGOS_EXPORT BilateralGridGeometry
{
    int spatialSigma = 1;
    float rangeSigma = 1.f;
    int gridW = 0; // cells minus one along x
    int gridH = 0;
    int gridD = 0; // value levels minus one

    // The grid of an image of size for the two sigmas (spatial at least 1).
    static BilateralGridGeometry forImage(const QSize& size, int spatialSigma, float rangeSigma);
    // The same grid, with the spatial sigma raised (and, only when even a
    // one-cell grid has too many levels, the range sigma) until it fits a
    // texture of the given side.
    static BilateralGridGeometry fitted(const QSize& size, int spatialSigma, float rangeSigma, int textureSide);

    int tilesPerRow(int textureSide) const;
    int tileRows(int textureSide) const;
    bool fits(int textureSide) const;
};
