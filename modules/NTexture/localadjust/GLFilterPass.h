#pragma once

#include <QMap>
#include <QOpenGLShaderProgram>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector>

class QOpenGLFunctions_3_3_Core;

// One GLSL program drawn as a full-screen quad into whatever frame buffer the
// caller has bound. Every vertex shader of the family gives the fragment stage
// vUV = (vPosition + 1) / 2.
//
// Calling order: initialize (through the factory), then per draw: bind the
// target, setVBO, setResource per input, other uniforms through `program`,
// render with the target's size, release the target.
//
// Failures do not throw: a shader that does not compile or link is logged and
// loadShader (so initialize) returns false; the factory then makes no pass.
class GLFilterPass
{
public:
    GLFilterPass() = default;
    virtual ~GLFilterPass();

    GLFilterPass(const GLFilterPass&) = delete;
    GLFilterPass& operator=(const GLFilterPass&) = delete;

    // Takes the current context's 3.3 core functions; false without one.
    virtual bool initialize();
    virtual bool preprocess(int) { return true; }
    virtual bool preprocess(const QMap<QString, QVariant>&) { return true; }
    virtual bool loadShader(const QString& vertexPath, const QString& fragmentPath);
    // The quad into the bound target: viewport of size, cleared to opaque black.
    virtual bool render(const QSize& size);
    virtual bool draw(const QVector<QVector2D>&) { return true; }
    // Makes the quad's buffer once; the size is not used.
    virtual bool setVBO(const QSize& size);

    bool setResource(const QString& uniformName, const QString& type, int texture, int unit, int filter, int wrap);
    bool setResource(const QString& uniformName, const QString& type, int texture, int unit, int filter, int wrapS,
                     int wrapT, int wrapR);
    bool bind();
    bool release();

    QOpenGLShaderProgram program;

protected:
    QOpenGLFunctions_3_3_Core* gl = nullptr;
    GLuint m_vertexBuffer = 0;
    int m_vertexCount = 0;
    bool m_bufferReady = false;

private:
    bool compile(QOpenGLShader::ShaderType type, const QString& path, const char* errorText);
};

// Makes passes by name; the owner deletes the concrete factory.
class GLFilterPassFactory
{
public:
    // A new initialised pass owned by the caller, or null.
    virtual GLFilterPass* create(const QString& name) = 0;

protected:
    ~GLFilterPassFactory() = default;
};
