#include "GLightFlareGroupingWorker.h"

#include "DefaultBlendScope.h"
#include "GGroupOnRayWorker.h"
#include "GLImFilter.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "TGLDriverLock.h"
#include "TNode.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QVector4D>

namespace {

const float kMaxWorkingPixels = 1e7f;

} // namespace

GLightFlareGroupingWorker::GLightFlareGroupingWorker(unsigned a, unsigned b)
    : GLightFlareBaseNodeWorker(a, b)
    , m_param_sprite(initialize_m_param_sprite())
{
}

QVariantMap GLightFlareGroupingWorker::initialize_m_param_sprite()
{
    return {{QStringLiteral("imgWidth_sprite"), 1000.0},
            {QStringLiteral("imgHeight_sprite"), 1000.0},
            {QStringLiteral("centerX_sprite"), 100.0},
            {QStringLiteral("centerY_sprite"), 100.0},
            {QStringLiteral("scale_sprite"), 1.0},
            {QStringLiteral("aspectRatioGrouping"), 1.f},
            {QStringLiteral("orientationGrouping"), 0.f}};
}

int GLightFlareGroupingWorker::thisNodeType() const
{
    return qobject_cast<const GGroupOnRayWorker*>(this) ? 1 : 2;
}

QString GLightFlareGroupingWorker::doProc(TSFbo& inOut)
{
    if (inOut.isEmpty())
        return QStringLiteral("inOut is empty");
    DefaultBlendScope blend;
    const float spriteScale = paramValue<float>(QStringLiteral("spriteScale"));
    const QPointF center = paramValue<QPointF>(QStringLiteral("center"));
    const float aspect = cal_aspectCorrectMeaning_fromGUIMeaning(paramValue<float>(QStringLiteral("aspectRatioGrouping")));
    const float orientation = paramValue<float>(QStringLiteral("orientationGrouping"));

    // The factor applies to each side.
    const float c = float(inOut.width() * inOut.height()) / kMaxWorkingPixels;
    m_workingScale = c > 1.f ? 1.f / c : 1.f;
    if (m_workingScale < 1.f) {
        TSFbo smaller(int(float(inOut.width()) * m_workingScale), int(float(inOut.height()) * m_workingScale),
                      inOut.internalFormat());
        smaller.setScale(inOut.scale() * m_workingScale);
        inOut.scaleTo(smaller);
        inOut = smaller;
    }
    qDebug() << "GLightFlareGroupingWorker::doProc, inOut size: " << inOut.size();

    const float w = float(inOut.width());
    const float h = float(inOut.height());
    m_param_sprite.insert(QStringLiteral("scale_sprite"), spriteScale);
    m_param_sprite.insert(QStringLiteral("centerX_sprite"), float(center.x()) * w);
    m_param_sprite.insert(QStringLiteral("centerY_sprite"), float(center.y()) * h);
    m_param_sprite.insert(QStringLiteral("imgWidth_sprite"), w);
    m_param_sprite.insert(QStringLiteral("imgHeight_sprite"), h);
    m_param_sprite.insert(QStringLiteral("aspectRatioGrouping"), aspect);
    m_param_sprite.insert(QStringLiteral("orientationGrouping"), orientation);
    m_param_sprite.insert(QStringLiteral("thisNodeType"), thisNodeType());

    GLImFilter fill(LFEdition::nodes().shaderPath("glinitializetexture4chshader.frag"),
                    QStringLiteral(":/imagecore/glshaders/default.vert"));
    DefaultBlendScope::restore();
    fill.setUniformValue(QStringLiteral("initializationValueVec4"), QVector4D(0.f, 0.f, 0.f, 1.f));
    inOut = fill.render(inOut.size(), inOut.internalFormat(), inOut.scale());
    return QString();
}

QString GLightFlareGroupingWorker::postProc(const TSFbo& in, TSFbo& out)
{
    DefaultBlendScope blend;
    qDebug() << "GLightFlareGroupingWorker::postProc, in size: " << in.size();
    TSFbo full = in;
    if (m_workingScale != 1.f && !out.isEmpty()) {
        full = TSFbo(out.size(), out.internalFormat());
        full.setScale(out.scale());
        in.scaleTo(full);
    }
    qDebug() << "GLightFlareGroupingWorker::postProc, in_copy size after scaled back: " << full.size();

    const float opacity = paramValue<float>(QStringLiteral("opacity"));
    if (opacity < 0.005f || full.isEmpty() || out.isEmpty())
        return QString();
    const int blendMode = paramValue<int>(QStringLiteral("blendMode"));
    if (blendMode == TNode::LinearDodge)
        addLinearLight(full, out);
    else
        blendThroughSelection(full, out, blendMode, opacity);

    GLProg::funcs()->glFinish();
    TGLDriverLock::giveWay();
    return QString();
}

// The group's light (linear, times "brightness") added to the sRGB image
// below in linear light; the opacity counted only as the threshold.
void GLightFlareGroupingWorker::addLinearLight(const TSFbo& light, TSFbo& out)
{
    DefaultBlendScope::restore();
    GLImFilter add(LFEdition::nodes().shaderPath("linear_srgb_to_srgb.frag"),
                   QStringLiteral(":/imagecore/glshaders/default.vert"));
    add.setUniformValue(QStringLiteral("brightness0"), LightFlare::mapFloat(params(), QStringLiteral("brightness")));
    add.setUniformValue(QStringLiteral("brightness1"), 1.f);
    const TSFbo sum = add.filter(light, out);
    blendPlaced(sum, out, TNode::Normal, 1.f);
}
