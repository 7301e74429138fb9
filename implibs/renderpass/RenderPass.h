#pragma once

#include "GpuPassExport.h"

#include <QMap>
#include <QOpenGLShaderProgram>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector>
#include <qopengl.h>

class QOpenGLFunctions_3_3_Core;
class TSFbo;

// One GPU pass: a shader program, its vertex data, named texture inputs and a
// map of named values; it draws into a TSFbo. Passes are made by a
// RenderPassFactory, initialised on the thread whose OpenGL 3.3 core context
// is current and used only there.
//
// Choices where the behaviour is open:
// - A shader that does not compile or a program that does not link writes
//   "vshader error: <path>" / "fshader error: <path>" (then the compiler log)
//   or the link log, and loadShader() returns false; nothing is thrown.
//   Factories hand out no pass whose initialize() failed.
// - initialize() without a current 3.3 core context writes a warning and
//   returns false.
// - The attribute "vPosition" is bound to location 0 before linking, so
//   "#version 150" shaders need no layout qualifier.
// - GL objects are deleted through gl, so a pass is destroyed while a context
//   of its share group is current; a pass never initialised owns none.
class GPUPASS_EXPORT RenderPass
{
public:
    RenderPass() = default;
    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;
    virtual ~RenderPass();

    // Takes the GL 3.3 core functions of the current context. Subclasses call
    // the base first, then loadShader() with their own two resource paths.
    virtual bool initialize();
    virtual bool preprocess(int);
    virtual bool preprocess(const QMap<QString, QVariant>&);
    virtual bool loadShader(const QString& vertexPath, const QString& fragmentPath);
    virtual bool render(const QSize& size, TSFbo& target) = 0;
    virtual bool draw(const QVector<QVector2D>& points);
    virtual bool setLastPoint(QVector2D point);
    virtual bool setVBO(const QSize& size);
    virtual bool setVBO(const QMap<QString, QVariant>& values);
    virtual bool updateVBO(const QMap<QString, QVariant>& values);

    // Binds one texture input: type "1D", "2D", "3D" or "2D_ARRAY" (exact
    // case); "1D"/"2D" also set filter and wrap, the others keep the
    // texture's parameters; any other type leaves the unit empty. The unit
    // stays active.
    bool setResource(const QString& samplerName, const QString& type, int textureId, int unit,
                     int filter, int wrap);
    void bind();
    void release();
    // Sets a uniform of the program, bound for the call.
    template <typename T>
    void setUniform(const char* name, const T& value)
    {
        program.bind();
        program.setUniformValue(name, value);
        program.release();
    }
    // setVBO with the target's size, then render into the whole target.
    bool renderInto(TSFbo& target);

    QOpenGLShaderProgram program;
    QOpenGLFunctions_3_3_Core* gl = nullptr;
    QMap<QString, QVariant> paramMap;
    GLuint vao = 0;
    GLuint vbo[5] = {0, 0, 0, 0, 0};
    int vertexCount = 0;
    bool vboReady = false;

private:
    bool compileShader(QOpenGLShader::ShaderType type, const QString& path, const char* errorText);
};
