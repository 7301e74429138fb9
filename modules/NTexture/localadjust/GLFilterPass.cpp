/*
 * Builds a shader program from two source files and draws it over the whole viewport as a strip of
 * four corners. initialize fetches the GL functions that the buffer, texture and draw methods call
 * through gl, so it must succeed before they are used. setVBO makes the vertex buffer that render
 * reads, and setResource ties a texture to a unit and a sampler uniform. The frame buffer binding
 * stays the caller's business throughout.
 */
#include "GLFilterPass.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShader>

GLFilterPass::~GLFilterPass()
{
    // gl is still null when initialize failed or was not called, and then no buffer exists.
    // Otherwise a context that holds the buffer must be current here.
    if (gl && m_vertexBuffer != 0)
        gl->glDeleteBuffers(1, &m_vertexBuffer);
}

bool GLFilterPass::initialize()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    gl = context ? context->versionFunctions<QOpenGLFunctions_3_3_Core>() : nullptr;
    if (!gl) {
        qDebug() << "GLFilterPass::initialize() - no current OpenGL 3.3 core context";
        return false;
    }
    gl->initializeOpenGLFunctions();
    return true;
}

bool GLFilterPass::compile(QOpenGLShader::ShaderType type, const QString& path, const char* errorText)
{
    // The program is the shader's QObject parent, so a vertex shader left over when the fragment
    // shader fails is deleted with the program.
    auto* shader = new QOpenGLShader(type, &program);
    if (!shader->compileSourceFile(path)) {
        qDebug().noquote() << errorText << path << shader->log();
        delete shader;
        return false;
    }
    program.addShader(shader);
    return true;
}

bool GLFilterPass::loadShader(const QString& vertexPath, const QString& fragmentPath)
{
    if (!compile(QOpenGLShader::Vertex, vertexPath, "vshader error")
        || !compile(QOpenGLShader::Fragment, fragmentPath, "fshader error"))
        return false;
    // Attribute locations take effect at link time, so this has to come before link; render feeds
    // the corners to index 0.
    program.bindAttributeLocation("vPosition", 0);
    const bool linked = program.link();
    if (!linked)
        qDebug().noquote() << "link error" << program.log();
    // The linked program keeps the code (deleting a shader does not unlink).
    const QList<QOpenGLShader*> shaders = program.shaders();
    for (QOpenGLShader* shader : shaders)
        delete shader;
    return linked;
}

bool GLFilterPass::setVBO(const QSize&)
{
    if (m_bufferReady)
        return true;
    if (m_vertexBuffer != 0)
        gl->glDeleteBuffers(1, &m_vertexBuffer);
    // In strip order the first three corners make the lower left triangle and the last three the
    // upper right one, together covering -1 to 1 on both axes.
    static const GLfloat corners[8] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
    m_vertexCount = 4;
    gl->glGenBuffers(1, &m_vertexBuffer);
    gl->glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    gl->glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_bufferReady = true;
    return true;
}

bool GLFilterPass::render(const QSize& size)
{
    gl->glViewport(0, 0, size.width(), size.height());
    program.bind();
    // The core profile needs a bound vertex array object to draw; this one lives for a single
    // draw.
    GLuint vao = 0;
    gl->glGenVertexArrays(1, &vao);
    gl->glBindVertexArray(vao);
    gl->glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Records the buffer bound to GL_ARRAY_BUFFER at this moment, so the bind above must come
    // first. Each corner is two tightly packed floats.
    gl->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl->glEnableVertexAttribArray(0);
    gl->glClearColor(0.f, 0.f, 0.f, 1.f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, m_vertexCount);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glDisableVertexAttribArray(0);
    gl->glBindVertexArray(0);
    gl->glDeleteVertexArrays(1, &vao);
    gl->glFlush();
    program.release();
    return true;
}

bool GLFilterPass::setResource(const QString& uniformName, const QString& type, int texture, int unit, int filter,
                               int wrap)
{
    return setResource(uniformName, type, texture, unit, filter, wrap, wrap, wrap);
}

bool GLFilterPass::setResource(const QString& uniformName, const QString& type, int texture, int unit, int filter,
                               int wrapS, int wrapT, int wrapR)
{
    gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    // Empties these targets of the unit, so a texture of another type from an earlier call does
    // not stay bound beside the new one.
    for (GLenum target : {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_2D_ARRAY})
        gl->glBindTexture(target, 0);

    // These parameters belong to the texture object, not to the unit or the pass, so they stay in
    // force after the draw.
    const auto sampling = [&](GLenum target, std::initializer_list<std::pair<GLenum, int>> wraps) {
        bool border = false;
        for (const auto& w : wraps) {
            gl->glTexParameteri(target, w.first, w.second);
            border = border || w.second == GL_CLAMP_TO_BORDER;
        }
        if (border) {
            const GLfloat transparent[4] = {0.f, 0.f, 0.f, 0.f};
            gl->glTexParameterfv(target, GL_TEXTURE_BORDER_COLOR, transparent);
        }
        gl->glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
        gl->glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    };
    const GLuint id = GLuint(texture);
    if (type == QLatin1String("1D")) {
        gl->glBindTexture(GL_TEXTURE_1D, id);
        gl->glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, filter);
        gl->glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, filter);
        gl->glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, wrapS);
    } else if (type == QLatin1String("2D")) {
        gl->glBindTexture(GL_TEXTURE_2D, id);
        sampling(GL_TEXTURE_2D, {{GL_TEXTURE_WRAP_S, wrapS}, {GL_TEXTURE_WRAP_T, wrapT}});
    } else if (type == QLatin1String("3D")) {
        gl->glBindTexture(GL_TEXTURE_3D, id);
        sampling(GL_TEXTURE_3D, {{GL_TEXTURE_WRAP_S, wrapS}, {GL_TEXTURE_WRAP_T, wrapT}, {GL_TEXTURE_WRAP_R, wrapR}});
    } else if (type == QLatin1String("2D_ARRAY")) {
        gl->glBindTexture(GL_TEXTURE_2D_ARRAY, id);
    }
    // setUniformValue acts on the bound program. None is bound afterwards, so a caller that sets
    // further uniforms has to bind again.
    program.bind();
    program.setUniformValue(uniformName.toUtf8().constData(), GLint(unit));
    program.release();
    return true;
}

bool GLFilterPass::bind()
{
    return program.bind();
}

bool GLFilterPass::release()
{
    program.release();
    return true;
}
