#pragma once

#include "TResource.h"
#include "TSMat.h"

#include <QObject>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// The QML singleton "TUtils": files, paths and URLs, image files, the preset
// text format, the message log, the core's image values and class registry and
// a machine identifier. Every member works on its arguments alone; all calls
// come from QML on the GUI thread.
//
// Paths from URLs: a "file" URL gives its local file (QUrl::toLocalFile, so
// "%", "#" and spaces in names survive); a URL without a scheme is used as the
// path text it was made from (only a "%" followed by two hexadecimal digits
// was already read as an escape by the URL parser). "zmrc:/" URLs name files
// directly inside the core's resource folder.
class TUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString systemUid READ systemUid CONSTANT)

public:
    explicit TUtils(QObject* parent = nullptr);

    Q_INVOKABLE void debug(const QString& arg);
    Q_INVOKABLE void warning(const QString& arg);
    Q_INVOKABLE void critical(const QString& arg);
    Q_INVOKABLE void fatal(const QString& arg);
    Q_INVOKABLE QVariantMap stringToPreset(const QString& preset);
    Q_INVOKABLE QString presetToString(const QVariantMap& params);
    Q_INVOKABLE QString cleanPath(const QString& pathName);
    Q_INVOKABLE bool fileExists(const QString& localFilePath);
    Q_INVOKABLE void fileCopy(const QString& fromLocalFilePath, const QString& toLocalFilePath);
    Q_INVOKABLE void fileDelete(const QString& localFilePath);
    Q_INVOKABLE QString jsonGuid();
    Q_INVOKABLE QString applicationDir();
    // SHA-256 of the text's local 8-bit bytes, read as UTF-16 text.
    Q_INVOKABLE QString encrypt(const QString& string);
    Q_INVOKABLE QStringList directoryList(const QString& string);
    Q_INVOKABLE QSize getImageSize(const QString& filename);
    // A "file" or "zmrc" URL; (-1, -1) for any other scheme.
    Q_INVOKABLE QSize getUrlImageSize(const QUrl& fileUrl);
    Q_INVOKABLE QString getFileLastModified(const QString& fileName);
    // Why the image file is not decoded: empty when the size its header
    // declares fits the pixel budget the photo reader applies, else in words
    // for the person who chose it ("the image is too large (60000 × 60000
    // pixels)"); a file whose reader tells no size before decoding is refused
    // too, and one whose picture reader stops ("its reader stopped while
    // reading "name.png"").
    Q_INVOKABLE QString imageSizeRefusal(const QString& filename);
    // Why a save to the file (a path or a "file:" URL) would be refused
    // before anything is written, as the save itself would say it; empty
    // when it may go ahead.
    Q_INVOKABLE QString saveRefusal(const QString& pathOrUrl);
    // False, touching nothing, when the output exists or the input is refused
    // by imageSizeRefusal; false when reading or writing fails (no output is
    // left behind then).
    Q_INVOKABLE bool resizeImageFile(const QString& inputImageFile, const QString& resizedImageFile,
                                     const QSize& outImageSize);
    // False when anything exists at the output path.
    Q_INVOKABLE bool generateMipImageTIFFFile(const QString& inputImageFile, const QString& outputImageTIFFFile);
    Q_INVOKABLE bool isDesktop();
    Q_INVOKABLE void processEvents();
    Q_INVOKABLE void writeString(const QUrl& fileName, const QString& string);
    Q_INVOKABLE QString readString(const QUrl& fileName);
    Q_INVOKABLE QString urlToString(const QUrl& url);
    Q_INVOKABLE QString urlToFileName(const QUrl& url);
    Q_INVOKABLE QUrl stringToUrl(const QString& str);
    Q_INVOKABLE QString zmrcFolder();
    Q_INVOKABLE QString urlToLocalFilePath(const QUrl& url);
    Q_INVOKABLE QUrl localFilePathToUrl(const QString& filePath);
    // The source for an Image of a picture from outside the program (a
    // "file" URL; a path is not one): read within the bounds of
    // TBoundedImageProvider. Empty for an empty or other URL.
    Q_INVOKABLE QUrl boundedImageUrl(const QUrl& fileUrl);
    Q_INVOKABLE QString systemUid() const;
    Q_INVOKABLE QVariantMap tsmatProperties(const QVariant& mat);
    Q_INVOKABLE QSize tsmatSize(const QVariant& mat);
    Q_INVOKABLE float tsmatScale(const QVariant& mat);
    Q_INVOKABLE uint tsmatUid(const QVariant& mat);
    Q_INVOKABLE void tsmatShow(const QVariant& mat, const QString& name);
    Q_INVOKABLE TSMat tsmatEmpty();
    Q_INVOKABLE QStringList teffectClasses();
    Q_INVOKABLE QStringList tnodeClasses();
    Q_INVOKABLE QVariantMap teInfo(const QString& classname);
    // A resource value for a texture layer's parameter (type "TextureEffectV1").
    Q_INVOKABLE TResource tresource(const QString& guid, const QString& type);
    // The value name has in the scope item was created in (ids and
    // properties of the documents around item's own); undefined when none.
    Q_INVOKABLE QVariant scopeValue(QObject* item, const QString& name) const;

    // The identifier made from one hardware address; null below 256 (no address).
    static QString macToSysId(const QString& hardwareAddress);

private:
    // The local path a text-file URL names (see the class comment).
    static QString localPathOf(const QUrl& url);
};
