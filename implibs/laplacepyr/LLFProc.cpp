/*
 * Builds the result by accumulating into one output pyramid. proc() fills it from the input,
 * overwrites its coarsest level with the brightness/contrast draw, then adds detail to the finer
 * levels in batches of four references before collapsing it into the result. stepCount() sets the
 * number of references and factI() the gain per level. Blending is on only while a batch is
 * merged, since the remap and base draws must overwrite their targets.
 */
#include "LLFProc.h"

#include "GLProg.h"
#include "GLPyrGaussian.h"
#include "GLPyrLaplacian.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QVector4D>
#include <algorithm>
#include <cmath>

namespace {

const int kLevelLimit = 16;
const char* const kVertex = ":/imagecore/glshaders/default.vert";

} // namespace

LLFProc::LLFProc()
    : gl(GLProg::funcs())
    , remapProg(std::make_unique<GLProg>(":/implibs/llfproc/remapsigmafact.frag", kVertex))
    , mergeProg(std::make_unique<GLProg>(":/implibs/llfproc/mergeoutput.frag", kVertex))
    , brightnessContrastProg(std::make_unique<GLProg>(":/imagecore/glshaders/brightnesscontrast.frag", kVertex))
{
}

LLFProc::~LLFProc() = default;

int LLFProc::stepCount(float range, float sigma)
{
    const float ratio = range / sigma;
    // Held before the integer cast so any parameter gives a defined count.
    const int whole = ratio == ratio ? int(std::clamp(ratio, -1e6f, 1e6f)) : 0;
    // The count stays a multiple of 4 because proc() packs four references into each vector. With
    // range 2, sigma 0.07 gives 28.57, cut to 28; sigma 0.3 gives 6.67, cut to 4 and raised to 8.
    return std::clamp(4 * (whole / 4), 8, 64);
}

float LLFProc::factI(int level, int levels) const
{
    // One detail level only: the quotient would be 0 / 0.
    if (levels <= 1)
        return detailGain;
    const float E = coarseGainRatio * detailGain;
    // A level above levels - 1 would make q negative and the root NaN. With detailGain 2 and
    // coarseGainRatio 0.5, level 3 of 5 has q = 1/4 and gain (2 - 1) * 0.5 + 1 = 1.5.
    const float q = float(levels - 1 - level) / float(levels - 1);
    return float((detailGain - E) * std::sqrt(double(q)) + E);
}

TSFbo LLFProc::proc(const TSFbo& y)
{
    if (y.isEmpty())
        return y;
    // The floor is written back to the public member: a caller that set 0.01 reads 0.025
    // afterwards.
    remapSigma = std::max(remapSigma, 0.025f);
    numSteps = stepCount(range, remapSigma);
    qDebug().nospace() << "LLFProc::proc() - --- numSteps: " << numSteps;

    GLPyrLaplacian out(y.size(), GL_R16F, kLevelLimit);
    out.create(y);
    gl->glBlendEquation(GL_FUNC_ADD);
    gl->glBlendFunc(GL_ONE, GL_ONE);
    // The base layer replaces the coarsest level, whatever blending the caller left on.
    gl->glDisable(GL_BLEND);

    GLPyrGaussian gauss(y.size(), GL_R16F, kLevelLimit);
    gauss.create(y);
    const int A = gauss.levels();

    const TSFbo& coarsest = gauss.level(A - 1);
    brightnessContrastProg->setTexture2D("inputTexture0", coarsest.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    brightnessContrastProg->program()->setUniformValue("brightness", brightness);
    brightnessContrastProg->program()->setUniformValue("contrast", contrast);
    brightnessContrastProg->drawFullFbo(out.level(A - 1));

    TSFbo scratch(y.size(), GL_RGBA16F);
    GLPyrLaplacian scratchPyr(y.size(), GL_RGBA16F, kLevelLimit);
    // numSteps is at least 8, so the divisor is never zero; 20 steps lie 1/19 apart and span 0 to
    // 1.
    const float step = 1.f / float(numSteps - 1);
    for (int m = 0; m < numSteps; m += 4) {
        const float r0 = float(m) * step;
        const QVector4D refs(r0, r0 + step, r0 + 2.f * step, r0 + 3.f * step);

        remapProg->setTexture2D("inputImage", y.texture(), 2, GL_MIRRORED_REPEAT, GL_LINEAR);
        remapProg->program()->setUniformValue("refs", refs);
        remapProg->program()->setUniformValue("invSigma2", 1.f / (2.f * remapSigma * remapSigma));
        remapProg->drawFullFbo(scratch);
        scratchPyr.create(scratch);

        // With GL_ONE, GL_ONE each batch adds to what earlier batches left in out.
        gl->glEnable(GL_BLEND);
        for (int i = 0; i + 1 < A; ++i) {
            mergeProg->setTexture2D("gauss", gauss.level(i).texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
            mergeProg->setTexture2D("remap", scratchPyr.level(i).texture(), 1, GL_MIRRORED_REPEAT, GL_LINEAR);
            // The coarsest of the A levels is the base, which leaves A - 1 levels with a gain.
            mergeProg->program()->setUniformValue("fact", factI(i, A - 1));
            mergeProg->program()->setUniformValue("refs", refs);
            mergeProg->program()->setUniformValue("stepInv", 1.f / step);
            mergeProg->drawFullFbo(out.level(i));
        }
        gl->glDisable(GL_BLEND);
        GLProg::yield();
    }
    gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    TSFbo result(y.size(), y.internalFormat());
    out.reconstruct(result);
    return result;
}
