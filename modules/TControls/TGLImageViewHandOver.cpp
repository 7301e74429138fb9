#include "TGLImageViewHandOver.h"

#include "TGLIVDrawTextureIF.h"

#include <QThread>

TGLImageViewHandOver::TGLImageViewHandOver(TGLImageView* view)
    : m_adapter(new TGLIVDrawTextureIF(view))
{
}

TGLImageViewHandOver::~TGLImageViewHandOver()
{
    // The last owner is the view (GUI thread) or its renderer (render thread,
    // done drawing: its draws end in glFinish).
    if (m_adapter->thread() == QThread::currentThread())
        delete m_adapter;
    else
        m_adapter->deleteLater();
}

void TGLImageViewHandOver::detach()
{
    m_adapter->detach();
}

void TGLImageViewHandOver::reportDone()
{
    if (m_adapter->m_drawPending)
        m_adapter->doneDrawing();
}
