#pragma once

#include "GLProg.h"
#include "ImagecoreExport.h"
#include "TSFbo.h"

#include <QGenericMatrix>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector4D>
#include <map>
#include <vector>

// One full-rectangle pass of a fragment shader (the fragment path comes
// first; the vertex shader defaults to the core's default.vert, which gives
// vUV 0..1 across the target).
//
// Uniforms and textures set here hold for every following pass of this
// filter (they are applied at each draw, so programs shared with other
// filters never keep them). Inputs of filter / proc are bound as
// "inputTexture0" ... "inputTexture3" on units 0 to 3, sampled linearly with
// clamp to edge; textures of setTexture take the units from 4 on with their
// own filter and wrap.
//
// render and filter draw a new image with blending off; proc draws over the
// caller's target under the caller's blend state, without clearing.
// Image-server thread (or a thread with a current context) only.
class IMAGECORE_EXPORT GLImFilter : public GLProg
{
public:
    explicit GLImFilter(const QString& fragPath,
                        const QString& vertPath = QStringLiteral(":/imagecore/glshaders/default.vert"));
    ~GLImFilter() override;

    void setUniformValue(const QString& name, float value);
    void setUniformValue(const QString& name, int value);
    void setUniformValue(const QString& name, QPointF value);
    void setUniformValue(const QString& name, const QVector2D& value);
    void setUniformValue(const QString& name, const QVector4D& value);
    void setUniformValue(const QString& name, const QMatrix3x3& value);

    // type "2D" only (others are logged and ignored). The image is kept alive
    // for the passes that use it.
    void setTexture(const QString& sampler, const TSFbo& texture, const QString& type = QStringLiteral("2D"),
                    GLenum filter = GL_LINEAR, GLenum wrap = GL_CLAMP_TO_EDGE);
    void setTexture(const QString& sampler, GLuint texture, const QString& type = QStringLiteral("2D"),
                    GLenum filter = GL_LINEAR, GLenum wrap = GL_CLAMP_TO_EDGE);

    // A new image of that size, format and scale drawn in one pass (no inputs).
    TSFbo render(const QSize& size, GLenum internalFormat, float scale = 1.f);
    // A new image of in0's size, format, scale and uid; empty inputs are not
    // bound. Empty in0: an empty image.
    TSFbo filter(const TSFbo& in0, const TSFbo& in1 = TSFbo(), const TSFbo& in2 = TSFbo(),
                 const TSFbo& in3 = TSFbo());
    // Draws over dst (its whole area) with src as "inputTexture0".
    void proc(const TSFbo& src, TSFbo& dst);
    void proc(const TSFbo& src0, const TSFbo& src1, TSFbo& dst);

private:
    struct Texture
    {
        GLuint id = 0;
        TSFbo image; // keeps the texture of a TSFbo alive
        GLenum filter = GL_LINEAR;
        GLenum wrap = GL_CLAMP_TO_EDGE;
    };

    // Binds inputs, textures and uniforms, then draws into target.
    void draw(const std::vector<const TSFbo*>& inputs, TSFbo& target, bool blendingOff);
    void applyUniforms();

    std::map<QString, QVariant> m_uniforms;
    std::map<QString, Texture> m_textures;
};
