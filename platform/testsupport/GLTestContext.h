#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <memory>

namespace zvtest {

// Before the application object exists: OpenGL 3.3 core as the default
// surface format and shared contexts, as the program sets them.
void useCoreProfileByDefault();

// An OpenGL 3.3 core context made current on the calling thread for the
// lifetime of the object (Mesa llvmpipe under Xvfb in the test runs).
class GLTestContext
{
public:
    GLTestContext();
    ~GLTestContext();

    bool isValid() const;
    QOpenGLContext* context() const { return m_context.get(); }

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
};

} // namespace zvtest
