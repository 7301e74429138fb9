#include "TGLImageView.h"

#include "FboRenderer.h"
#include "TGLIVDrawTextureIF.h"
#include "TGLImageViewHandOver.h"

#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

bool TGLImageView::m_bNeedUpdateLut = true;

TGLImageView::TGLImageView(QQuickItem* parent)
    : QQuickFramebufferObject(parent)
    , m_adapter(new TGLIVDrawTextureIF(this))
    , m_handOver(std::make_shared<TGLImageViewHandOver>(m_adapter))
{
    setTextureFollowsItemSize(false);
    QTimer::singleShot(100, this, &TGLImageView::initialize);
}

TGLImageView::~TGLImageView()
{
    // The renderer may be rendering this moment; it must not report to the
    // adapter deleted with the view.
    m_handOver->detach();
    // The server must not wait for a view that is gone.
    if (m_adapter->m_drawPending)
        m_adapter->doneDrawing();
}

uint TGLImageView::uid() const
{
    return m_adapter->uid();
}

QQuickFramebufferObject::Renderer* TGLImageView::createRenderer() const
{
    return new FboRenderer();
}

void TGLImageView::drawTexture(uint textureId, QSize textureSize, float scale)
{
    m_textureId = textureId;
    m_textureSize = textureSize;
    setImplicitSize(textureSize.width(), textureSize.height());
    setSize(QSizeF(textureSize));
    if (!qFuzzyCompare(scale, m_imageScale)) {
        m_imageScale = scale;
        emit imageScaleChanged(scale);
    }
    update();
}

void TGLImageView::clear()
{
    drawTexture(0, QSize(0, 0), m_imageScale);
    // Let go of what the server handed over: an empty item may have no
    // renderer that would report it (the server keeps the texture alive one
    // round past done, should a render pass still sample it).
    if (m_adapter->m_drawPending)
        m_adapter->doneDrawing();
}

void TGLImageView::setLutTextureDirty()
{
    m_bNeedUpdateLut = true;
}

void TGLImageView::initialize()
{
    if (window())
        connect(window(), &QQuickWindow::screenChanged, this, &TGLImageView::screenChange, Qt::QueuedConnection);
}

void TGLImageView::screenChange(QScreen*)
{
    m_bNeedUpdateLut = true;
    clear();
}
