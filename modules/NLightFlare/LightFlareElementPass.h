#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

#include <functional>

class QOpenGLShaderProgram;
class QSize;
class TSFbo;

// The drawing frame of this library's element renderers: the element is
// drawn over a fresh opaque-black buffer, large elements reduced to an area
// limit, optionally softened and turned from display to linear values inside
// its quad, and resampled back to the size the buffer came with.
namespace LightFlare {

struct ElementPassRules
{
    // Visible pixels above which the element is drawn reduced; 0: no limit.
    float areaLimit = 0.f;
    // Blur by elementSofteningSigma and linearise inside the quad.
    bool soften = false;
};

// Draws the element of map into inOut: draw gets the fresh working buffer,
// the map with its scale and centre reduced along with the buffer, and the
// quad. Its text "no drawing" leaves an opaque-black buffer of the entry
// size. "inOut is empty" for an empty buffer, else draw's text. Leaves
// blending off with the default equation and factors.
QString drawElementPass(TSFbo& inOut, QMap<QString, QVariant> map, const ElementPassRules& rules,
                        const std::function<QString(TSFbo&, const QMap<QString, QVariant>&,
                                                    const QVector<QVector2D>&)>& draw);

// 0.1 x "gaussianSigmaRelative"^2 x "scaleInPixels" pixels.
float elementSofteningSigma(const QMap<QString, QVariant>& map);

// The colour of hue 360 x "hue" degrees, saturation "saturation", lightness 0.5.
QVector3D elementTint(const QMap<QString, QVariant>& map);

// The uniforms every element shader shares: tint, "HighBrightness",
// rainbow start, frequency and saturation, and the quad.
void setElementUniforms(QOpenGLShaderProgram* p, const QMap<QString, QVariant>& map, const QVector<QVector2D>& quad);

// The disc and polygon shaders' clip and fade circles off (a program is
// shared with renderers that switch them on).
void setClipAndFadeOff(QOpenGLShaderProgram* p);

// Binds target and p, draws the element quad with blending off, releases both.
void drawElementQuad(TSFbo& target, QOpenGLShaderProgram* p);

// light added onto target over the whole frame: colour the sum, alpha the
// larger of the two; blending off again after.
void addLightOnto(const TSFbo& light, TSFbo& target);

// buffer resampled to size (unchanged when it has that size).
void resampleTo(TSFbo& buffer, const QSize& size);

} // namespace LightFlare
