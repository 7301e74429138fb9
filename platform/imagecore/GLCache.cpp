/*
 * Keeps images and textures by key for the whole process, behind one mutex. Images carry a byte
 * count and a use stamp, and storing one evicts the least recently used others once the budget is
 * exceeded. Textures are neither counted nor evicted; they stay until replaced, released or
 * cleared.
 */
#include "GLCache.h"

#include "GLFormat.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// 0.7 of 2048 MiB is about 1433.6 MiB, or 1503238553 bytes.
constexpr qint64 kBudgetBytes = qint64(0.7 * 2048.0 * 1024 * 1024);

struct ImageEntry
{
    // bytes records what was charged to totalBytes, so that removal subtracts the same amount. Its
    // default of 0 makes a new or absent entry cost nothing.
    TSFbo image;
    qint64 bytes = 0;
    quint64 lastUse = 0;
};

// Entries are dropped outside the lock: a dropped image may delete GL objects.
struct Store
{
    QMutex mutex;
    QHash<QString, ImageEntry> images;
    QHash<QString, ESTexture> textures;
    qint64 totalBytes = 0;
    quint64 clock = 0;

    // Removes least recently used images other than keep until the budget holds.
    QVector<TSFbo> evict(const QString& keep)
    {
        // The caller must hold the mutex and let the returned images go after unlocking. Each
        // round scans the whole hash for the smallest lastUse.
        QVector<TSFbo> dropped;
        while (totalBytes > kBudgetBytes) {
            auto oldest = images.end();
            for (auto it = images.begin(); it != images.end(); ++it)
                if (it.key() != keep && (oldest == images.end() || it->lastUse < oldest->lastUse))
                    oldest = it;
            // Nothing but keep is left, so a single image larger than the budget stays cached.
            if (oldest == images.end())
                break;
            totalBytes -= oldest->bytes;
            dropped.append(oldest->image);
            images.erase(oldest);
        }
        return dropped;
    }
};

Store& store()
{
    static Store s;
    return s;
}

qint64 imageBytes(const TSFbo& image)
{
    // Widening the first factor keeps the product in 64 bits: 20000 x 10000 pixels at 16 bytes are
    // 3.2 billion bytes, too many for an int.
    return qint64(image.width()) * image.height() * Imagecore::detail::formatBytesPerPixel(image.internalFormat());
}

} // namespace

TSFbo GLCache::get(const QString& key, uint uid)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    auto it = s.images.find(key);
    // An entry with another uid counts as a miss; it stays in place and its use stamp is not
    // renewed.
    if (it == s.images.end() || it->image.uid() != uid)
        return TSFbo();
    it->lastUse = ++s.clock;
    return it->image;
}

void GLCache::set(const QString& key, const TSFbo& img, int cacheMode)
{
    Q_UNUSED(cacheMode)
    if (img.isEmpty()) {
        // This must happen before the lock is taken, as release locks the same non-recursive
        // mutex. It also drops a texture stored under the key.
        release(key);
        return;
    }
    // Declared outside the locked block so that the replaced and evicted images are destroyed
    // after the mutex is free.
    TSFbo previous;
    QVector<TSFbo> evicted;
    {
        Store& s = store();
        QMutexLocker lock(&s.mutex);
        ImageEntry& entry = s.images[key];
        previous = entry.image;
        s.totalBytes -= entry.bytes;
        entry.image = img;
        entry.bytes = imageBytes(img);
        entry.lastUse = ++s.clock;
        s.totalBytes += entry.bytes;
        evicted = s.evict(key);
    }
}

ESTexture GLCache::getTexture(const QString& key)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    return s.textures.value(key);
}

void GLCache::set(const QString& key, const ESTexture& texture)
{
    ESTexture previous;
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    // Taking the old texture out first means that an empty one simply removes the key.
    previous = s.textures.take(key);
    if (!texture.isEmpty())
        s.textures.insert(key, texture);
    lock.unlock();
}

void GLCache::release(const QString& key)
{
    ImageEntry image;
    ESTexture texture;
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    image = s.images.take(key);
    s.totalBytes -= image.bytes;
    texture = s.textures.take(key);
    lock.unlock();
}

void GLCache::clear()
{
    QHash<QString, ImageEntry> images;
    QHash<QString, ESTexture> textures;
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    // Swapping is quick under the lock; the old contents are destroyed when the local hashes go
    // out of scope.
    images.swap(s.images);
    textures.swap(s.textures);
    s.totalBytes = 0;
    lock.unlock();
}
