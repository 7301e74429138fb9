// NTXHelperClass::loadedTextureFromData: the texture loader of the texture layers.
#include "NTXHelperClass.h"

#include "ImageIOManager.h"
#include "Imagecore.h"
#include "MyGLFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The canonical path, empty when no file is there.
QString canonical(const QString& path)
{
    // QFileInfo gives an empty string for a path that does not exist, so callers test isEmpty()
    // instead of checking for the file separately.
    return QFileInfo(path).canonicalFilePath();
}

bool isGuid(const QString& name)
{
    // Static, so the pattern is compiled once and reused by later calls.
    static const QRegularExpression guid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return guid.match(name).hasMatch();
}

} // namespace

ESTexture NTXHelperClass::loadedTextureFromData(const TResource& resource, QString mode, QSize size) const
{
    if (resource.type() != QLatin1String("TextureEffectV1")) {
        if (resource.type() != QLatin1String("DSSMipmaps"))
            qWarning() << "ERROR: textureType is not supported" << resource.type();
        return ESTexture();
    }
    // Must stay ahead of the path building below, which puts the name into a file path unchanged.
    if (!isGuid(resource.name())) {
        qWarning() << "NTXHelperClass::loadedTextureFromData() - not a texture GUID:" << resource.name();
        return ESTexture();
    }
    const QString folder = Imagecore::zmrcFolder() + QLatin1Char('/') + resource.name();
    const QString full = canonical(folder + QStringLiteral(".tx"));
    const QString thumbnail = canonical(folder + QStringLiteral("_thumb.jpg"));

    // A 549 x 300 render takes the thumbnail, a 550 x 300 one the full texture. The missing-file
    // test comes last but still covers large renders, so the code below always has a path to load.
    if (mode == QLatin1String("PRESET") || std::max(size.width(), size.height()) < 550 || full.isEmpty())
        return mygl::file::load(thumbnail, QOpenGLTexture::Repeat);
    // Passed to satisfy the loader's parameters; neither is read after the call.
    QSize fullSize(-1, -1);
    int levels = 0;
    return ImageIOManager::loadTexture(full, size, fullSize, levels, true, true);
}
