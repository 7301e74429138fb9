#pragma once

#include "ImagecoreExport.h"
#include "TSFbo.h"

#include <QGenericMatrix>

// Temperature, tint and saturation of an sRGB-encoded image, on the GPU.
//
// temperatureTineSat(src, temperature, tint, saturation, kelvinRange, target):
// - white point: the Planckian locus at T = 6500 K - temperature *
//   kelvinRange * 1000 K (clamped to 1700..25000 K), moved by
//   0.02 * kelvinRange * tint along the locus normal in CIE 1960 uv that
//   points away from green (positive tint towards magenta);
// - colour adaptation (Bradford, in linear sRGB) from the locus white at
//   6500 K without tint to that white point: a positive temperature warms the
//   picture, a negative one cools it; neutral values give the input back;
// - saturation: linear rgb' = Y + saturation * (rgb - Y) with Rec. 709 luma Y
//   (1 keeps the colours, 0 gives grey);
// then back to sRGB encoding. Alpha is kept. target receives a new image of
// its size and format (src's when target is empty).
class IMAGECORE_EXPORT GLBasicImageAdjustment
{
public:
    static void temperatureTineSat(const TSFbo& src, float temperature, float tint, float saturation,
                                   float kelvinRange, TSFbo& target);

    // The linear-sRGB adaptation matrix of those values (row-major).
    static QMatrix3x3 adaptationMatrix(float temperature, float tint, float kelvinRange);
};
