/*
 * Turns the CPU-side ray layout into draw calls: tables become shader uniforms, each sub-ray set
 * becomes one full-quad pass, and the later steps work on the resolved picture. render() is the
 * entry and picks one of two paths by edition.nodeSteps(); both share drawRaySets() and
 * drawPolygonBackground(). Blend mode, multisampling and frame buffer bindings are global GL state
 * that one step leaves set for the next, so the order of calls matters. A GlStateKeeper at the top
 * of each path puts the bindings and viewport back on every return.
 */
#include "StarBurstPipeline.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LFMultisampleImage.h"
#include "LightFlare.h"
#include "StarBurstLayout.h"
#include "TGLDriverLock.h"
#include "TSFbo.h"
#include "V2RenderToThePxlEleNode.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <atomic>

using LightFlare::mapFloat;

namespace StarBurstPipeline {

namespace {

using Map = QMap<QString, QVariant>;

constexpr int kSamples = 2;

// The frame buffer bindings and viewport at the start of a drawing, given
// back at its end with blending and multisampling off.
class GlStateKeeper
{
public:
    // Draw and read bindings are queried separately because GL lets them differ. This has to run
    // before the first target is bound, or the wrong buffers would be restored.
    GlStateKeeper()
    {
        QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
        f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_draw);
        f->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m_read);
        f->glGetIntegerv(GL_VIEWPORT, m_viewport);
    }

    // Both paths declare the keeper before their temporary buffers, so it is destroyed after them
    // and its bindings are the ones that remain.
    ~GlStateKeeper()
    {
        QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
        f->glDisable(GL_MULTISAMPLE);
        GLProg::disableGlBlending();
        f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(m_draw));
        f->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(m_read));
        f->glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
    }

private:
    GLint m_draw = 0;
    GLint m_read = 0;
    GLint m_viewport[4] = {};
};

void warnClampedOnce()
{
    static std::atomic_bool warned{false};
    // exchange() returns the earlier value, so just the first caller logs, even when several
    // threads render at once.
    if (!warned.exchange(true))
        qWarning() << "star burst: more rays than" << StarBurstLayout::kMaxPrimaryRays
                   << "in one set or more sets; drawing" << StarBurstLayout::kMaxPrimaryRays;
}

void setFloats(QOpenGLShaderProgram* p, const char* name, const QVector<float>& values)
{
    // The element count comes from the vector, so a table must not outgrow its shader array. With
    // 20 primary rays a level table holds 5 x 20 = 100 floats.
    p->setUniformValueArray(name, values.constData(), values.size(), 1);
}

} // namespace

void setSharedUniforms(QOpenGLShaderProgram* p, const Map& map, const StarBurstLayout& l, const QVector3D& tint)
{
    // Each string is both the map key and the uniform name, so renaming one on either side breaks
    // the link.
    for (const char* key : {"smoothKRatio_At0", "smoothKRatio_At1", "smoothKRatio_powerVal", "alphanew_k_powerVal"})
        p->setUniformValue(key, mapFloat(map, QLatin1String(key)));
    p->setUniformValue("HighBrightness", mapFloat(map, QStringLiteral("brightnessIn01")));
    // The exponents come from the layout, not from the map, because Rules::exponentPerLevel
    // decides how they are spread over the levels.
    p->setUniformValueArray("powerVal_array", l.powerVal, StarBurstLayout::kLevels, 1);
    p->setUniformValue("rho_k_powerVal", mapFloat(map, QStringLiteral("rho_k_powerVal")));
    p->setUniformValue("rhoExpand_k", mapFloat(map, QStringLiteral("rhoExpand_k")));
    p->setUniformValue("elementTintColorVec3", tint);
}

// Overwrites the previous set's tables on the bound program, so the set must be drawn before the
// next call.
void setContourSet(QOpenGLShaderProgram* p, const StarBurstLayout& l, int s)
{
    setFloats(p, "axisArray", l.setAngles(s));
    setFloats(p, "fanWidth_array", l.setFanWidths(s));
    setFloats(p, "aLevels_array", l.setLevels(l.aLevels, s));
    setFloats(p, "bLevels_array", l.setLevels(l.bLevels, s));
    setFloats(p, "kMaxArray", l.setSmoothingBounds(s));
    p->setUniformValueArray("levelVal_array", l.levelVal, StarBurstLayout::kLevels, 1);
}

void setPolygonBackgroundUniforms(QOpenGLShaderProgram* p, const Map& map, const StarBurstLayout& l,
                                  const QVector3D& tint, float outerRadius, const QVector<QVector2D>& quad)
{
    p->setUniformValue("HighBrightness", mapFloat(map, QStringLiteral("brightnessIn01")));
    p->setUniformValue("polygonbackgroundRelativeBrightness",
                       mapFloat(map, QStringLiteral("polygonbackgroundRelativeBrightness")));
    p->setUniformValue("elementTintColorVec3", tint);
    p->setUniformValue("primaryAxisNum", l.spikes);
    setFloats(p, "primaryAxisArray", l.primaryAngles());
    // The halo's inner radius is a multiple of the inner contour length: aPrime 0.05 with a ratio
    // of 2 starts it at 0.1.
    p->setUniformValue("aLevelAt1_base_Background",
                       l.aPrime * mapFloat(map, QStringLiteral("aLevelAt1_base_Background_intensityRatio")));
    p->setUniformValue("aLevelAt0_base_Background", outerRadius);
    p->setUniformValue("kl_polygonBackground", mapFloat(map, QStringLiteral("kl_polygonBackground")));
    p->setUniformValue("kq_polygonBackground", mapFloat(map, QStringLiteral("kq_polygonBackground")));
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
}

namespace {

// Counterpart of setContourSet() for one shared width: contour lengths still vary per ray, while
// bfixed and kq use the layout's prepared values, so kq keeps its floor of 0.01.
void setFixedWidthSet(QOpenGLShaderProgram* p, const Map& map, const StarBurstLayout& l, int s, float sminK)
{
    setFloats(p, "axisArray", l.setAngles(s));
    setFloats(p, "aLevels_array", l.setLevels(l.aLevels, s));
    setFloats(p, "fanWidth_array", l.setFanWidths(s));
    qDebug() << "smin_kfixed: " << sminK;
    p->setUniformValue("bfixed", l.b0);
    p->setUniformValue("powerValfixed", mapFloat(map, QStringLiteral("powerVal_LevelAt0")));
    p->setUniformValue("kl", mapFloat(map, QStringLiteral("kl")));
    p->setUniformValue("kq", l.kqPrime);
    p->setUniformValue("smin_kfixed", sminK);
}

// Mode 2 alone selects the linear shaders; every other mode gets the display-value ones, which
// mode 1 then linearises in its blur step.
const char* rayShader(int mode, Rays rays)
{
    if (rays == Rays::Contours)
        return mode == 2 ? "lightflarestarburstlinear.frag" : "lightflarestarburst.frag";
    return mode == 2 ? "lightflarestarburstver2bsamelinear.frag" : "lightflarestarburstver2bsame.frag";
}

// One pass per sub-ray set on the bound program and target, every set
// combined with what is there by per-channel maximum.
void drawRaySets(QOpenGLShaderProgram* p, const Map& map, Rays rays, const StarBurstLayout& l,
                 const QVector<QVector2D>& quad, const QVector3D& tint)
{
    // Uniforms stay with the program between draws, so what the sets share is sent once, ahead of
    // the loop.
    setSharedUniforms(p, map, l, tint);
    // With a maximum, rays of different sets that cross do not pile up: 0.6 over 0.5 stays 0.6
    // instead of 1.1. It also makes the result independent of the order of the sets.
    V2RenderToThePxlEleNode::setBlendOptionWithinOut(2);
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    const float sminK = 0.1f * mapFloat(map, QStringLiteral("smoothKRatio_At0"));
    for (int s = 0; s < l.subrays; ++s) {
        p->setUniformValue("axisNum", l.spikes);
        p->setUniformValue("levelNum", StarBurstLayout::kLevels);
        if (rays == Rays::Contours)
            setContourSet(p, l, s);
        else
            setFixedWidthSet(p, map, l, s, sminK);
        // rainbowStart holds one entry per sub-ray set, so s must stay below subrays.
        p->setUniformValue("rainbowstart", l.rainbowStart[s]);
        p->setUniformValue("rainbowfrequency", mapFloat(map, QStringLiteral("rainbowfrequency")));
        p->setUniformValue("rainbowSaturation", mapFloat(map, QStringLiteral("saturation")));
        p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
        GLVertices::stdRect().draw();
        // Waits until the GPU has finished this set, so giveWay() is reached with none of its
        // drawing still queued.
        f->glFinish();
        TGLDriverLock::giveWay();
    }
}

// Leaves GL_MULTISAMPLE and maximum blending on when it returns; render() switches both off before
// the resolve.
void drawRays(const LFEdition& edition, LFMultisampleImage& target, const Map& map, int mode, Rays rays,
              const StarBurstLayout& l, const QVector<QVector2D>& quad, const QVector3D& tint)
{
    GLProg prog(edition.shaderPath(rayShader(mode, rays)), edition.shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    target.bindViewport();
    GLProg::funcs()->glEnable(GL_MULTISAMPLE);
    p->bind();
    drawRaySets(p, map, rays, l, quad, tint);
    p->release();
}

// Draws without a buffer in between, so the maximum is taken against the picture image already
// holds, not just among the sets.
void drawRaysDirect(const LFEdition& edition, TSFbo& target, const Map& map, int mode, Rays rays,
                    const StarBurstLayout& l, const QVector<QVector2D>& quad, const QVector3D& tint)
{
    GLProg prog(edition.shaderPath(rayShader(mode, rays)), edition.shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    target.bind();
    target.bindViewport();
    p->bind();
    drawRaySets(p, map, rays, l, quad, tint);
    p->release();
    target.release();
}

// Runs after the rays, since it adds its light to them. Passing outerMax ends the halo at the
// longest outer contour.
void drawPolygonBackground(const LFEdition& edition, TSFbo& image, const Map& map, int mode, const StarBurstLayout& l,
                           const QVector<QVector2D>& quad, const QVector3D& tint)
{
    GLProg prog(edition.shaderPath(mode == 2 ? "lightflarestarpolygonbackground5linear.frag"
                                             : "lightflarestarpolygonbackground5.frag"),
                edition.shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    image.bind();
    image.bindViewport();
    p->bind();
    setPolygonBackgroundUniforms(p, map, l, tint, l.outerMax, quad);
    V2RenderToThePxlEleNode::setBlendOptionWithinOut(1);
    GLVertices::stdRect().draw();
    p->release();
    image.release();
}

// The burst, drawn into image, added to or maximised with kept inside quad;
// kept becomes the image.
void composeOnto(const LFEdition& edition, TSFbo& kept, TSFbo& image, int option, const QVector<QVector2D>& quad)
{
    // kept is the target and image the texture, so no buffer is read while it is being written.
    // Pixels outside the quad stay as kept had them.
    V2RenderToThePxlEleNode::setBlendOptionWithinOut(option);
    GLProg prog(QStringLiteral(":/imagecore/glshaders/copy.frag"), edition.shaderPath("lightflareelemen4ptsarea.vert"));
    QOpenGLShaderProgram* p = prog.program();
    kept.bind();
    kept.bindViewport();
    p->bind();
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    prog.setTexture2D(QStringLiteral("inputTexture0"), image.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    GLVertices::stdRect().draw();
    kept.release();
    p->release();
    // image is the caller's object, so this assignment is what hands the combined picture back.
    image = kept;
}

// The map's hue is a fraction of a full turn: 0.25 becomes 90 degrees. Lightness is fixed at 0.5,
// where HSL colours are at their most vivid; saturation 0 gives mid grey.
QVector3D tintOf(const Map& map)
{
    float tint[3];
    LightFlare::HSLtoRGB(&tint[0], &tint[1], &tint[2], mapFloat(map, QStringLiteral("hue")) * 360.f,
                         mapFloat(map, QStringLiteral("saturation")), 0.5f);
    return QVector3D(tint[0], tint[1], tint[2]);
}

// The node library's edition: exponents per level, chained sub-ray turns,
// both counts held to the shaders' arrays; drawn straight into image, no
// kept copy ("blendOptionWithinOut" is not read), and nothing at all
// without a ray.
QString renderNodeEdition(const LFEdition& edition, TSFbo& image, const Map& map, int mode, Rays rays,
                          QVector<QVector2D>& quadRecord)
{
    const GlStateKeeper keeper;
    const QVector<QVector2D> quad = LightFlare::mapQuad(map, QStringLiteral("points4_QList_afterTransform"));
    // Recorded ahead of the early return, so the caller gets the quad even when nothing is drawn.
    quadRecord = quad;
    const StarBurstLayout layout = StarBurstLayout::fromMap(map, nodeEditionRules());
    if (layout.spikesClamped || layout.subraysClamped)
        warnClampedOnce();
    // An empty burst counts as success and skips the blur too, leaving image untouched.
    if (layout.spikes < 1 || layout.subrays < 1)
        return QString();
    const QVector3D tint = tintOf(map);
    drawRaysDirect(edition, image, map, mode, rays, layout, quad, tint);
    // A polygon needs three corners, so one or two rays get no halo.
    if (layout.spikes >= 3)
        drawPolygonBackground(edition, image, map, mode, layout, quad, tint);
    // The ray and halo passes leave blending on; the blur has to start without it.
    GLProg::disableGlBlending();
    if (mode == 1)
        V2RenderToThePxlEleNode::blurAndLinearize(edition, image, map);
    return QString();
}

} // namespace

// discardFirstDraw keeps its default of true; clampSubrays is why this edition also checks
// subraysClamped.
StarBurstLayout::Rules nodeEditionRules()
{
    StarBurstLayout::Rules rules;
    rules.exponentPerLevel = true;
    rules.chainedFanTurns = true;
    rules.clampSubrays = true;
    return rules;
}

QString render(const LFEdition& edition, TSFbo& image, const Map& map, int mode, Rays rays,
               QVector<QVector2D>& quadRecord)
{
    // Tested before any GL call; quadRecord is left unchanged in this case.
    if (image.isEmpty())
        return QStringLiteral("inOut is empty");
    if (edition.nodeSteps())
        return renderNodeEdition(edition, image, map, mode, rays, quadRecord);
    const GlStateKeeper keeper;
    // A missing key counts as 0. Any value other than 1 or 2 skips both the copy here and the
    // composition at the end.
    const int option = map.contains(QStringLiteral("blendOptionWithinOut"))
                           ? LightFlare::mapInt(map, QStringLiteral("blendOptionWithinOut"))
                           : 0;
    // Has to be taken before the resolve puts the burst into image, or the earlier picture would
    // be lost.
    TSFbo kept = option == 1 || option == 2 ? image.clone() : TSFbo();
    const QVector<QVector2D> quad = LightFlare::mapQuad(map, QStringLiteral("points4_QList_afterTransform"));
    quadRecord = quad;

    qDebug() << "num_samples: " << kSamples;
    // This packed float format has no alpha and cannot hold negative values, but it does hold
    // brightness above 1.
    LFMultisampleImage rayImage(image.size(), kSamples, GL_R11F_G11F_B10F);
    const StarBurstLayout layout = StarBurstLayout::fromMap(map);
    // The default rules do not cap sub-ray sets, so only the primary rays can trigger the warning
    // here.
    if (layout.spikesClamped)
        warnClampedOnce();
    const QVector3D tintColour = tintOf(map);
    drawRays(edition, rayImage, map, mode, rays, layout, quad, tintColour);

    GLProg::disableGlBlending();
    GLProg::funcs()->glDisable(GL_MULTISAMPLE);
    // Must come before the halo and the blur, which both work on image and not on the multisampled
    // buffer.
    rayImage.resolveInto(edition, image);
    qDebug().nospace() << "inOut.scale: " << image.scale() << "; inOut.size: " << image.size();

    if (layout.spikes >= 3)
        drawPolygonBackground(edition, image, map, mode, layout, quad, tintColour);
    // The call does the blur and conversion on image; the message merely prints the value it
    // returns.
    if (mode == 1)
        qDebug() << "sigma: " << V2RenderToThePxlEleNode::blurAndLinearize(edition, image, map);
    // Done last so that the blur touches the burst alone and not the earlier picture.
    if (option == 1 || option == 2)
        composeOnto(edition, kept, image, option, quad);
    return QString();
}

} // namespace StarBurstPipeline
