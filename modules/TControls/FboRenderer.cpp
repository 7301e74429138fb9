/*
 * Carries a view's texture to the screen in two steps: synchronize takes the id from the view, and
 * render draws it into the frame buffer once. Completion is reported through the shared hand-over,
 * after drawing or at once when no texture came.
 */
#include "FboRenderer.h"

#include "TGLImageView.h"
#include "TGLImageViewHandOver.h"

#include <QOpenGLFramebufferObject>

FboRenderer::FboRenderer() = default;

QOpenGLFramebufferObject* FboRenderer::createFramebufferObject(const QSize& size)
{
    QOpenGLFramebufferObjectFormat format;
    format.setInternalTextureFormat(GL_RGBA8);
    format.setMipmap(false);
    format.setSamples(0);
    format.setTextureTarget(GL_TEXTURE_2D);
    format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    m_lastSize = size;
    return new QOpenGLFramebufferObject(size, format);
}

void FboRenderer::synchronize(QQuickFramebufferObject* item)
{
    auto* view = static_cast<TGLImageView*>(item);
    m_handOver = view->m_handOver;
    if (m_lastSize != view->m_textureSize) {
        m_lastSize = view->m_textureSize;
        invalidateFramebufferObject();
    }
    if (view->m_textureId != 0) {
        m_pendingTexture = view->m_textureId;
        // Clearing the id makes the take happen once: without a new texture the next synchronize
        // goes to the else branch.
        view->m_textureId = 0;
        if (TGLImageView::m_bNeedUpdateLut) {
            TGLImageViewRender::setLutDirty();
            TGLImageView::m_bNeedUpdateLut = false;
        }
        update();
    } else {
        m_handOver->reportDone();
    }
}

void FboRenderer::render()
{
    if (m_pendingTexture != 0) {
        m_drawer.render(m_pendingTexture);
        m_pendingTexture = 0;
    }
    // Null until the first synchronize has run.
    if (m_handOver)
        m_handOver->reportDone();
}
