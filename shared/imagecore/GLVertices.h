#pragma once

#include "ImagecoreExport.h"

#include <QOpenGLContext>
#include <QPointer>
#include <qopengl.h>

// A vertex array of vec3 positions on attribute 0, drawn as one primitive.
// Vertex arrays belong to one context: stdRect() keeps one rectangle per
// context; a GLVertices is drawn in the context that set it up and deletes its
// objects there.
class IMAGECORE_EXPORT GLVertices
{
public:
    GLVertices() = default;
    ~GLVertices();
    GLVertices(const GLVertices&) = delete;
    GLVertices& operator=(const GLVertices&) = delete;

    // Four vertices as one GL_TRIANGLE_STRIP, vertex k at corner (-1,-1),
    // (1,-1), (-1,1), (1,1) (z = 0), for shaders reading attribute 0 or only
    // gl_VertexID. One per current context, made on first use.
    static GLVertices& stdRect();

    // vertexCount vec3 positions from data (3 floats each), drawn as primitive
    // (a GL primitive enum, e.g. 5 = GL_TRIANGLE_STRIP). Replaces earlier data.
    void setup(const float* data, int vertexCount, int primitive);
    void draw();

private:
    void release();

    GLuint m_vao = 0;
    GLuint m_vbo = 0;
    int m_vertexCount = 0;
    GLenum m_primitive = 0;
    QPointer<QOpenGLContext> m_context;
    QPointer<QOpenGLContextGroup> m_group;
};
