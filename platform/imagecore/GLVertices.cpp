/*
 * Keeps vertices of three floats each in a buffer with a vertex array, and draws them. setup ties
 * the object to the current context, draw refuses any other, and release hands the GL names to the
 * deletion queue, so it needs no current context. A registry also builds one full-viewport
 * rectangle per context on first use and drops it when that context is about to be destroyed.
 */
#include "GLVertices.h"

#include "GLProg.h"
#include "GLThreadQueue.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QOpenGLFunctions_3_3_Core>
#include <memory>

namespace {

// Four corners in strip order: corners 0, 1, 2 and then 1, 2, 3 form the two triangles that cover
// clip space from -1 to 1.
constexpr float kStdRect[] = {-1.f, -1.f, 0.f, 1.f, -1.f, 0.f, -1.f, 1.f, 0.f, 1.f, 1.f, 0.f};

// One standard rectangle per context (vertex arrays are not shared); an entry
// goes when its context is destroyed.
class StdRects
{
public:
    GLVertices& forContext(QOpenGLContext* context)
    {
        QMutexLocker lock(&m_mutex);
        // Indexing inserts a null entry for a new context, filled below. The shared pointer keeps
        // the rectangle at a fixed address when the hash grows, so the returned reference stays
        // valid until the entry is dropped.
        auto& entry = m_rects[context];
        if (!entry) {
            entry = std::make_shared<GLVertices>();
            entry->setup(kStdRect, 4, GL_TRIANGLE_STRIP);
            // The direct connection runs drop inside the signal, before the context is destroyed;
            // a queued call would come too late.
            QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, &m_guard,
                             [this, context]() { drop(context); }, Qt::DirectConnection);
        }
        return *entry;
    }

private:
    void drop(QOpenGLContext* context)
    {
        // Declared outside the locked block, so the rectangle's destructor and its GL deletion run
        // after the mutex is released.
        std::shared_ptr<GLVertices> entry;
        {
            QMutexLocker lock(&m_mutex);
            entry = m_rects.take(context);
        }
    }

    QObject m_guard; // ends the context connections with the registry
    QMutex m_mutex;
    QHash<QOpenGLContext*, std::shared_ptr<GLVertices>> m_rects;
};

StdRects& stdRects()
{
    static StdRects rects;
    return rects;
}

} // namespace

GLVertices::~GLVertices()
{
    release();
}

GLVertices& GLVertices::stdRect()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) {
        qWarning() << "GLVertices::stdRect() - no current OpenGL context";
        static GLVertices none;
        return none;
    }
    return stdRects().forContext(context);
}

void GLVertices::setup(const float* data, int vertexCount, int primitive)
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    if (!f) {
        qWarning() << "GLVertices::setup() - no current OpenGL 3.3 core context";
        return;
    }
    // Frees the objects of an earlier setup. Coming after the context check, it leaves them
    // untouched when setup fails.
    release();
    m_context = QOpenGLContext::currentContext();
    // The group is stored apart from the context because the buffer can outlive its context in
    // other members of the group.
    m_group = m_context->shareGroup();
    m_vertexCount = vertexCount;
    m_primitive = GLenum(primitive);

    // The caller's bindings are remembered and put back at the end.
    GLint prevVao = 0, prevBuffer = 0;
    f->glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &prevVao);
    f->glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &prevBuffer);
    f->glGenVertexArrays(1, &m_vao);
    f->glGenBuffers(1, &m_vbo);
    f->glBindVertexArray(m_vao);
    f->glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // Three floats per vertex: the standard rectangle takes 4 * 3 * 4 = 48 bytes.
    f->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(float) * 3 * size_t(vertexCount)), data, GL_STATIC_DRAW);
    // The vertex array records the buffer bound at this moment, so the buffer must be bound before
    // this call; the null pointer means offset 0.
    f->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    f->glEnableVertexAttribArray(0);
    f->glBindVertexArray(GLuint(prevVao));
    f->glBindBuffer(GL_ARRAY_BUFFER, GLuint(prevBuffer));
}

void GLVertices::draw()
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    if (!f || !m_vao)
        return;
    if (m_context != QOpenGLContext::currentContext()) {
        qWarning() << "GLVertices::draw() - vertices belong to another context";
        return;
    }
    GLint prevVao = 0;
    f->glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &prevVao);
    f->glBindVertexArray(m_vao);
    f->glDrawArrays(m_primitive, 0, m_vertexCount);
    f->glBindVertexArray(GLuint(prevVao));
}

void GLVertices::release()
{
    if (!m_vao && !m_vbo)
        return;
    // The deleters capture copies of the names, because they may run after this object is
    // destroyed. Zeroing the fields below makes a second release return at once.
    const GLuint vao = m_vao, vbo = m_vbo;
    Imagecore::detail::GLObjectOwner owner;
    owner.context = m_context;
    owner.group = m_group;
    Imagecore::detail::releaseGLObjects(
        owner, [vbo](QOpenGLFunctions_3_3_Core* f) { f->glDeleteBuffers(1, &vbo); },
        [vao](QOpenGLFunctions_3_3_Core* f) { f->glDeleteVertexArrays(1, &vao); });
    m_vao = m_vbo = 0;
    m_vertexCount = 0;
}
