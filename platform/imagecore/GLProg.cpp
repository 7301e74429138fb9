/*
 * Loads, links and shares shader programs and offers the basic steps of drawing with them. The
 * constructor looks in a process-wide cache keyed by share group and shader paths, and on a miss
 * compiles and stores the program. A typical pass then sets textures and uniforms and ends with
 * drawFullFbo, which releases the program and the target. A failed build leaves a usable but
 * unlinked program, which isValid reports.
 */
#include "GLProg.h"

#include "GLVertices.h"
#include "TargetRounding.h"
#include "TGLDriverLock.h"
#include "TSFbo.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShader>
#include <QSet>

namespace {

struct ProgramKey
{
    // Program objects are valid within their share group, so the same shaders are built again for
    // another group.
    QOpenGLContextGroup* group;
    QString frag;
    QString vert;
    bool operator==(const ProgramKey& o) const { return group == o.group && frag == o.frag && vert == o.vert; }
};

uint qHash(const ProgramKey& key, uint seed = 0)
{
    // The vertex path gets a different seed; with the same one, equal paths would cancel out in
    // the XOR and swapped paths would collide.
    return ::qHash(key.frag, seed) ^ ::qHash(key.vert, seed * 31 + 7) ^ ::qHash(quintptr(key.group), seed);
}

// Linked programs per share group; a group's entries go with the group.
class ProgramCache
{
public:
    std::shared_ptr<QOpenGLShaderProgram> find(const ProgramKey& key)
    {
        QMutexLocker lock(&m_mutex);
        // Gives a null pointer when the key is absent.
        return m_programs.value(key);
    }

    void insert(const ProgramKey& key, const std::shared_ptr<QOpenGLShaderProgram>& program)
    {
        QMutexLocker lock(&m_mutex);
        // One connection per group is enough; without the set, each inserted program would add
        // another.
        if (!m_watched.contains(key.group)) {
            m_watched.insert(key.group);
            // The direct connection runs dropGroup during the group's destruction. A later group
            // at the same address therefore cannot find the old programs.
            QObject::connect(key.group, &QObject::destroyed, &m_guard,
                             [this, group = key.group]() { dropGroup(group); }, Qt::DirectConnection);
        }
        m_programs.insert(key, program);
    }

private:
    void dropGroup(QOpenGLContextGroup* group)
    {
        QMutexLocker lock(&m_mutex);
        // The group is already being destroyed, so its pointer is compared but not dereferenced.
        m_watched.remove(group);
        for (auto it = m_programs.begin(); it != m_programs.end();)
            it = it.key().group == group ? m_programs.erase(it) : std::next(it);
    }

    QObject m_guard; // ends the group connections with the cache
    QMutex m_mutex;
    QHash<ProgramKey, std::shared_ptr<QOpenGLShaderProgram>> m_programs;
    QSet<QOpenGLContextGroup*> m_watched;
};

ProgramCache& programCache()
{
    static ProgramCache cache;
    return cache;
}

// Compiles one stage into program; on failure returns the logged error text.
QString addShader(QOpenGLShaderProgram& program, QOpenGLShader::ShaderType type, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read shader file %1: %2").arg(path, file.errorString());
    // The program is the parent, so the shader is deleted with it, also when compiling fails.
    auto* shader = new QOpenGLShader(type, &program);
    const QByteArray source = file.readAll();
    // Fragment sources go through withRounding, which drawFullFbo relies on when it calls
    // setTarget; vertex sources are compiled as they are.
    if (!shader->compileSourceCode(type == QOpenGLShader::Fragment ? TargetRounding::withRounding(source)
                                                                    : source))
        return QStringLiteral("shader compile error in %1:\n%2").arg(path, shader->log());
    program.addShader(shader);
    return QString();
}

} // namespace

GLProg::GLProg(const QString& fragPath, const QString& vertPath)
    : m_fragPath(fragPath), m_vertPath(vertPath)
{
    // The context current here decides the share group, so the object must later be used in a
    // context of that group.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) {
        m_errorLog = QStringLiteral("no current OpenGL context");
        m_program = std::make_shared<QOpenGLShaderProgram>();
        qWarning() << "GLProg::GLProg() -" << m_errorLog << fragPath << vertPath;
        return;
    }
    const ProgramKey key{context->shareGroup(), fragPath, vertPath};
    // Two threads may both miss and build the same program. The later insert replaces the earlier
    // one, and both objects stay valid because each holds its own shared pointer.
    m_program = programCache().find(key);
    if (m_program)
        return;

    auto program = std::make_shared<QOpenGLShaderProgram>();
    m_errorLog = addShader(*program, QOpenGLShader::Vertex, vertPath);
    // A step runs if the previous ones succeeded, so the log keeps the first error.
    if (m_errorLog.isEmpty())
        m_errorLog = addShader(*program, QOpenGLShader::Fragment, fragPath);
    if (m_errorLog.isEmpty() && !program->link())
        m_errorLog = QStringLiteral("link error for %1 and %2:\n%3").arg(fragPath, vertPath, program->log());
    // Failures are not cached: the next object with these paths tries again and logs again.
    if (!m_errorLog.isEmpty()) {
        qWarning().noquote() << "GLProg::GLProg() -" << m_errorLog;
        // An empty, unlinked program: binding fails, uniform calls do nothing.
        m_program = std::make_shared<QOpenGLShaderProgram>();
        return;
    }
    programCache().insert(key, program);
    m_program = program;
}

GLProg::~GLProg() = default;

bool GLProg::isValid() const
{
    return m_program && m_errorLog.isEmpty() && m_program->isLinked();
}

void GLProg::setTexture2D(const QString& sampler, GLuint texture, int unit, GLenum wrap, GLenum filter)
{
    QOpenGLFunctions_3_3_Core* f = funcs();
    if (!f || !isValid())
        return;
    f->glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    f->glBindTexture(GL_TEXTURE_2D, texture);
    // Wrap and filter belong to the texture object, not to the unit. A texture bound to two units
    // in one draw therefore uses the settings of the last call.
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(filter));
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(filter));
    // Setting a uniform needs a bound program; it stays bound afterwards, and callers make use of
    // that.
    m_program->bind();
    m_program->setUniformValue(sampler.toUtf8().constData(), unit);
}

void GLProg::drawFullFbo(TSFbo& target)
{
    if (!isValid()) {
        qWarning() << "GLProg::drawFullFbo() - invalid program" << m_fragPath << m_vertPath;
        return;
    }
    if (target.isEmpty()) {
        qWarning() << "GLProg::drawFullFbo() - empty target";
        return;
    }
    target.bindViewport();
    m_program->bind();
    // Must follow bind, and depends on the format of this particular target.
    TargetRounding::setTarget(*m_program, target.internalFormat());
    GLVertices::stdRect().draw();
    // Programs are shared: a draw of another kind finds the step off.
    TargetRounding::setTarget(*m_program, 0);
    m_program->release();
    target.release();
}

QOpenGLFunctions_3_3_Core* GLProg::funcs()
{
    // Looked up on each call because the current context belongs to the calling thread. The result
    // is null without a context or when it cannot provide the 3.3 core functions, so callers check
    // it.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? context->versionFunctions<QOpenGLFunctions_3_3_Core>() : nullptr;
}

void GLProg::yield()
{
    // Submits the queued commands before giving way, so that the GPU can work on them in the
    // meantime.
    if (QOpenGLFunctions_3_3_Core* f = funcs())
        f->glFlush();
    TGLDriverLock::giveWay();
}

void GLProg::enableGlBlending(GLenum equation, GLenum srcFactor, GLenum dstFactor)
{
    if (QOpenGLFunctions_3_3_Core* f = funcs()) {
        // This state outlasts the call and affects later draws in the context until
        // disableGlBlending. GLImFilter's proc draws with it, whereas its render and filter
        // suspend it.
        f->glEnable(GL_BLEND);
        f->glBlendEquation(equation);
        f->glBlendFunc(srcFactor, dstFactor);
    }
}

void GLProg::disableGlBlending()
{
    // The equation and factors keep their values; just the switch is turned off.
    if (QOpenGLFunctions_3_3_Core* f = funcs())
        f->glDisable(GL_BLEND);
}
