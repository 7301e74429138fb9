/*
 * Renders the children one by one, keeps the brighter pixel of each pair and adds the blurred
 * result to the output as light. proc steers the steps: renderChildren folds the children into one
 * image, two filters scale and blur it, and addOnto blends it in. The blend state is shared by all
 * of these, so it is set back to the default before filter passes and changed only for the final
 * addition.
 */
#include "GFlareEleNodeMaxBtwChldrnWorker.h"

#include "DefaultBlendScope.h"
#include "GLImFilter.h"
#include "LFEdition.h"
#include "LightFlare.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QVector4D>
#include <algorithm>

namespace {

const QString kDefaultVert = QStringLiteral(":/imagecore/glshaders/default.vert");

// Takes size, format and scale from like, but none of its pixels.
TSFbo opaqueBlack(const TSFbo& like)
{
    GLImFilter fill(LFEdition::nodes().shaderPath("glinitializetexture4chshader.frag"), kDefaultVert);
    fill.setUniformValue(QStringLiteral("initializationValueVec4"), QVector4D(0.f, 0.f, 0.f, 1.f));
    return fill.render(like.size(), like.internalFormat(), like.scale());
}

} // namespace

GFlareEleNodeMaxBtwChldrnWorker::GFlareEleNodeMaxBtwChldrnWorker(unsigned a, unsigned b)
    : GLightFlareElementWorker(a, b)
{
}

QString GFlareEleNodeMaxBtwChldrnWorker::proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers)
{
    DefaultBlendScope blend;
    m_brightness = paramValue<float>(QStringLiteral("brightnessToSprite"));
    const float sigmaRelative = paramValue<float>(QStringLiteral("gaussianSigmaRelative"));
    // An opacity under half a percent counts as switched off: the children are not rendered and
    // out stays as it is.
    if (!paramValue<bool>(QStringLiteral("active")) || paramValue<float>(QStringLiteral("opacity")) < 0.005f) {
        workers.removeOne(this);
        return QString();
    }

    TSFbo brightest;
    const QString error = renderChildren(in, workers, brightest);
    workers.removeOne(this);
    if (!error.isEmpty())
        return error;

    // The children have run their own GL code by now, so the blend state is reset before the
    // filters draw.
    DefaultBlendScope::restore();
    GLImFilter scale(LFEdition::nodes().shaderPath("brightnessscalewtrunc.frag"), kDefaultVert);
    scale.setUniformValue(QStringLiteral("brightness"), m_brightness);
    const TSFbo scaled = scale.filter(brightest);

    const int w = in.width();
    const int h = in.height();
    // Squaring gives finer control at small settings, and the longer side ties the blur to the
    // image size: 0.5 on 1920 x 1080 gives 0.25 * 1920 * 0.02 = 9.6.
    const float sigma = float(double(sigmaRelative * sigmaRelative) * double(std::max(w, h)) * 0.02);
    GLImFilter gauss(LFEdition::nodes().shaderPath("gaussian1d.frag"), kDefaultVert);
    gauss.setUniformValue(QStringLiteral("sigma"), sigma);
    // The blur is split into a horizontal and a vertical pass. The offset is one pixel in texture
    // coordinates, hence the division by the side length.
    gauss.setUniformValue(QStringLiteral("offsetOnePixel"), QPointF(1.f / float(w), 0.f));
    const TSFbo horizontal = gauss.filter(scaled);
    gauss.setUniformValue(QStringLiteral("offsetOnePixel"), QPointF(0.f, 1.f / float(h)));
    addOnto(gauss.filter(horizontal), out);

    // Reached only after a full render; the early returns above leave the change marks in place.
    clearParamsChange(QString());
    return QString();
}

QString GFlareEleNodeMaxBtwChldrnWorker::renderChildren(const TSFbo& in, QList<const TNodeWorker*>& workers,
                                                        TSFbo& brightest)
{
    DefaultBlendScope::restore();
    TSFbo blank = opaqueBlack(in);
    DefaultBlendScope::restore();
    GLImFilter keepBrighter(LFEdition::nodes().shaderPath("maxlightnessgl.frag"), kDefaultVert);
    for (TNodeWorker* child : childWorkers()) {
        TSFbo canvas = blank;
        // The child gets the same canvas as input and output, so it composes over plain black and
        // not over in.
        const QString error = child->proc(canvas, canvas, workers);
        if (!error.isEmpty())
            return error;
        // The first child's image is the running result itself.
        brightest = brightest.isEmpty() ? canvas : keepBrighter.filter(canvas, brightest);
        // A newly filled buffer for the next child, so that no earlier picture can show beneath
        // it.
        blank = opaqueBlack(in);
    }
    // Without children the result is plain black, which gives the filters in proc an image to work
    // on.
    if (brightest.isEmpty())
        brightest = blank;
    return QString();
}

// Output RGB plus light RGB; alpha the larger of the two.
void GFlareEleNodeMaxBtwChldrnWorker::addOnto(const TSFbo& light, TSFbo& out) const
{
    if (out.isEmpty())
        return;
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    // Set just before the copy, which then adds: 0.5 in out and 0.25 of light make 0.75.
    f->glEnable(GL_BLEND);
    f->glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ZERO);
    GLImFilter copy(QStringLiteral(":/imagecore/glshaders/copy.frag"), kDefaultVert);
    copy.proc(light, out);
    DefaultBlendScope::restore();
}
