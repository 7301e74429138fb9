/*
 * Passes rendered images to views as textures, one slot for each key. Views register with
 * insertReq(), publish() copies an image into the slot and announces it, and a view takes a
 * reference with holdTexture() and returns it with releaseTexture(). Discarded textures gather in
 * m_bin, and collect() frees them on the provider's thread. m_mutex guards this shared state and
 * is released before signals are emitted.
 */
#include "TFboViewProvider.h"

#include "GLProg.h"
#include "TGLDriverLock.h"
#include "TUid.h"

#include <QDebug>
#include <QHash>
#include <QMetaObject>
#include <QOpenGLFunctions_3_3_Core>
#include <QThread>
#include <algorithm>

TFboViewProvider::TFboViewProvider(QObject* parent)
    : QObject(parent)
{
}

TFboViewProvider::~TFboViewProvider() = default;

uint TFboViewProvider::key(const QString& tag, int nodeUid, const QString& fboId)
{
    return TUid::hash(TUid::hash(qHash(tag), uint(nodeUid)), qHash(fboId));
}

void TFboViewProvider::insertReq(uint key, QSize desiredSize)
{
    QMutexLocker lock(&m_mutex);
    Slot& slot = m_slots[key];
    if (slot.requests == 0) {
        // A withdrawn key that is wanted again leaves the queue and keeps its last texture, which
        // emitTexture() can announce at once.
        m_withdrawn.erase(std::remove(m_withdrawn.begin(), m_withdrawn.end(), key), m_withdrawn.end());
        slot.desiredSize = desiredSize;
    } else if (!slot.desiredSize.isValid() || !desiredSize.isValid()) {
        // An invalid size means full size and stays so for later requests until the count has
        // dropped to 0.
        slot.desiredSize = QSize(); // one of the views wants the full size
    } else {
        // Covers both views: 200 by 100 and 100 by 300 become 200 by 300.
        slot.desiredSize = slot.desiredSize.expandedTo(desiredSize);
    }
    ++slot.requests;
}

// After its last request, a slot with a texture is kept for a possible return. When more than
// kMaxWithdrawn are waiting, the oldest go first; a slot without a texture is erased at once.
void TFboViewProvider::removeReq(uint key)
{
    bool freed = false;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_slots.find(key);
        if (it == m_slots.end() || it->second.requests == 0)
            return;
        Slot& slot = it->second;
        if (--slot.requests > 0)
            return;
        if (slot.current.isEmpty()) {
            m_slots.erase(it);
            return;
        }
        m_withdrawn.push_back(key);
        while (int(m_withdrawn.size()) > kMaxWithdrawn) {
            dropSlot(m_withdrawn.front());
            m_withdrawn.pop_front();
            freed = true;
        }
    }
    // Called after the block has released m_mutex, because emptyBin() locks it itself.
    if (freed)
        collectOnServer();
}

bool TFboViewProvider::hasRequest(uint key) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_slots.find(key);
    return it != m_slots.end() && it->second.requests > 0;
}

// Needs a current OpenGL context. The copy is made without holding m_mutex, so other threads can
// use the slots meanwhile, and the request is therefore checked again before the texture is
// stored.
void TFboViewProvider::publish(uint key, const TSFbo& image)
{
    if (image.isEmpty())
        return;
    QSize desiredSize;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_slots.find(key);
        if (it == m_slots.end() || it->second.requests == 0)
            return;
        desiredSize = it->second.desiredSize;
    }
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    if (!f) {
        qWarning() << "TFboViewProvider::publish() - ERROR: no current OpenGL context";
        return;
    }
    TSFbo texture = copyFor(desiredSize, image);
    if (texture.isEmpty())
        return;
    // Complete before a view's context samples it.
    f->glFinish();
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_slots.find(key);
        if (it == m_slots.end() || it->second.requests == 0)
            return; // withdrawn while the copy was made
        Slot& slot = it->second;
        bin(slot.current); // a view that shows it holds its own reference
        slot.current = texture;
    }
    collect();
    announce(key, texture);
}

// False means the texture is no longer current and nobody holds it, so the view must not use it. A
// texture already held can be taken again even after a newer one has replaced it in the slot.
bool TFboViewProvider::holdTexture(uint key, int textureId)
{
    QMutexLocker lock(&m_mutex);
    const GLuint name = GLuint(textureId);
    const auto held = m_held.find(name);
    if (held != m_held.end()) {
        ++held->second.holds;
        return true;
    }
    const auto it = m_slots.find(key);
    if (it == m_slots.end() || it->second.current.isEmpty() || it->second.current.texture() != name)
        return false;
    // The stored image keeps the texture alive, so its name stays unique as a key of m_held.
    m_held[name] = {it->second.current, key, 1};
    return true;
}

void TFboViewProvider::emitTexture(uint key)
{
    TSFbo texture;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_slots.find(key);
        if (it == m_slots.end())
            return;
        texture = it->second.current;
    }
    if (!texture.isEmpty())
        announce(key, texture);
}

void TFboViewProvider::releaseTexture(int textureId)
{
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_held.find(GLuint(textureId));
        if (it == m_held.end() || --it->second.holds > 0)
            return;
        // Copied before the erase below destroys the entry.
        const uint key = it->second.key;
        bin(it->second.image);
        m_held.erase(it);
        const auto slot = m_slots.find(key);
        if (slot != m_slots.end() && slot->second.requests == 0 && slot->second.current.texture() == GLuint(textureId)) {
            // The last view of a withdrawn key let go of it.
            dropSlot(key);
            m_withdrawn.erase(std::remove(m_withdrawn.begin(), m_withdrawn.end(), key), m_withdrawn.end());
        }
    }
    collectOnServer();
}

// Shrinks but does not enlarge: 4000 by 3000 for 1000 by 1000 becomes 1000 by 750, and the scale
// is multiplied by 0.25. A size that is invalid or has a zero side means full size. Even an
// unscaled image is cloned.
TSFbo TFboViewProvider::copyFor(const QSize& desiredSize, const TSFbo& image) const
{
    QSize size = image.size();
    if (desiredSize.width() > 0 && desiredSize.height() > 0
        && (size.width() > desiredSize.width() || size.height() > desiredSize.height()))
        size = size.scaled(desiredSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (size == image.size())
        return image.clone();
    const float factor = float(size.width()) / float(image.width());
    TSFbo texture(size, image.internalFormat(), QOpenGLFramebufferObject::NoAttachment, image.scale() * factor);
    if (texture.isEmpty())
        return texture;
    image.scaleTo(texture);
    texture.setUid(image.uid());
    texture.setName(image.name());
    return texture;
}

void TFboViewProvider::announce(uint key, const TSFbo& texture)
{
    emit textureReady(key, int(texture.texture()), texture.size(), texture.scale());
}

// Call with m_mutex held. The image is set aside rather than destroyed here, because the caller
// may be on a thread other than the provider's.
void TFboViewProvider::bin(TSFbo& image)
{
    if (!image.isEmpty())
        m_bin.push_back(std::move(image));
    image = TSFbo();
}

// Call with m_mutex held. The key stays in m_withdrawn, so the callers remove it there themselves.
void TFboViewProvider::dropSlot(uint key)
{
    const auto it = m_slots.find(key);
    if (it == m_slots.end())
        return;
    bin(it->second.current);
    m_slots.erase(it);
}

void TFboViewProvider::collect()
{
    // By now emptyBin() has released both locks, so a directly connected slot may call back into
    // the provider.
    if (emptyBin())
        emit texturesFreed();
}

// Locals are destroyed in reverse order: the mutex is unlocked, the textures are dropped, and then
// the driver lock section ends. Taking the driver lock first also avoids waiting for it with the
// mutex held.
bool TFboViewProvider::emptyBin()
{
    const TGLDriverLock::Section gl;
    std::vector<TSFbo> freed; // dropped after the mutex is released
    QMutexLocker lock(&m_mutex);
    freed.swap(m_bin);
    return !freed.empty();
}

void TFboViewProvider::collectOnServer()
{
    if (QThread::currentThread() == thread())
        collect();
    else
        QMetaObject::invokeMethod(this, &TFboViewProvider::collect, Qt::QueuedConnection);
}
