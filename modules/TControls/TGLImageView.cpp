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
    , m_handOver(std::make_shared<TGLImageViewHandOver>(this))
{
    setTextureFollowsItemSize(false);
    QTimer::singleShot(100, this, &TGLImageView::initialize);
}

TGLImageView::~TGLImageView()
{
    // The renderer may be drawing the texture it took this moment: the
    // adapter keeps it until the renderer goes too.
    m_handOver->detach();
}

uint TGLImageView::uid() const
{
    return m_handOver->adapter()->uid();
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
    m_handOver->reportDone();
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
