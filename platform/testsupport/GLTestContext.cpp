/*
 * Sets up OpenGL 3.3 core for tests, as the process default and as a context of its own on an
 * offscreen surface. Construction reports no failure, so a test asks isValid() before it draws.
 */
#include "GLTestContext.h"

#include <QCoreApplication>
#include <QSurfaceFormat>

namespace zvtest {

namespace {
QSurfaceFormat coreProfile33()
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    return format;
}
} // namespace

void useCoreProfileByDefault()
{
    QSurfaceFormat::setDefaultFormat(coreProfile33());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

GLTestContext::GLTestContext()
    : m_surface(std::make_unique<QOffscreenSurface>())
    , m_context(std::make_unique<QOpenGLContext>())
{
    const QSurfaceFormat format = coreProfile33();
    m_surface->setFormat(format);
    m_surface->create();
    m_context->setFormat(format);
    // Null unless the application was made with shared contexts on; the context then shares with
    // none.
    m_context->setShareContext(QOpenGLContext::globalShareContext());
    if (m_context->create())
        m_context->makeCurrent(m_surface.get());
}

GLTestContext::~GLTestContext()
{
    // Let go while the surface still exists: members are destroyed after this body, context first.
    if (m_context->isValid())
        m_context->doneCurrent();
}

bool GLTestContext::isValid() const
{
    const QSurfaceFormat f = m_context->format();
    // A driver may give a newer version than asked: 4.5 core passes, 3.2 does not.
    return m_context->isValid() && QOpenGLContext::currentContext() == m_context.get()
        && f.profile() == QSurfaceFormat::CoreProfile
        && (f.majorVersion() > 3 || (f.majorVersion() == 3 && f.minorVersion() >= 3));
}

} // namespace zvtest
