/*
 * Draws full-image passes with a fragment shader whose uniforms and named textures are collected
 * beforehand. The setters merely store values by name; draw binds the textures, applies the
 * uniforms and fills the target. Stored values stay for later draws until they are overwritten.
 * render and filter create their target and switch blending off, while proc draws into the
 * caller's image under the current blend state.
 */
#include "GLImFilter.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>

namespace {

const int kFirstTextureUnit = 4; // units 0..3 carry the inputs

} // namespace

GLImFilter::GLImFilter(const QString& fragPath, const QString& vertPath)
    : GLProg(fragPath, vertPath)
{
}

GLImFilter::~GLImFilter() = default;

void GLImFilter::setUniformValue(const QString& name, float value)
{
    m_uniforms[name] = value;
}

void GLImFilter::setUniformValue(const QString& name, int value)
{
    // The stored type later picks the GL call, so a float uniform needs 1.f: a plain 1 would be
    // sent as an integer, which OpenGL rejects for a float.
    m_uniforms[name] = value;
}

void GLImFilter::setUniformValue(const QString& name, QPointF value)
{
    // Converted because applyUniforms has no case for QPointF and would treat one as a matrix.
    m_uniforms[name] = QVector2D(value);
}

void GLImFilter::setUniformValue(const QString& name, const QVector2D& value)
{
    m_uniforms[name] = value;
}

void GLImFilter::setUniformValue(const QString& name, const QVector4D& value)
{
    m_uniforms[name] = value;
}

void GLImFilter::setUniformValue(const QString& name, const QMatrix3x3& value)
{
    m_uniforms[name] = QVariant::fromValue(value);
}

void GLImFilter::setTexture(const QString& sampler, const TSFbo& texture, const QString& type, GLenum filter,
                            GLenum wrap)
{
    setTexture(sampler, texture.texture(), type, filter, wrap);
    // The call above may have refused the type; the check avoids creating an entry in that case.
    // Holding the image beside its id keeps the texture available until the draw.
    if (m_textures.count(sampler))
        m_textures[sampler].image = texture;
}

void GLImFilter::setTexture(const QString& sampler, GLuint texture, const QString& type, GLenum filter, GLenum wrap)
{
    if (type != QLatin1String("2D")) {
        qWarning() << "GLImFilter::setTexture() - unsupported texture type" << type << "for" << sampler;
        return;
    }
    // This replaces the whole entry, including an image held by an earlier call. With a bare id,
    // the caller must keep the texture alive until the draw.
    m_textures[sampler] = Texture{texture, TSFbo(), filter, wrap};
}

TSFbo GLImFilter::render(const QSize& size, GLenum internalFormat, float scale)
{
    TSFbo target(size, internalFormat, QOpenGLFramebufferObject::NoAttachment, scale);
    // There are no positional inputs here; the shader sees the textures given through setTexture.
    if (!target.isEmpty())
        draw({}, target, true);
    return target;
}

TSFbo GLImFilter::filter(const TSFbo& in0, const TSFbo& in1, const TSFbo& in2, const TSFbo& in3)
{
    if (in0.isEmpty())
        return TSFbo();
    // The first input sets size, format, scale and uid; the other three may be empty.
    TSFbo target(in0.size(), in0.internalFormat(), QOpenGLFramebufferObject::NoAttachment, in0.scale());
    if (target.isEmpty())
        return target;
    target.setUid(in0.uid());
    draw({&in0, &in1, &in2, &in3}, target, true);
    return target;
}

void GLImFilter::proc(const TSFbo& src, TSFbo& dst)
{
    // dst must already have a size and must not be src, since a pass cannot sample the image it
    // draws into.
    draw({&src}, dst, false);
}

void GLImFilter::proc(const TSFbo& src0, const TSFbo& src1, TSFbo& dst)
{
    draw({&src0, &src1}, dst, false);
}

void GLImFilter::draw(const std::vector<const TSFbo*>& inputs, TSFbo& target, bool blendingOff)
{
    QOpenGLFunctions_3_3_Core* f = funcs();
    if (!f || !isValid() || target.isEmpty()) {
        qWarning() << "GLImFilter - nothing drawn:" << fragPath() << (isValid() ? "" : errorLog());
        return;
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        // An empty input leaves its unit and sampler as they were.
        if (!inputs[i]->isEmpty())
            setTexture2D(QStringLiteral("inputTexture%1").arg(i), inputs[i]->texture(), int(i), GL_CLAMP_TO_EDGE,
                         GL_LINEAR);
    }
    int unit = kFirstTextureUnit;
    // Named textures take the units from 4 upwards. One stored as inputTexture0 overrides the
    // positional input of that name, because its sampler is set later.
    for (const auto& entry : m_textures)
        setTexture2D(entry.first, entry.second.id, unit++, entry.second.wrap, entry.second.filter);
    program()->bind();
    // Filters with the same shader paths share one program, so the uniforms must be applied again
    // for each draw.
    applyUniforms();
    const GLboolean blending = f->glIsEnabled(GL_BLEND);
    if (blendingOff)
        f->glDisable(GL_BLEND);
    drawFullFbo(target);
    if (blendingOff && blending)
        f->glEnable(GL_BLEND);
    // Returns to unit 0 so that later code binding a texture without choosing a unit does not hit
    // one of the filter's.
    f->glActiveTexture(GL_TEXTURE0);
}

void GLImFilter::applyUniforms()
{
    QOpenGLShaderProgram* p = program();
    for (const auto& entry : m_uniforms) {
        const QByteArray name = entry.first.toUtf8();
        const QVariant& value = entry.second;
        switch (value.userType()) {
        case QMetaType::Float:
            p->setUniformValue(name.constData(), value.toFloat());
            break;
        case QMetaType::Int:
            p->setUniformValue(name.constData(), value.toInt());
            break;
        case QMetaType::QVector2D:
            p->setUniformValue(name.constData(), value.value<QVector2D>());
            break;
        case QMetaType::QVector4D:
            p->setUniformValue(name.constData(), value.value<QVector4D>());
            break;
        // Matrices arrive here, as does any type without a case, so a setter for a new type needs
        // its own case above.
        default:
            p->setUniformValue(name.constData(), value.value<QMatrix3x3>());
            break;
        }
    }
}
