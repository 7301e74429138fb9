/*
 * Renders a star burst in two layers: rays combined by maximum, then a polygon halo added as
 * light. render reduces the image, derives one StarBurstLayout from the map and shares it, with
 * the quad and tint, between drawRays and drawHalo. Each layer is blurred and linearised before
 * the two are summed, and the sum is resampled to the entry size. Blend state is global to the GL
 * context, so the order of drawing and of restoring the defaults matters.
 */
#include "GStarBurst12Worker.h"

#include "DefaultBlendScope.h"
#include "GLImFilter.h"
#include "GLVertices.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareDrawingArea.h"
#include "LightFlareElementPass.h"
#include "StarBurstLayout.h"
#include "StarBurstPipeline.h"
#include "TGLDriverLock.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QVector3D>

#include <algorithm>

using LightFlare::Map;
using LightFlare::mapFloat;

namespace {

constexpr float kDrawingAreaLimit = 1000000.f;

// This library's edition of the ray tables.
StarBurstLayout::Rules nodeRules()
{
    StarBurstLayout::Rules rules;
    rules.exponentPerLevel = true;
    rules.chainedFanTurns = true;
    rules.discardFirstDraw = false;
    rules.clampSubrays = true;
    return rules;
}

void warnHeldCounts(const StarBurstLayout& layout)
{
    // Reads the layout after clamping, so the logged counts are those drawn, not those asked for.
    if (layout.spikesClamped || layout.subraysClamped)
        qWarning() << "star burst: ray counts are held to" << StarBurstLayout::kMaxPrimaryRays
                   << "primary rays and sub-rays; drawing" << layout.spikes << "x" << layout.subrays;
}

// Blending for the passes that keep the larger value per channel.
void blendByMaximum()
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glEnable(GL_BLEND);
    // GL_MAX ignores the blend factors: 0.3 drawn over 0.5 leaves 0.5, where adding would give
    // 0.8. Overlapping rays therefore do not build up brightness.
    f->glBlendEquationSeparate(GL_MAX, GL_MAX);
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ZERO);
}

// One ray pass per sub-ray set, each kept by maximum from the first on.
void drawRays(TSFbo& target, const Map& map, const StarBurstLayout& layout, const QVector<QVector2D>& quad,
              const QVector3D& tint)
{
    // Expects target to hold opaque black already, since the first set is compared with what is
    // there. Blending is still on when this returns; the caller has to restore it.
    GLProg prog(LFEdition::nodes().shaderPath("lightflarestarburst.frag"),
                LFEdition::nodes().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    target.bind();
    target.bindViewport();
    p->bind();
    StarBurstPipeline::setSharedUniforms(p, map, layout, tint);
    blendByMaximum();
    // Contours and rainbow start differ from set to set. Under maximum blending the order of the
    // sets does not change the picture.
    for (int set = 0; set < layout.subrays; ++set) {
        p->setUniformValue("axisNum", layout.spikes);
        p->setUniformValue("levelNum", StarBurstLayout::kLevels);
        StarBurstPipeline::setContourSet(p, layout, set);
        p->setUniformValue("rainbowstart", layout.rainbowStart[set]);
        p->setUniformValue("rainbowfrequency", mapFloat(map, QStringLiteral("rainbowfrequency")));
        p->setUniformValue("rainbowSaturation", mapFloat(map, QStringLiteral("saturation")));
        p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
        GLVertices::stdRect().draw();
        // Finishing after every set splits a long burst into short pieces of GPU work, with a
        // chance to give way between them.
        GLProg::funcs()->glFinish();
        TGLDriverLock::giveWay();
    }
    p->release();
    target.release();
}

// The halo reaches the outer contour at unit length times the larger of
// the two background ratios.
float haloOuterRadius(const Map& map, const StarBurstLayout& layout)
{
    // kLevels - 1 is the last, outermost contour. A base length of 0.8 with ratios 0.5 and 0.75
    // gives 0.6.
    return layout.baseLengths[StarBurstLayout::kLevels - 1]
           * std::max(mapFloat(map, QStringLiteral("aLevelAt1_base_Background_intensityRatio")),
                      mapFloat(map, QStringLiteral("aLevelAt0_base_Background_intensityRatio")));
}

TSFbo drawHalo(const TSFbo& like, const Map& map, const StarBurstLayout& layout, const QVector<QVector2D>& quad,
               const QVector3D& tint)
{
    // The halo gets a buffer of its own, so that it can be blurred and linearised without touching
    // the rays already in like.
    TSFbo halo = GLightFlareEleNodeWorker::freshElementBuffer(like);
    GLProg prog(LFEdition::nodes().shaderPath("lightflarestarpolygonbackground5.frag"),
                LFEdition::nodes().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    halo.bind();
    halo.bindViewport();
    p->bind();
    StarBurstPipeline::setPolygonBackgroundUniforms(p, map, layout, tint, haloOuterRadius(map, layout), quad);
    GLVertices::stdRect().draw();
    p->release();
    halo.release();
    return halo;
}


} // namespace

GStarBurst12Worker::GStarBurst12Worker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GStarBurst12Worker::doProc(TSFbo& inOut)
{
    if (inOut.isEmpty())
        return QStringLiteral("inOut is empty");
    const QString result = render(inOut, placedParams(inOut));
    playNice();
    return result;
}

QString GStarBurst12Worker::render(TSFbo& inOut, QMap<QString, QVariant> map)
{
    if (inOut.isEmpty())
        return QStringLiteral("inOut is empty");
    const DefaultBlendScope blend;
    // Must be read before the reduction, or the last resampling would keep the reduced size.
    const QSize entrySize = inOut.size();
    LightFlare::scaleDownInputImgBasedOnDrawingArea(inOut, map, kDrawingAreaLimit);
    inOut = freshElementBuffer(inOut);

    const StarBurstLayout layout = StarBurstLayout::fromMap(map, nodeRules());
    warnHeldCounts(layout);
    const QVector<QVector2D> quad = LightFlare::mapQuad(map, QStringLiteral("points4_QList_afterTransform"));
    const QVector3D tint = LightFlare::elementTint(map);
    // With a count below 1 both draws are skipped, but the black image still goes through blur and
    // resampling.
    const bool drawn = layout.spikes >= 1 && layout.subrays >= 1;
    if (drawn)
        drawRays(inOut, map, layout, quad, tint);
    // drawRays leaves maximum blending on; without this the blur and halo passes would be combined
    // by maximum too.
    DefaultBlendScope::restore();
    const float sigma = LightFlare::elementSofteningSigma(map);
    LFEdition::nodes().localGaussianBlurAnds2linear(inOut, quad, sigma);
    // Fewer than three spikes enclose no area, so there is no polygon to fill.
    if (drawn && layout.spikes >= 3) {
        TSFbo halo = drawHalo(inOut, map, layout, quad, tint);
        LFEdition::nodes().localGaussianBlurAnds2linear(halo, quad, sigma);
        // Both layers are linear by now, which is what makes a plain sum right for light.
        LightFlare::addLightOnto(halo, inOut);
    }
    LightFlare::resampleTo(inOut, entrySize);
    return QString();
}
