#include "TEffectMaskWorker.h"

#include "GLBlendMode.h"

#include <QPointF>

namespace {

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

} // namespace

TEffectMaskWorker::TEffectMaskWorker(const QString& name, unsigned a, unsigned b)
    : TEffectWorker(name, a, b)
{
}

TEffectMaskWorker::~TEffectMaskWorker() = default;

QStringList TEffectMaskWorker::baseParamKeys() const
{
    static const QStringList keys = {
#define TE_BASE_PARAM(Type, key, Setter, defaultValue) QStringLiteral(#key),
#include "TEffectBaseParams.def"
#undef TE_BASE_PARAM
    };
    return keys;
}

QString TEffectMaskWorker::postProc(const TSFbo& processed, TSFbo& dst)
{
    if (processed.isEmpty())
        return QString(); // nothing processed: the input shows
    if (dst.isEmpty()) {
        dst = processed;
        return QString();
    }
    // The effect always defines both; a bare snapshot means "fully applied".
    const float opacity = params().value(QStringLiteral("opacity"), 1.0).toFloat();
    const int blendMode = params().value(QStringLiteral("blendMode"), 0).toInt();
    if (opacity <= 0.f)
        return QString();

    TSFbo layer = processed;
    if (layer.size() != dst.size()) {
        TSFbo stretched(dst.size(), layer.internalFormat());
        TSFbo::blitFramebuffer(stretched, layer, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        layer = stretched;
    }
    layer.setScale(dst.scale());
    if (opacity >= 1.f && blendMode == GLBlendMode::Normal && !hasAlpha(layer.internalFormat())) {
        dst = layer; // an opaque layer over the input at full strength is the layer
        return QString();
    }
    if (!m_blend)
        m_blend = std::make_unique<GLBlendMode>();
    if (!m_blend->isValid())
        return QStringLiteral("blend program failed: ") + m_blend->errorLog();
    m_blend->proc(layer, QPointF(0, 0), 1.f, 0.f, blendMode, opacity, dst);
    return QString();
}
