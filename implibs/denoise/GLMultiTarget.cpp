/*
 * Attaches the given images to one frame buffer, the i-th at colour attachment i, and keeps that
 * frame buffer for the object's life, so a draw only has to bind it. The constructor and draw()
 * both note the bound draw frame buffer first and bind it again at the end.
 */
#include "GLMultiTarget.h"

#include "GLProg.h"
#include "GLVertices.h"

#include <QOpenGLFunctions_3_3_Core>

GLMultiTarget::GLMultiTarget(const std::vector<TSFbo>& images)
    : m_images(images)
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    GLint previous = 0;
    f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    f->glGenFramebuffers(1, &m_fbo);
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_fbo);
    std::vector<GLenum> buffers;
    for (size_t i = 0; i < m_images.size(); ++i) {
        buffers.push_back(GLenum(GL_COLOR_ATTACHMENT0 + i));
        f->glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, buffers.back(), GL_TEXTURE_2D, m_images[i].texture(), 0);
    }
    // The list of draw buffers is state of the bound frame buffer object, so setting it once here
    // holds for each later draw().
    f->glDrawBuffers(GLsizei(buffers.size()), buffers.data());
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(previous));
}

GLMultiTarget::~GLMultiTarget()
{
    // Without GL functions the delete is skipped.
    if (QOpenGLFunctions_3_3_Core* f = GLProg::funcs())
        f->glDeleteFramebuffers(1, &m_fbo);
}

void GLMultiTarget::draw(GLProg& program)
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    GLint previous = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    f->glGetIntegerv(GL_VIEWPORT, viewport);
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_fbo);
    // The first image sets the viewport for the whole set, so the list must hold at least one
    // image.
    f->glViewport(0, 0, m_images.front().width(), m_images.front().height());
    program.program()->bind();
    GLVertices::stdRect().draw();
    program.program()->release();
    f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(previous));
    f->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}
