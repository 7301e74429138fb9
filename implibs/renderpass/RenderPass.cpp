/*
 * Holds what passes share: the GL function table, one shader program, the vertex objects and
 * default hooks that do nothing and report success. initialize() must succeed first, because the
 * other GL code here calls through gl. loadShader() then builds the program, setResource()
 * attaches textures to it, and renderInto() prepares the vertices and draws.
 */
#include "RenderPass.h"

#include "TSFbo.h"
#include "TargetRounding.h"

#include <QDebug>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShader>

RenderPass::~RenderPass()
{
    // gl stays null if initialize() never succeeded, and then nothing was created through it.
    // Otherwise a context must be current here.
    if (gl) {
        if (vao != 0) {
            gl->glDeleteVertexArrays(1, &vao);
            vao = 0;
        }
        for (GLuint& buffer : vbo) {
            if (buffer != 0) {
                gl->glDeleteBuffers(1, &buffer);
                buffer = 0;
            }
        }
    }
    vertexCount = 0;
}

bool RenderPass::initialize()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    gl = context ? context->versionFunctions<QOpenGLFunctions_3_3_Core>() : nullptr;
    if (!gl) {
        qWarning() << "RenderPass::initialize() - no current OpenGL 3.3 core context";
        return false;
    }
    gl->initializeOpenGLFunctions();
    return true;
}

bool RenderPass::preprocess(int)
{
    return true;
}

bool RenderPass::preprocess(const QMap<QString, QVariant>&)
{
    return true;
}

bool RenderPass::compileShader(QOpenGLShader::ShaderType type, const QString& path, const char* errorText)
{
    // The shader belongs to the program until it is linked, then it goes.
    auto* shader = new QOpenGLShader(type, &program);
    QFile file(path);
    const QByteArray source = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A missing or empty file counts as a compile failure. Only fragment source goes through
    // withRounding().
    if (source.isEmpty()
        || !shader->compileSourceCode(type == QOpenGLShader::Fragment ? TargetRounding::withRounding(source) : source)) {
        qDebug().noquote() << QString("%1: ").arg(errorText) + path;
        qDebug().noquote() << shader->log();
        delete shader;
        return false;
    }
    program.addShader(shader);
    return true;
}

bool RenderPass::loadShader(const QString& vertexPath, const QString& fragmentPath)
{
    if (!compileShader(QOpenGLShader::Vertex, vertexPath, "vshader error"))
        return false;
    if (!compileShader(QOpenGLShader::Fragment, fragmentPath, "fshader error"))
        return false;
    // Attribute locations take effect at link time, so this has to come before link().
    program.bindAttributeLocation("vPosition", 0);
    const bool linked = program.link();
    if (!linked)
        qDebug().noquote() << "link error:" << program.log();
    // A linked program keeps working without its shader objects.
    const QList<QOpenGLShader*> shaders = program.shaders();
    // The list is a copy, so deleting shaders, which also removes them from the program, does not
    // disturb the loop.
    for (QOpenGLShader* shader : shaders)
        delete shader;
    return linked;
}

bool RenderPass::draw(const QVector<QVector2D>&)
{
    return true;
}

bool RenderPass::setLastPoint(QVector2D)
{
    return true;
}

bool RenderPass::setVBO(const QSize&)
{
    return true;
}

bool RenderPass::setVBO(const QMap<QString, QVariant>&)
{
    return true;
}

bool RenderPass::updateVBO(const QMap<QString, QVariant>&)
{
    return true;
}

bool RenderPass::setResource(const QString& samplerName, const QString& type, int textureId, int unit,
                             int filter, int wrap)
{
    gl->glActiveTexture(GL_TEXTURE0 + unit);
    // Clears every target of the unit, so no texture of another type stays bound from an earlier
    // pass. This also means a unit holds one resource at a time.
    for (GLenum target : {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_2D_ARRAY})
        gl->glBindTexture(target, 0);

    const GLuint id = GLuint(textureId);
    if (type == QLatin1String("1D")) {
        gl->glBindTexture(GL_TEXTURE_1D, id);
        // Filter and wrap are stored in the texture object, so they persist after this pass. The
        // 3D and 2D_ARRAY branches leave the texture's own settings alone.
        gl->glTexParameterf(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GLfloat(filter));
        gl->glTexParameterf(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GLfloat(filter));
        gl->glTexParameterf(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GLfloat(wrap));
    } else if (type == QLatin1String("2D")) {
        gl->glBindTexture(GL_TEXTURE_2D, id);
        gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLfloat(filter));
        gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLfloat(filter));
        gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLfloat(wrap));
        gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLfloat(wrap));
    } else if (type == QLatin1String("3D")) {
        gl->glBindTexture(GL_TEXTURE_3D, id);
    } else if (type == QLatin1String("2D_ARRAY")) {
        gl->glBindTexture(GL_TEXTURE_2D_ARRAY, id);
    }

    // The uniform needs the program bound, and afterwards no program is bound, so call this before
    // binding for a draw. The sampler gets the plain unit number: unit 1 means GL_TEXTURE1 above
    // and value 1 here.
    program.bind();
    program.setUniformValue(samplerName.toUtf8().constData(), GLint(unit));
    program.release();
    return true;
}

void RenderPass::bind()
{
    program.bind();
}

void RenderPass::release()
{
    program.release();
}

bool RenderPass::renderInto(TSFbo& target)
{
    // Comes before render() so that a pass can compare the new size with that of its previous
    // render. Its return value is not checked; the result is that of render() alone.
    setVBO(target.size());
    return render(target.size(), target);
}
