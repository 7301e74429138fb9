#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector>
#include <qopengl.h>

class LFEdition;
class TSFbo;

// The sprite canvas of the star elements: an 800 x 800 image, opaque black,
// into which a star is drawn around a light source at its centre before the
// whole canvas is stretched onto the element quad.
namespace LFSpriteCanvas {

using Map = QMap<QString, QVariant>;

constexpr int kSide = 800;

// A new canvas in that format, filled with (0, 0, 0, 1); blending off.
TSFbo make(const LFEdition& edition, GLenum internalFormat);

// The group map of the canvas: the light source at its centre, neutral
// scale, brightness, aspect, orientation and softness, the element's tint.
Map groupMap(const Map& fullElementMap);

// An element map for a streak centred on the canvas: a copy of the full map
// with the placement reset and the fixed streak shape (inner length 0.06,
// outer 0.95, fall-off 4.5 / 75) of half-height bTriangleAt1, at the
// element's brightness, combined by blendOption.
Map streakMap(const Map& fullElementMap, float bTriangleAt1, float rainbowfrequency, int blendOption);

// Blurs the canvas by the element's "gaussianSigmaRelative" g (sigma
// g^2 x canvas diagonal x 0.1); g <= 0 leaves it.
void soften(const LFEdition& edition, TSFbo& canvas, const Map& fullElementMap);

// Stretches the canvas over the quad of "points4_QList_afterTransform" in
// target, combined by "blendOptionWithinOut"; blending off afterwards.
void drawOnQuad(const LFEdition& edition, const TSFbo& canvas, TSFbo& target, const Map& fullElementMap);

} // namespace LFSpriteCanvas
