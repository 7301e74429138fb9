#pragma once

#include "TTreeNodeLayerWorker.h"

#include <QString>
#include <QUrl>

class ESTexture;

// Draws the picture of "file" ("zmrc" or "file" URL), stretched, into a new
// RGBA8 image whose size follows the incoming image, "size" and "aspect".
// The picture is loaded once per worker and path and kept in the GL cache
// under this worker's own key until the worker dies; a path that does not
// load is remembered too, so it is not read again while it stays the same.
// An empty or unknown URL leaves the image as it came; a missing picture,
// a "zmrc" path that leads out of the resource folder, or an output below
// one pixel give an empty layer image.
class NTextureLayerWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    NTextureLayerWorker(const QString& name, unsigned a, unsigned b);
    ~NTextureLayerWorker() override;

    QString doProc(TSFbo& io) override;

    // The local path of a "zmrc" or "file" URL; empty for any other scheme.
    // A "zmrc" path that leaves userDataFolder() + "zmrc/" gives "" too.
    static QString resolvedPath(const QUrl& url);

private:
    ESTexture texture(const QUrl& url, const QString& path);

    const QString m_cacheKey;
    uint m_failedHash = 0;
    bool m_hasFailed = false;
};
