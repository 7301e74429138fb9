/*
 * Finishes an effect's processed image: blends it over the input by opacity and blend mode, then
 * confines the change to the mask chosen by maskType. postProc() receives the input in dst, keeps
 * it as base, and goes through composite(), makeMask(), applyMask() and drawMaskThumbnail(). Masks
 * come from a fragment shader or from a brush canvas that paintDab() fills. Shader programs and
 * canvases stay with the worker, created at first use by program() and brushMask().
 */
#include "TEffectMaskWorker.h"

#include "GLBlendMode.h"
#include "InputFboUid.h"
#include "LayerCompositor.h"
#include "TImpServerThread.h"
#include "TUid.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QVector2D>
#include <algorithm>
#include <cmath>

namespace {

const QString kGlobalBlendMask = QStringLiteral("__GlobalBlendMask__");
const QString kPreviewMode = QStringLiteral("PREVIEW");
const QString kShaderFolder = QStringLiteral(":/imagecore/glshaders/");

enum MaskType { NoMask = 0, Spot = 1, Colour = 2, Luminosity = 3, Painted = 4 };

// A format missing from this list counts as having no alpha, and composite() may then put such a
// layer in place of the input instead of blending it. A new format with alpha has to be added
// here.
bool hasAlpha(GLenum internalFormat)
{
    switch (internalFormat) {
    case GL_RGBA:
    case GL_RGBA8:
    case GL_RGBA16:
    case GL_RGBA16F:
    case GL_RGBA32F:
    case GL_RGB10_A2:
        return true;
    default:
        return false;
    }
}

// A layer that covers what lies under it: one without alpha, or the worker's
// own input handed on, uploaded from a picture without alpha.
bool isOpaque(const TEffectWorker& worker, const TSFbo& layer)
{
    if (!hasAlpha(layer.internalFormat()))
        return true;
    // input(1) carries the uid that inputFbo() derives its texture uid from, so a match below
    // means the layer is the input texture handed on. With any other uid, a layer whose format has
    // alpha counts as translucent.
    const TSMat input = worker.input(1);
    return !input.isEmpty() && input.mat().channels() < 4
           && layer.uid() == inputFboUid(input.uid(), worker.decimation(), layer.internalFormat());
}

void setUniform(GLProg& prog, const char* name, float value)
{
    prog.program()->setUniformValue(name, value);
}

void setUniform(GLProg& prog, const char* name, QPointF value)
{
    prog.program()->setUniformValue(name, QVector2D(value));
}

} // namespace

TEffectMaskWorker::TEffectMaskWorker(const QString& name, unsigned a, unsigned b)
    : TEffectWorker(name, a, b)
{
}

TEffectMaskWorker::~TEffectMaskWorker() = default;

// processingKey() leaves these names out, so changing one of them alone reruns postProc() but not
// doProc().
QStringList TEffectMaskWorker::baseParamKeys() const
{
    static const QStringList keys = {
#define TE_BASE_PARAM(Type, key, Setter, defaultValue) QStringLiteral(#key),
#include "TEffectBaseParams.def"
#undef TE_BASE_PARAM
    };
    return keys;
}

// A negative maskType builds the mask and its thumbnail but leaves the image unmasked: -3 makes
// the luminosity mask through abs(), then fails the maskType > 0 test.
QString TEffectMaskWorker::postProc(const TSFbo& processed, TSFbo& dst)
{
    const TSFbo base = dst;
    QString error = composite(processed, dst);
    const int maskType = paramValue<int>(QStringLiteral("maskType"));
    if (!error.isEmpty() || maskType == NoMask || base.isEmpty())
        return error;
    TSFbo mask;
    error = makeMask(std::abs(maskType), base, mask);
    if (!error.isEmpty() || mask.isEmpty())
        return error;
    // If composite() left the input in place, as at opacity 0, there is no change to confine. The
    // thumbnail is still drawn.
    if (maskType > 0 && dst != base)
        error = applyMask(base, mask, dst);
    drawMaskThumbnail(mask);
    return error;
}

QString TEffectMaskWorker::composite(const TSFbo& processed, TSFbo& dst)
{
    if (processed.isEmpty())
        return QString(); // nothing processed: the input shows
    if (dst.isEmpty()) {
        dst = processed;
        return QString();
    }
    // The effect always defines both; a bare snapshot means "fully applied".
    const bool bare = !params().contains(QStringLiteral("opacity"));
    const float opacity = bare ? 1.f : paramValue<float>(QStringLiteral("opacity"));
    const int blendMode = bare ? 0 : paramValue<int>(QStringLiteral("blendMode"));
    if (opacity <= 0.f)
        return QString();

    TSFbo layer = processed;
    // Asked of processed, before stretching puts a new framebuffer in layer, because the test
    // compares uids.
    const bool opaque = isOpaque(*this, processed);
    if (layer.size() != dst.size()) {
        TSFbo stretched(dst.size(), layer.internalFormat());
        TSFbo::blitFramebuffer(stretched, layer, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        layer = stretched;
    }
    layer.setScale(dst.scale());
    // At opacity 0.5, with another blend mode or with a translucent layer, the input affects the
    // result and the blend program below has to run.
    if (opacity >= 1.f && blendMode == GLBlendMode::Normal && opaque) {
        dst = layer; // an opaque layer over the input at full strength is the layer
        return QString();
    }
    // Built at the first real blend. A program that failed stays here, so each later blend returns
    // the error again.
    if (!m_blend)
        m_blend = std::make_unique<GLBlendMode>();
    if (!m_blend->isValid())
        return QStringLiteral("blend program failed: ") + m_blend->errorLog();
    m_blend->proc(layer, QPointF(0, 0), 1.f, 0.f, blendMode, opacity, dst);
    return QString();
}

// An empty mask without an error means there is none to apply, and postProc() then returns the
// unmasked composite. That happens for an unknown type, or for Painted while the canvas is empty.
QString TEffectMaskWorker::makeMask(int type, const TSFbo& base, TSFbo& mask)
{
    static const QMap<int, QString> shaders = {
        {Spot, QStringLiteral("maskspot.frag")},
        {Colour, QStringLiteral("maskcolor.frag")},
        {Luminosity, QStringLiteral("masklum.frag")},
    };
    if (type == Painted) {
        // The canvas is fitted to the full input, while the shader masks below take the size of
        // base, which may be decimated.
        mask = brushMask(kGlobalBlendMask).mask();
        return QString();
    }
    if (!shaders.contains(type))
        return QString(); // unknown type: no mask
    GLProg* prog = program(shaders.value(type));
    if (!prog)
        return QStringLiteral("mask program failed: ") + shaders.value(type);
    prog->setTexture2D(QStringLiteral("inputTexture0"), base.texture(), 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
    const QSize size = base.size();
    switch (type) {
    case Spot: {
        const double diagonal = std::hypot(size.width(), size.height());
        setUniform(*prog, "imageSize", QPointF(size.width(), size.height()));
        setUniform(*prog, "center", paramValue<QPointF>(QStringLiteral("selPosition")));
        // Half the diagonal times selSize: 4000 by 3000 pixels have a diagonal of 5000, so a
        // selSize of 0.2 gives a radius of 500. Using the size of base keeps the spot in
        // proportion at any decimation.
        setUniform(*prog, "radius", float(0.5 * diagonal * paramValue<float>(QStringLiteral("selSize"))));
        setUniform(*prog, "stretch", QPointF(paramValue<float>(QStringLiteral("selXScale")),
                                             paramValue<float>(QStringLiteral("selYScale"))));
        // selRotate counts quarter turns: 0.5 becomes a quarter of pi in radians, or 45 degrees.
        setUniform(*prog, "angle", float(M_PI / 2 * paramValue<float>(QStringLiteral("selRotate"))));
        setUniform(*prog, "transition", std::clamp(paramValue<float>(QStringLiteral("selTransition")), 0.f, 1.f));
        setUniform(*prog, "colorAware", std::clamp(paramValue<float>(QStringLiteral("selColorAware")), 0.f, 1.f));
        // Sends the opposite of selInvert, so false becomes 1. The colour and luminosity cases
        // pass their flags unchanged.
        prog->program()->setUniformValue("invertMask", GLint(!paramValue<bool>(QStringLiteral("selInvert"))));
        break;
    }
    case Colour:
        setUniform(*prog, "hueValue", paramValue<float>(QStringLiteral("selValueCOLOR")));
        setUniform(*prog, "hueRange", paramValue<float>(QStringLiteral("selRangeCOLOR")));
        prog->program()->setUniformValue("invertMask", GLint(paramValue<bool>(QStringLiteral("selInvertColor"))));
        break;
    // Luminosity is the one type left here, as the shaders map has already turned away unknown
    // values.
    default:
        setUniform(*prog, "lumValue", paramValue<float>(QStringLiteral("selValueLUM")));
        setUniform(*prog, "lumRange", paramValue<float>(QStringLiteral("selRangeLUM")));
        prog->program()->setUniformValue("invertMask", GLint(paramValue<bool>(QStringLiteral("selInvertLUM"))));
        break;
    }
    setUniform(*prog, "maskMin", 0.f); // the program is shared with the layer selections
    mask = TSFbo(size, GL_R16F);
    prog->drawFullFbo(mask);
    return QString();
}

QString TEffectMaskWorker::applyMask(const TSFbo& base, const TSFbo& mask, TSFbo& dst)
{
    LayerCompositor compositor; // programs come from the process-wide cache
    return compositor.limit(base, dst, mask, dst);
}

// A by-product of previews: if its program is unusable, program() logs that and the request
// carries on without a thumbnail.
void TEffectMaskWorker::drawMaskThumbnail(const TSFbo& mask)
{
    if (procMode() != kPreviewMode || maskPreviewerUid() == 0)
        return;
    GLProg* prog = program(QStringLiteral("maskthumbnail.frag"));
    if (!prog)
        return;
    const QSize box = maskThumbnailSize().isEmpty() ? mask.size() : maskThumbnailSize();
    // Fits the mask into the box: 3000 by 2000 in 150 by 150 becomes 150 by 100. A very flat mask,
    // such as 4000 by 10 in 100 by 100, would round to height 0, hence the minimum of one pixel.
    const QSize size = mask.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    TSFbo thumbnail(size, GL_RGBA8);
    prog->setTexture2D(QStringLiteral("inputTexture0"), mask.texture(), 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
    prog->drawFullFbo(thumbnail);
    thumbnail.setUid(TUid().uid());
    const int fullWidth = fullInput().size().width();
    // Relative to the full input, not to the mask: 150 pixels for an input 6000 wide give 0.025.
    thumbnail.setScale(fullWidth > 0 ? float(size.width()) / fullWidth : 1.f);
    TImpServerThread::drawToView(maskPreviewerUid(), thumbnail);
}

// An invalid program keeps its entry too, so later calls log its error again and return null
// without constructing it anew. The worker owns the program behind the returned pointer.
GLProg* TEffectMaskWorker::program(const QString& fragmentFile)
{
    auto it = m_programs.find(fragmentFile);
    if (it == m_programs.end())
        it = m_programs.emplace(fragmentFile, GLProg(kShaderFolder + fragmentFile, kShaderFolder + "default.vert")).first;
    if (!it->second.isValid()) {
        qWarning() << "TEffectMaskWorker::program() - ERROR:" << fragmentFile << it->second.errorLog();
        return nullptr;
    }
    return &it->second;
}

BrushCanvas& TEffectMaskWorker::brushMask(const QString& maskUid)
{
    BrushCanvas& canvas = m_brushMasks[maskUid];
    // Done at each access, so the canvas follows the current input before it is read or painted
    // on.
    canvas.fit(fullInput().size());
    return canvas;
}

// The effect's input must be set first, by a request or through useInput(), because the canvas
// takes its size from it. The dab is painted against the input at decimation 1, whatever the
// preview uses.
void TEffectMaskWorker::paintDab(const QString& maskUid, const BrushPoint& dab)
{
    BrushCanvas& canvas = brushMask(maskUid);
    if (canvas.mask().isEmpty()) {
        qWarning() << "TEffectMaskWorker::paintDab() - no input to paint on";
        return;
    }
    const TSFbo input = inputFbo(1);
    if (input.isEmpty())
        return;
    canvas.paint(dab, input, fullInput().mat());
}
