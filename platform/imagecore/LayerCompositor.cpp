/*
 * Blends a layer onto the image below it on the GPU and, when a selection is set, mixes the result
 * back with the untouched image through a mask. composite() drives the path: selectionMask()
 * renders the mask from the image below, the blend replaces that image, and limit() mixes old and
 * new. Errors come back as text; an empty string means success or nothing to do. Shader programs
 * are made on first use and kept in m_programs, and drawing needs a current OpenGL context.
 */
#include "LayerCompositor.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QPointF>
#include <QVector2D>
#include <cmath>

namespace {

const QString kShaderFolder = QStringLiteral(":/imagecore/glshaders/");

// A missing key gives an invalid variant whose conversion fails, so absent and unreadable values
// both end in the fallback.
float number(const QVariantMap& params, const char* key, float fallback)
{
    const QVariant value = params.value(QLatin1String(key));
    bool ok = false;
    const float read = value.toFloat(&ok);
    return ok ? read : fallback;
}

QPointF point(const QVariantMap& params, const char* key, QPointF fallback)
{
    const QVariant value = params.value(QLatin1String(key));
    return value.canConvert<QPointF>() ? value.toPointF() : fallback;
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

QString LayerCompositor::composite(const QVariantMap& params, const TSFbo& layer, TSFbo& below,
                                   const Options& options, TSFbo* mask)
{
    // Cleared ahead of the early returns, so a caller reusing its mask never sees the one from an
    // earlier call.
    if (mask)
        *mask = TSFbo();
    if (layer.isEmpty() || below.isEmpty())
        return QString();
    const float opacity = number(params, "opacity", 1.f);
    // An opacity equal to minOpacity is still drawn, except 0, which is skipped even when
    // minOpacity is 0.
    if (opacity <= 0.f || opacity < options.minOpacity)
        return QString();
    if (!m_blend)
        m_blend = std::make_unique<GLBlendMode>();
    if (!m_blend->isValid())
        return QStringLiteral("blend program failed: ") + m_blend->errorLog();

    const int selType = params.value(QStringLiteral("selType")).toInt();
    TSFbo selection;
    if (selType <= options.lastSelType) {
        // Made before the blend, so the layer's own pixels have no influence on where it applies.
        // An error here leaves below as it was.
        const QString error = selectionMask(selType, params, below, selection);
        if (!error.isEmpty())
            return error;
    }
    // Placed at its own pixel size: the layer counts at the scale of the image below.
    TSFbo placedLayer = layer;
    placedLayer.setScale(below.scale());
    // The image from before the blend, which limit() needs as its base.
    const TSFbo before = below;
    // "rotate" is in turns and handed on in degrees, so 0.25 becomes 90. "selRotate" further down
    // counts quarter turns instead.
    m_blend->proc(placedLayer, point(params, "translate", QPointF(0, 0)), number(params, "scale", 1.f),
                  360.f * number(params, "rotate", 0.f), params.value(QStringLiteral("blendMode")).toInt(), opacity,
                  below);
    if (mask)
        *mask = selection;
    // Without a mask the blend stands for the whole image. below may be both source and target
    // here because limit() assigns its target last.
    return selection.isEmpty() ? QString() : limit(before, below, selection, below);
}

QString LayerCompositor::selectionMask(int type, const QVariantMap& params, const TSFbo& image, TSFbo& mask)
{
    static const std::map<int, QString> shaders = {
        {ColourSelection, QStringLiteral("maskcolor.frag")},
        {LumSelection, QStringLiteral("masklum.frag")},
        {SpotSelection, QStringLiteral("maskspot.frag")},
        {GradientSelection, QStringLiteral("maskgradient.frag")},
    };
    mask = TSFbo();
    // A type without a shader, NoSelection included, is no error: the mask stays empty and
    // composite() leaves the blend unlimited.
    const auto shader = shaders.find(type);
    if (shader == shaders.end() || image.isEmpty())
        return QString();
    GLProg* prog = program(shader->second);
    if (!prog)
        return QStringLiteral("selection program failed: ") + shader->second;
    prog->setTexture2D(QStringLiteral("inputTexture0"), image.texture(), 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
    const QSize size = image.size();
    // Selection sizes are fractions of the diagonal, so they scale with the image. At 3000 x 4000
    // the diagonal is 5000, and the default 0.33 gives a spot radius of 825 or a gradient width of
    // 1650.
    const double diagonal = std::hypot(size.width(), size.height());
    const QPointF center = point(params, "selPosition", QPointF(0.5, 0.5));
    const float quarterTurns = number(params, "selRotate", 0.f);
    switch (type) {
    case ColourSelection:
        setUniform(*prog, "hueValue", number(params, "selValueCOLOR", 0.2f));
        setUniform(*prog, "hueRange", number(params, "selRangeCOLOR", 0.4f));
        break;
    case LumSelection:
        setUniform(*prog, "lumValue", number(params, "selValueLUM", 0.2f));
        setUniform(*prog, "lumRange", number(params, "selRangeLUM", 0.4f));
        break;
    case SpotSelection: {
        const float aspect = std::clamp(number(params, "selAspect", 0.f), -1.f, 1.f);
        setUniform(*prog, "imageSize", QPointF(size.width(), size.height()));
        setUniform(*prog, "center", center);
        setUniform(*prog, "radius", float(0.5 * diagonal * number(params, "selSize", 0.33f)));
        // The two factors multiply to 1: aspect 1 gives 2 and 0.5, aspect 0 gives 1 and 1, aspect
        // -1 gives 0.5 and 2.
        setUniform(*prog, "stretch", QPointF(std::exp2(aspect), std::exp2(-aspect)));
        setUniform(*prog, "angle", float(M_PI / 2 * quarterTurns));
        setUniform(*prog, "transition", std::clamp(number(params, "selTransition", 0.f), 0.f, 1.f));
        setUniform(*prog, "colorAware", std::clamp(number(params, "selColorAware", 0.f), 0.f, 1.f));
        break;
    }
    // Only GradientSelection gets here; types without a shader have returned above.
    default:
        setUniform(*prog, "imageSize", QPointF(size.width(), size.height()));
        setUniform(*prog, "center", center);
        setUniform(*prog, "width", float(diagonal * number(params, "selSize", 0.33f)));
        setUniform(*prog, "angle", float(M_PI / 2 * quarterTurns));
        break;
    }
    // The parameter has the opposite sense of the uniform: "selInvert" true, or absent, sends 0.
    prog->program()->setUniformValue("invertMask", GLint(!params.value(QStringLiteral("selInvert"), true).toBool()));
    setUniform(*prog, "maskMin", std::clamp(number(params, "selMin", 0.f), 0.f, 1.f));
    mask = TSFbo(size, GL_R16F);
    prog->drawFullFbo(mask);
    return QString();
}

QString LayerCompositor::limit(const TSFbo& base, const TSFbo& composite, const TSFbo& mask, TSFbo& dst)
{
    GLProg* prog = program(QStringLiteral("maskapply.frag"));
    if (!prog)
        return QStringLiteral("mask program failed: maskapply.frag");
    // The output takes its size from the base, but its format and scale from the composite.
    TSFbo limited(base.size(), composite.internalFormat(), QOpenGLFramebufferObject::NoAttachment, composite.scale());
    // Images of the output's size are read texel for texel, so that where the
    // mask is 0 the base comes out bit for bit.
    const GLenum compositeFilter = composite.size() == base.size() ? GL_NEAREST : GL_LINEAR;
    prog->setTexture2D(QStringLiteral("baseTexture"), base.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
    prog->setTexture2D(QStringLiteral("compositeTexture"), composite.texture(), 1, GL_CLAMP_TO_EDGE, compositeFilter);
    prog->setTexture2D(QStringLiteral("maskTexture"), mask.texture(), 2, GL_CLAMP_TO_EDGE, GL_LINEAR);
    prog->drawFullFbo(limited);
    if (QOpenGLFunctions_3_3_Core* f = GLProg::funcs())
        f->glActiveTexture(GL_TEXTURE0);
    // The new image carries on the identity of the composite it replaces. dst is written only
    // after the draw, as it may be the composite itself.
    limited.setUid(composite.uid());
    limited.setName(composite.name());
    dst = limited;
    return QString();
}

GLProg* LayerCompositor::program(const QString& fragmentFile)
{
    auto it = m_programs.find(fragmentFile);
    // A program that failed to build stays in the map too, so later calls log and return null
    // without constructing it again. Pointers handed out survive later insertions, since std::map
    // does not move its elements.
    if (it == m_programs.end())
        it = m_programs.emplace(fragmentFile, GLProg(kShaderFolder + fragmentFile, kShaderFolder + "default.vert")).first;
    if (!it->second.isValid()) {
        qWarning() << "LayerCompositor::program() - ERROR:" << fragmentFile << it->second.errorLog();
        return nullptr;
    }
    return &it->second;
}
