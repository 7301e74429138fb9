/*
 * Draws a regular polygon lit by the radial profile that V2RenderGlowDisc4 reads from the element
 * map and sends to the shader. The profile is checked before the target is bound, so an empty one
 * leaves the image untouched.
 */
#include "V2RenderPolygon.h"

#include "GLProg.h"
#include "LightFlare.h"
#include "TSFbo.h"
#include "V2RenderGlowDisc4.h"

#include <algorithm>
#include <cmath>

QString V2RenderPolygon::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    const int blendOption = LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut"));
    GLProg prog(edition().shaderPath(mode == 2 ? "lensflarepolygon2linear.frag" : "lensflarepolygon2.frag"),
                edition().shaderPath("lightflareelementdraw.vert"));
    const QVector<QVector2D> quad = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    points4_mp11_QVector_afterTransform = quad;

    const V2RenderGlowDisc4::RadialProfile profile = V2RenderGlowDisc4::readProfile(fullElementMap);
    // The quad member is already updated at this point, so callers can read the element's points
    // even when nothing is drawn.
    if (profile.begin >= 6)
        return QStringLiteral("no drawing");
    const float sides = LightFlare::mapFloat(fullElementMap, QStringLiteral("sideNum"));
    // The angle of one side, with fewer than 3 sides (or NaN) treated as 3. Six sides give 1.0472.
    const float theta = 6.28318f / (sides >= 3.f ? sides : 3.f);

    image.bind();
    image.bindViewport();
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    p->setUniformValue("smoothmax_k", LightFlare::mapFloat(fullElementMap, QStringLiteral("smoothmax_k")));
    p->setUniformValue("Theta", theta);
    // The distance from the centre to the middle of a side when the corners lie at distance 1:
    // 0.866 for a hexagon, 0.5 for a triangle.
    p->setUniformValue("rhoMaxInSquare", float(std::cos(double(theta) * 0.5)));
    V2RenderGlowDisc4::setProfile(p, profile, fullElementMap);
    // The layer edition clips and fades and draws as in mode 2 (no element
    // blur); the node edition does neither and blurs in mode 1.
    if (edition().nodeSteps())
        setColourUnclipped(p, fullElementMap);
    else
        setColourAndCircles(p, fullElementMap, profile.r[6]);
    return drawElementQuad(edition(), p, image, quad, blendOption, edition().nodeSteps() ? mode : 2, fullElementMap);
}
