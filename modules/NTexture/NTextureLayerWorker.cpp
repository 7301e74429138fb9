#include "NTextureLayerWorker.h"

#include "ESTexture.h"
#include "GLCache.h"
#include "GLProg.h"
#include "Imagecore.h"
#include "TUid.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <cmath>

namespace {

// x rounded to the nearest integer, halves up.
float roundHalfUp(float x)
{
    return std::floor(x + 0.5f);
}

// One warning per path for the process (workers live on the server thread).
void warnUnreadable(const QString& path)
{
    static QSet<QString> warned;
    if (!warned.contains(path)) {
        warned.insert(path);
        qWarning() << "NTextureLayerWorker::doProc() - Warning - cannot load image:" << path;
    }
}

} // namespace

NTextureLayerWorker::NTextureLayerWorker(const QString& name, unsigned a, unsigned b)
    : TTreeNodeLayerWorker(name, a, b)
    , m_cacheKey(QStringLiteral("%1").arg(quint64(reinterpret_cast<quintptr>(this))))
{
}

NTextureLayerWorker::~NTextureLayerWorker()
{
    GLCache::release(m_cacheKey);
}

QString NTextureLayerWorker::resolvedPath(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("file"))
        return url.toLocalFile();
    if (scheme != QLatin1String("zmrc"))
        return QString();
    // Presets come from other users: a path that climbs out of the resource
    // folder counts as a missing file.
    const QString root = Imagecore::userDataFolder() + QStringLiteral("zmrc/");
    const QString path = root + url.path(QUrl::FullyDecoded);
    if (!QDir::cleanPath(path).startsWith(QDir::cleanPath(root) + QLatin1Char('/')))
        return QString();
    return path;
}

ESTexture NTextureLayerWorker::texture(const QUrl& url, const QString& path)
{
    const uint hash = qHash(path, 0);
    ESTexture cached = GLCache::getTexture(m_cacheKey);
    if (cached.uid() == hash && !cached.isEmpty())
        return cached;
    if (m_hasFailed && m_failedHash == hash)
        return ESTexture();
    ESTexture loaded = path.isEmpty() ? ESTexture() : ESTexture(path, true, GL_REPEAT);
    loaded.setUid(hash);
    GLCache::set(m_cacheKey, loaded);
    m_hasFailed = loaded.isEmpty();
    m_failedHash = hash;
    qDebug() << "texture loaded" << url.scheme() << path << m_cacheKey << hash << loaded.size();
    if (loaded.isEmpty())
        warnUnreadable(path);
    return loaded;
}

QString NTextureLayerWorker::doProc(TSFbo& io)
{
    const QUrl url = paramValue<QUrl>(QStringLiteral("file"));
    if (url.scheme() != QLatin1String("zmrc") && url.scheme() != QLatin1String("file"))
        return QString();
    const QString path = resolvedPath(url);
    const int w = io.width();
    const int h = io.height();
    const float scale = io.scale();
    const QString name = io.name();
    const ESTexture picture = texture(url, path);
    const float size = paramValue<float>(QStringLiteral("size"));
    const float aspect = paramValue<float>(QStringLiteral("aspect"));
    if (picture.isEmpty()) {
        io = TSFbo();
        return QString();
    }

    // The picture's proportions only choose the branch: the output has io's
    // proportions with the width stretched by aspect.
    float outW;
    float outH;
    if (float(w) / picture.width() > float(h) / picture.height()) {
        outH = roundHalfUp(size * h);
        outW = roundHalfUp(aspect * (float(w) * outH / h));
    } else {
        outW = roundHalfUp(size * w);
        outH = roundHalfUp((float(h) * outW / w) / aspect);
    }
    qDebug() << "w,h" << w << h << outW << outH;
    // A side below one pixel (size or aspect 0), or beyond what a texture
    // holds, gives no layer image.
    const float maxSide = float(glMaxTextureSize());
    if (!(outW >= 1.f && outH >= 1.f && outW <= maxSide && outH <= maxSide)) {
        io = TSFbo();
        return QString();
    }

    TSFbo out(int(outW), int(outH), GL_RGBA8);
    GLProg copy(QStringLiteral(":/imagecore/glshaders/copy.frag"), QStringLiteral(":/imagecore/glshaders/default.vert"));
    copy.setTexture2D(QStringLiteral("inputTexture0"), picture.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    copy.drawFullFbo(out);
    out.setScale(scale);
    out.setName(name);
    out.setUid(TUid::hash(qHash(path, 0), scale, size, aspect, 4.f, 5.f, 6.f, 7.f, 8.f));
    io = out;
    return QString();
}
