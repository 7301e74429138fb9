#pragma once

#include "TFboViewProvider.h"
#include "TGLDriverLock.h"
#include "TImpServerThread.h"

#include <QOpenGLFunctions_3_3_Core>
#include <mutex>
#include <set>

// The textures a frame-buffer view provider keeps, as the GL share group
// shows them: those it announced since this watch began that still exist.
// The provider frees its textures on the server thread just before it emits
// texturesFreed, so the names are checked there, before any later texture can
// take a freed name. Any thread may read the count.
class ProvidedTextures
{
public:
    explicit ProvidedTextures(TFboViewProvider* provider)
    {
        m_announced = QObject::connect(provider, &TFboViewProvider::textureReady, provider,
                                       [this](uint, int texture) { add(GLuint(texture)); }, Qt::DirectConnection);
        m_freed = QObject::connect(provider, &TFboViewProvider::texturesFreed, provider,
                                   [this] { forgetFreed(); }, Qt::DirectConnection);
    }
    ~ProvidedTextures()
    {
        QObject::disconnect(m_announced);
        QObject::disconnect(m_freed);
    }
    ProvidedTextures(const ProvidedTextures&) = delete;
    ProvidedTextures& operator=(const ProvidedTextures&) = delete;

    int count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_names.size());
    }

private:
    void add(GLuint texture)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_names.insert(texture);
    }

    // Server thread, its context current.
    void forgetFreed()
    {
        QOpenGLFunctions_3_3_Core* f = TImpServerThread::glFuncs();
        const TGLDriverLock::Section gl;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_names.begin(); it != m_names.end();)
            it = f->glIsTexture(*it) ? std::next(it) : m_names.erase(it);
    }

    QMetaObject::Connection m_announced;
    QMetaObject::Connection m_freed;
    mutable std::mutex m_mutex;
    std::set<GLuint> m_names;
};
