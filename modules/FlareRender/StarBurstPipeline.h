#pragma once

#include "StarBurstLayout.h"

#include <QMap>
#include <QVector3D>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector>

class LFEdition;
class QOpenGLShaderProgram;
class TSFbo;

// The drawing of a star burst from its full element map into image: one
// pass of the ray shader per sub-ray set into a 2-sample multisampled image
// (passes combined by per-channel maximum), resolved into image; the polygon
// background added when there are three primary rays or more; in mode 1 the
// blur with the conversion to linear light; then, by "blendOptionWithinOut",
// the burst added to (1) or maximised with (2) the picture image held
// before. The two star-burst renderers differ only in their ray shader and
// the uniforms of a set. Leaves blending and multisampling off and the frame
// buffer bindings and viewport as it found them.
namespace StarBurstPipeline {

enum class Rays
{
    Contours,  // five contours of their own per ray
    FixedWidth // one width and exponent for every ray and level
};

// The ray-table rules of the node library's edition: exponents per level,
// each sub-ray turned from the one before, both counts held to the shaders.
StarBurstLayout::Rules nodeEditionRules();

// "inOut is empty" for an image without buffer, else "". quadRecord gets
// the element quad. The node library's edition draws straight into image
// (no multisampling, "blendOptionWithinOut" not read) and draws nothing,
// background included, without a spike or a sub-ray set.
QString render(const LFEdition& edition, TSFbo& image, const QMap<QString, QVariant>& fullElementMap, int mode,
               Rays rays, QVector<QVector2D>& quadRecord);

// The uniforms of the contour ray shader on its bound program: those every
// set shares, then those of one set.
void setSharedUniforms(QOpenGLShaderProgram* p, const QMap<QString, QVariant>& fullElementMap,
                       const StarBurstLayout& layout, const QVector3D& tint);
void setContourSet(QOpenGLShaderProgram* p, const StarBurstLayout& layout, int set);
// The polygon background's uniforms on its bound program, the halo ending
// at outerRadius.
void setPolygonBackgroundUniforms(QOpenGLShaderProgram* p, const QMap<QString, QVariant>& fullElementMap,
                                  const StarBurstLayout& layout, const QVector3D& tint, float outerRadius,
                                  const QVector<QVector2D>& quad);

} // namespace StarBurstPipeline
