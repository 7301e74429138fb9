#pragma once

#include "ImagecoreExport.h"
#include "ESTexture.h"
#include "TSFbo.h"

#include <QString>

// The process-wide result cache: one GPU image and one texture per key (a later
// set replaces). An image entry is handed out only for its own uid. Safe to use
// from any thread. A budget of 0.7 x 2 GiB of image memory bounds the images:
// past it, the least recently used image entries are dropped (a miss only costs
// recomputation).
class IMAGECORE_EXPORT GLCache
{
public:
    enum { FBOCache = 0 };

    // The stored image when its uid equals uid, else an empty image.
    static TSFbo get(const QString& key, uint uid);
    // Stores img under key (its uid is img.uid()); an empty img drops the entry.
    static void set(const QString& key, const TSFbo& img, int cacheMode = FBOCache);

    static ESTexture getTexture(const QString& key);
    // Stores the texture (its uid kept); an empty texture drops the entry.
    static void set(const QString& key, const ESTexture& texture);

    // Drops the image and the texture stored under key.
    static void release(const QString& key);
    // Drops every entry (shut-down).
    static void clear();
};
