#include "TGLImageViewHandOver.h"

#include "TDrawTextureBase.h"

TGLImageViewHandOver::TGLImageViewHandOver(TDrawTextureBase* adapter)
    : m_adapter(adapter)
{
}

void TGLImageViewHandOver::detach()
{
    QMutexLocker lock(&m_mutex);
    m_adapter = nullptr;
}

void TGLImageViewHandOver::reportDone()
{
    QMutexLocker lock(&m_mutex);
    if (m_adapter && m_adapter->m_drawPending)
        m_adapter->doneDrawing();
}
