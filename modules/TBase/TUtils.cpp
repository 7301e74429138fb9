#include "TUtils.h"

#include "CvUtils.h"
#include "ImageIOManager.h"
#include "ImageReaderProcess.h"
#include "Imagecore.h"
#include "PictureReaderProcess.h"
#include "TBoundedImageProvider.h"
#include "TEFactory.h"
#include "TJson.h"
#include "TTexturePictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkInterface>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSysInfo>
#include <QTextCodec>
#include <QTextStream>
#include <opencv2/highgui.hpp>

namespace {

const char* const kZmrcScheme = "zmrc";

// A logger in the category "default" with no source location; callers pass
// the text through "%s", so a "%" in it stays literal.
QMessageLogger plainLogger()
{
    return QMessageLogger(nullptr, 0, nullptr);
}

// The stored size, told by the picture reader; (-1, -1) when its reader stopped.
QSize storedImageSize(const QString& path)
{
    QSize stored(-1, -1);
    QString refusal, failure;
    PictureReaderProcess::wholePictures().header(path, stored, refusal, failure);
    return stored;
}

} // namespace

TUtils::TUtils(QObject* parent)
    : QObject(parent)
{
    // No macOS version code exists on this platform; 0 stands in its place.
    qWarning("SysInfo: %d %d", 0, QSysInfo::WordSize);
}

void TUtils::debug(const QString& arg)
{
    plainLogger().debug("%s", arg.toLocal8Bit().constData());
}

void TUtils::warning(const QString& arg)
{
    plainLogger().warning("%s", arg.toLocal8Bit().constData());
}

void TUtils::critical(const QString& arg)
{
    plainLogger().critical("%s", arg.toLocal8Bit().constData());
}

void TUtils::fatal(const QString& arg)
{
    plainLogger().fatal("%s", arg.toLocal8Bit().constData());
}

QVariantMap TUtils::stringToPreset(const QString& preset)
{
    return TJson::stringToQMap(preset);
}

QString TUtils::presetToString(const QVariantMap& params)
{
    return TJson::qmapToString(params);
}

QString TUtils::cleanPath(const QString& pathName)
{
    return QDir::cleanPath(pathName) + QLatin1Char('/');
}

bool TUtils::fileExists(const QString& localFilePath)
{
    return QFileInfo::exists(localFilePath);
}

void TUtils::fileCopy(const QString& fromLocalFilePath, const QString& toLocalFilePath)
{
    QFile::copy(fromLocalFilePath, toLocalFilePath);
}

void TUtils::fileDelete(const QString& localFilePath)
{
    QFile::remove(localFilePath);
}

QString TUtils::jsonGuid()
{
    return CvUtils::jsonGuid();
}

QString TUtils::applicationDir()
{
    return QCoreApplication::applicationDirPath();
}

// The login code stores these texts in the local database and compares them
// with fresh ones, so the exact code units matter: the UTF-16 codec reads the
// 32 digest bytes little-endian, or in the order a leading byte-order mark
// names (which it drops). A unit that is half of no surrogate pair becomes
// U+FFFD: stored text cannot hold it (the database rewrites it), so such a
// digest would never compare equal again. All other units are kept as read.
QString TUtils::encrypt(const QString& string)
{
    const QByteArray digest = QCryptographicHash::hash(string.toLocal8Bit(), QCryptographicHash::Sha256);
    QString units = QTextCodec::codecForMib(1015)->toUnicode(digest);
    for (int i = 0; i < units.size(); ++i) {
        const QChar unit = units.at(i);
        if (unit.isHighSurrogate() && i + 1 < units.size() && units.at(i + 1).isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            units[i] = QChar::ReplacementCharacter;
    }
    return units;
}

QStringList TUtils::directoryList(const QString& string)
{
    return QDir(string).entryList();
}

QSize TUtils::getImageSize(const QString& filename)
{
    return storedImageSize(filename);
}

// "zmrc:/name" is the file name under the resource folder, which the core
// keeps as userDataFolder() + "zmrc".
QSize TUtils::getUrlImageSize(const QUrl& fileUrl)
{
    QString path;
    if (fileUrl.scheme() == QLatin1String(kZmrcScheme))
        path = Imagecore::userDataFolder() + QStringLiteral("zmrc/") + fileUrl.path(QUrl::FullyDecoded);
    else if (fileUrl.isLocalFile())
        path = fileUrl.toLocalFile();
    else
        return QSize(-1, -1);
    return storedImageSize(path);
}

QString TUtils::getFileLastModified(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return QString();
    return info.lastModified().toString(Qt::TextDate);
}

QString TUtils::imageSizeRefusal(const QString& filename)
{
    QSize stored;
    QString refusal, failure;
    if (PictureReaderProcess::wholePictures().header(filename, stored, refusal, failure)
        == PictureReaderProcess::Outcome::Stopped)
        return failure;
    return refusal;
}

QString TUtils::saveRefusal(const QString& pathOrUrl)
{
    return QString::fromStdString(ImageIOManager::saveRefusal(pathOrUrl.toStdString()));
}

bool TUtils::resizeImageFile(const QString& inputImageFile, const QString& resizedImageFile,
                             const QSize& outImageSize)
{
    if (QFileInfo::exists(resizedImageFile))
        return false;
    QImage image;
    QSize declared;
    QString failure;
    if (PictureReaderProcess::wholePictures().read(inputImageFile, QSize(), image, declared, failure)
        != PictureReaderProcess::Outcome::Read) {
        qWarning().noquote() << "TUtils::resizeImageFile() - not read:" << inputImageFile << "-" << failure;
        return false;
    }
    if (TTexturePictures::writeScaled(image, resizedImageFile, outImageSize, failure))
        return true;
    qWarning().noquote() << "TUtils::resizeImageFile() -" << failure;
    return false;
}

bool TUtils::generateMipImageTIFFFile(const QString& inputImageFile, const QString& outputImageTIFFFile)
{
    if (QFileInfo::exists(outputImageTIFFFile))
        return false;
    // Decoded in the reader: an outside file's crash ends only this import.
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    const std::string path = inputImageFile.toStdString();
    const ImageReaderProcess::Outcome outcome = ImageReaderProcess::read(path, image, info, failure);
    if (outcome != ImageReaderProcess::Outcome::Read) {
        qWarning() << "TUtils::generateMipImageTIFFFile() -"
                   << ImageReaderProcess::failureMessage(outcome, path, failure);
        return false;
    }
    return ImageIOManager::generateMipImageTIFFFile(image, outputImageTIFFFile);
}

bool TUtils::isDesktop()
{
    return true;
}

void TUtils::processEvents()
{
    QCoreApplication::processEvents();
}

void TUtils::writeString(const QUrl& fileName, const QString& string)
{
    QFile file(localPathOf(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    out << string;
}

QString TUtils::readString(const QUrl& fileName)
{
    QFile file(localPathOf(fileName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    const QString text = in.readAll();
    return text.isNull() ? QStringLiteral("") : text;
}

QString TUtils::urlToString(const QUrl& url)
{
    return url.toString();
}

QString TUtils::urlToFileName(const QUrl& url)
{
    return url.fileName(QUrl::FullyDecoded);
}

// Files directly inside the resource folder become "zmrc:/" URLs, all other
// paths local-file URLs. The core gives the folder without a trailing "/".
QUrl TUtils::stringToUrl(const QString& str)
{
    const QUrl url(str, QUrl::TolerantMode);
    if (url.scheme() == QLatin1String("file") || url.scheme() == QLatin1String(kZmrcScheme))
        return url;
    const QFileInfo info(str);
    const QString folder = QDir::cleanPath(info.path()) + QLatin1Char('/');
    const QString resourceFolder = QDir::cleanPath(Imagecore::zmrcFolder()) + QLatin1Char('/');
    if (folder == resourceFolder) {
        // Set as a decoded path, so "#", "?" and "%" stay part of the name.
        QUrl zmrcUrl;
        zmrcUrl.setScheme(QLatin1String(kZmrcScheme));
        zmrcUrl.setPath(QLatin1Char('/') + info.fileName(), QUrl::DecodedMode);
        return zmrcUrl;
    }
    return QUrl::fromLocalFile(folder + info.fileName());
}

QString TUtils::zmrcFolder()
{
    return Imagecore::zmrcFolder();
}

QString TUtils::urlToLocalFilePath(const QUrl& url)
{
    return url.toLocalFile();
}

QUrl TUtils::localFilePathToUrl(const QString& filePath)
{
    return QUrl::fromLocalFile(filePath);
}

QUrl TUtils::boundedImageUrl(const QUrl& fileUrl)
{
    return TBoundedImageProvider::url(fileUrl);
}

QString TUtils::systemUid() const
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        const QString id = macToSysId(networkInterface.hardwareAddress());
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

// The image readers take a variant: QML hands over undefined before a module
// has its first image, which reads as an empty image.
QVariantMap TUtils::tsmatProperties(const QVariant& mat)
{
    return mat.value<TSMat>().properties();
}

QSize TUtils::tsmatSize(const QVariant& mat)
{
    return mat.value<TSMat>().size();
}

float TUtils::tsmatScale(const QVariant& mat)
{
    return mat.value<TSMat>().scale();
}

uint TUtils::tsmatUid(const QVariant& mat)
{
    return mat.value<TSMat>().uid();
}

// OpenCV throws for an image it cannot show (an empty one, for instance);
// the exception must not reach the QML engine.
void TUtils::tsmatShow(const QVariant& mat, const QString& name)
{
    try {
        cv::imshow(name.toLatin1().constData(), mat.value<TSMat>().mat());
    } catch (const cv::Exception& error) {
        qWarning() << "TUtils::tsmatShow() - cannot show" << name << error.what();
    }
}

TSMat TUtils::tsmatEmpty()
{
    return TSMat();
}

QStringList TUtils::teffectClasses()
{
    return TEFactory::classNames(false);
}

QStringList TUtils::tnodeClasses()
{
    return TEFactory::classNames(true);
}

QVariantMap TUtils::teInfo(const QString& classname)
{
    return TEFactory::info(classname);
}

TResource TUtils::tresource(const QString& guid, const QString& type)
{
    return TResource(guid, type);
}

QString TUtils::macToSysId(const QString& hardwareAddress)
{
    QString digits = hardwareAddress;
    digits.remove(QLatin1Char(':'));
    bool ok = false;
    quint64 x = digits.toULongLong(&ok, 16);
    if (!ok || x < 256)
        return QString();
    // A fixed scramble, so the log shows no raw hardware address.
    x = (x ^ Q_UINT64_C(0x5bd1e9955bd1e995)) * Q_UINT64_C(0x9e3779b97f4a7c15);
    x ^= x >> 29;
    x = x * Q_UINT64_C(0xbf58476d1ce4e5b9) + Q_UINT64_C(0x94d049bb133111eb);
    return QString::number(x, 16);
}

// A URL without a scheme was made from a path text; percent-decoding its
// encoded form gives that text back ("#" and "?" included).
QString TUtils::localPathOf(const QUrl& url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().isEmpty())
        return QUrl::fromPercentEncoding(url.toString(QUrl::FullyEncoded).toUtf8());
    return url.toString();
}

QVariant TUtils::scopeValue(QObject* item, const QString& name) const
{
    QQmlContext* context = item ? QQmlEngine::contextForObject(item) : nullptr;
    // Past item's own documents: their context object is item itself.
    while (context && context->contextObject() == item)
        context = context->parentContext();
    return context ? context->contextProperty(name) : QVariant();
}
