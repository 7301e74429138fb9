/*
 * Draws concentric rings by handing the shader a list of radii, counted inward from the rim at
 * 0.5. The draw method reads width and number from the element map, has ringRadii turn them into
 * that list, and passes the quad to the shared quad drawing, which also gets the edition's colour
 * setup.
 */
#include "V2RenderGlowEdgeRing.h"

#include "GLProg.h"
#include "LightFlare.h"
#include "TSFbo.h"

#include <algorithm>
#include <cmath>

QVector<float> V2RenderGlowEdgeRing::ringRadii(float ringWidth, float ringNum)
{
    const double wanted = std::round(double(ringNum));
    // A pair takes two widths, and 0.3 is the room between the rim at 0.5 and the inner bound at
    // 0.2. Width 0.04 with 5 pairs wanted: floor(0.3 / 0.08) = 3, so 7 radii run from 0.5 to 0.26.
    const double fitting = std::floor(0.3 / double(ringWidth + ringWidth));
    const double pairs = ringWidth == 0.f ? 0.0 : std::min(wanted, fitting);
    // The cap of 6 is applied while the value is still a double, so a huge ringNum cannot overflow
    // the int. A zero or negative width gives n = 0, which leaves the rim radius alone.
    const int n = pairs > 0.0 ? int(std::min(pairs, 6.0)) : 0;
    const int count = n < 6 ? 2 * n + 1 : 13;
    QVector<float> radii(count);
    for (int i = 0; i < count; ++i)
        radii[i] = 0.5f - float(i) * ringWidth;
    return radii;
}

QString V2RenderGlowEdgeRing::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    const int blendOption = LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut"));
    GLProg prog(edition().shaderPath(mode == 2 ? "glowedgeringlinear.frag" : "glowedgering.frag"),
                edition().shaderPath("lightflareelementdraw.vert"));
    const QVector<QVector2D> quad = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    points4_mp11_QVector_afterTransform = quad;
    const QVector<float> radii = ringRadii(LightFlare::mapFloat(fullElementMap, QStringLiteral("ringWidth")),
                                           LightFlare::mapFloat(fullElementMap, QStringLiteral("ringNum")));

    image.bind();
    image.bindViewport();
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    p->setUniformValue("rNum", radii.size());
    p->setUniformValueArray("rArray", radii.constData(), radii.size(), 1);
    // The layer edition clips and fades and draws as in mode 2 (no element
    // blur); the node edition does neither and blurs in mode 1.
    if (edition().nodeSteps())
        setColourUnclipped(p, fullElementMap);
    else
        setColourAndCircles(p, fullElementMap, 0.5f);
    return drawElementQuad(edition(), p, image, quad, blendOption, edition().nodeSteps() ? mode : 2, fullElementMap);
}
