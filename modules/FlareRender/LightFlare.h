#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector>

// Free helpers of the flare renderers and layers that both editions share;
// the shader folder, the placement and the blur passes are the edition's
// (LFEdition.h).
namespace LightFlare {

using Map = QMap<QString, QVariant>;

// π as the flare code has always used it.
constexpr float kPi = 3.14159f;

// Tint colour: hue in degrees, saturation and lightness 0..1.
void HSLtoRGB(float* r, float* g, float* b, float hue, float saturation, float lightness);

// Area in square pixels of the part of "points4_QList_afterTransform" inside
// a width x height image.
float calAreaOfOverlapPolygons(int width, int height, const Map& elementMap);

// The image diagonal.
float determineImageReferenceLength(float w, float h);
// Aspect -1..1 (panel) <-> height / width 1/100..100.
float cal_aspectCorrectMeaning_fromGUIMeaning(float a);
float cal_aspectGUIMeaning_fromCorrectMeaning(float t);
float combineAspect(const QVector<float>& panelAspects);
// A panel aspect squeezed by another: G(C(aspect) x C(squeeze)).
float squeezeAspect(float aspect, float squeeze);

// Degrees an element attached to the ray turns with the line from the light
// source to the image centre; 0 when the two meet.
float rayAngleDegrees(QPointF light, QPointF center);
// The element centre in a w x h image for the placement modes off the ray:
// 1 along the light's row, 2 offset from the light, 3 on the image; (0, 0)
// for any other mode.
QPointF elementCenterOffRay(int mode, const Map& elementMap, QPointF light, QPointF center, float w, float h);

// The unit square stretched by (stretchX, stretchY), turned by angle, side
// pixels large and centred at center of a w x h image; both editions'
// quads, which differ in their stretch.
QList<QVariant> quadCorners(QPointF center, float w, float h, float side, float angle, double stretchX,
                            double stretchY);

// Map readers: a missing or unconvertible entry reads as 0.
float mapFloat(const Map& map, const QString& key);
int mapInt(const Map& map, const QString& key);
QPointF mapPoint(const Map& map, const QString& key);
// Four points from a list of eight numbers under key.
QVector<QVector2D> mapQuad(const Map& map, const QString& key);

} // namespace LightFlare
