/*
 * Reads a texture back into a matrix through the current context, which must exist and offer
 * OpenGL 3.3 core functions.
 */
#include "MyGLMat.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>

namespace mygl {
namespace mat {

ESTexture load(const cv::Mat&, QOpenGLTexture::WrapMode)
{
    return ESTexture();
}

cv::Mat dump(unsigned int textureId)
{
    auto* gl = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    gl->initializeOpenGLFunctions();
    gl->glBindTexture(GL_TEXTURE_2D, textureId);
    GLint width = 0;
    GLint height = 0;
    gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    qDebug() << "width:" << width << height;
    // A newly allocated matrix has no row gaps, and its 16-byte pixels suit every GL pack
    // alignment, so one call can fill it.
    cv::Mat out(height, width, CV_32FC4);
    gl->glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_FLOAT, out.data);
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    return out;
}

} // namespace mat
} // namespace mygl
