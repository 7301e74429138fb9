#include "TiffSaver.h"

#include "SaveRefusal.h"

#include <OpenImageIO/tiffutils.h>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exiv2/exiv2.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::saveFile() -";

// The errno of the first call that failed, and its own words.
struct Failure
{
    int error = 0;
    QString detail;

    bool set(const QString& what)
    {
        if (detail.isEmpty()) {
            error = errno;
            detail = what;
        }
        return false;
    }
};

// A new file beside `destination` ("." + its name + a random part), created
// with the old file's permissions or, for a new one, those the umask leaves.
QString createBeside(const QString& destination, Failure& failure)
{
    const QFileInfo target(destination);
    struct stat old;
    const bool replaces = ::stat(QFile::encodeName(destination).constData(), &old) == 0 && S_ISREG(old.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint32 random = QRandomGenerator::global()->generate();
        const QString name = QStringLiteral(".%1.%2.tif").arg(target.fileName()).arg(random, 8, 16, QLatin1Char('0'));
        const QString path = target.dir().filePath(name);
        errno = 0;
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            failure.set(QString::fromLocal8Bit(std::strerror(errno)));
            return {};
        }
        if (replaces)
            ::fchmod(fd, old.st_mode & 07777);
        ::close(fd);
        return path;
    }
    failure.set(QStringLiteral("no free temporary name"));
    return {};
}

bool encode(const QString& path, const cv::Mat& pixels, const OIIO::ImageSpec& spec, Failure& failure)
{
    auto output = OIIO::ImageOutput::create("tiff");
    if (!output)
        return failure.set(QString::fromStdString(OIIO::geterror()));
    errno = 0;
    const bool ok = output->open(path.toStdString(), spec) && output->write_image(spec.format, pixels.data)
        && output->close();
    if (!ok || output->has_error())
        return failure.set(QString::fromStdString(output->geterror()));
    return true;
}

int collectTiffError(TIFF*, void* data, const char* module, const char* format, va_list args)
{
    char message[512];
    std::vsnprintf(message, sizeof message, format, args);
    static_cast<QString*>(data)->append(QStringLiteral("%1: %2; ").arg(module ? module : "libtiff", message));
    return 1;
}

// One GPS tag set as libtiff stores its field: rationals as float or double,
// counted or fixed arrays, single values.
bool setGpsField(TIFF* tiff, const Exiv2::Exifdatum& datum)
{
    const TIFFField* field = TIFFFindField(tiff, datum.tag(), TIFF_ANY);
    if (!field)
        return false;
    const long count = datum.count();
    const bool passCount = TIFFFieldPassCount(field);
    const bool single = TIFFFieldWriteCount(field) == 1;
    switch (TIFFFieldDataType(field)) {
    case TIFF_ASCII: return TIFFSetField(tiff, datum.tag(), datum.toString().c_str());
    case TIFF_RATIONAL:
    case TIFF_SRATIONAL: {
        std::vector<double> values;
        for (long i = 0; i < count; ++i) {
            const Exiv2::Rational r = datum.toRational(i);
            values.push_back(r.second == 0 ? 0.0 : double(r.first) / r.second);
        }
        if (single)
            return count == 1 && TIFFSetField(tiff, datum.tag(), values[0]);
        std::vector<float> floats(values.begin(), values.end());
        void* data = TIFFFieldSetGetSize(field) == 8 ? static_cast<void*>(values.data()) : floats.data();
        return passCount ? TIFFSetField(tiff, datum.tag(), int(count), data) : TIFFSetField(tiff, datum.tag(), data);
    }
    case TIFF_BYTE:
    case TIFF_UNDEFINED:
    case TIFF_SHORT: {
        if (single)
            return count == 1 && TIFFSetField(tiff, datum.tag(), int(datum.toLong(0)));
        std::vector<uint8_t> bytes;
        std::vector<uint16_t> shorts;
        for (long i = 0; i < count; ++i) {
            bytes.push_back(uint8_t(datum.toLong(i)));
            shorts.push_back(uint16_t(datum.toLong(i)));
        }
        void* data = TIFFFieldSetGetSize(field) == 2 ? static_cast<void*>(shorts.data()) : bytes.data();
        return passCount ? TIFFSetField(tiff, datum.tag(), int(count), data) : TIFFSetField(tiff, datum.tag(), data);
    }
    default: return false;
    }
}

void logExiv2(int, const char* message)
{
    qDebug() << kCaller << "Exiv2:" << QString::fromUtf8(message).trimmed();
}

// The GPS tags of `spec`, typed by Exiv2 from the EXIF block OpenImageIO
// makes of them.
Exiv2::ExifData gpsOf(const OIIO::ImageSpec& spec)
{
    static const bool logged = (Exiv2::LogMsg::setHandler(logExiv2), true);
    Q_UNUSED(logged)
    Exiv2::ExifData gps;
    const bool any = std::any_of(spec.extra_attribs.begin(), spec.extra_attribs.end(), [](const OIIO::ParamValue& p) {
        return QString::fromStdString(p.name().string()).startsWith(QLatin1String("GPS:"), Qt::CaseInsensitive);
    });
    if (!any)
        return gps;
    std::vector<char> block;
    OIIO::encode_exif(spec, block, OIIO::endian::little);
    try {
        Exiv2::ExifData exif;
        Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte*>(block.data()), uint32_t(block.size()));
        for (const Exiv2::Exifdatum& datum : exif)
            if (datum.groupName() == "GPSInfo")
                gps.add(datum);
    } catch (const Exiv2::AnyError& error) {
        qWarning() << kCaller << "GPS tags left out:" << error.what();
    }
    return gps;
}

// The GPS directory appended to the written file and named in its main
// directory, as libtiff adds a custom directory after the image's.
bool appendGps(const QString& path, const OIIO::ImageSpec& spec, Failure& failure)
{
    const Exiv2::ExifData gps = gpsOf(spec);
    if (gps.empty())
        return true;
    QString errors;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, collectTiffError, &errors);
    errno = 0;
    // The header only ("h"): the main directory, read after the GPS one is
    // written, is then the one TIFFClose frees, its codec included.
    TIFF* tiff = TIFFOpenExt(QFile::encodeName(path).constData(), "r+h", options);
    TIFFOpenOptionsFree(options);
    if (!tiff)
        return failure.set(errors);
    bool ok = TIFFCreateGPSDirectory(tiff) == 0;
    for (const Exiv2::Exifdatum& datum : gps) {
        if (ok && !setGpsField(tiff, datum))
            qDebug() << kCaller << "GPS tag left out:" << QString::fromStdString(datum.key());
    }
    uint64_t offset = 0;
    errno = 0;
    ok = ok && TIFFWriteCustomDirectory(tiff, &offset) && TIFFSetDirectory(tiff, 0)
        && TIFFSetField(tiff, TIFFTAG_GPSIFD, offset) && TIFFRewriteDirectory(tiff);
    if (!ok)
        failure.set(errors.isEmpty() ? QStringLiteral("the GPS directory was not written") : errors);
    TIFFClose(tiff);
    return ok;
}

bool syncAndRename(const QString& path, const QString& destination, Failure& failure)
{
    const QByteArray from = QFile::encodeName(path);
    errno = 0;
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        failure.set(QString::fromLocal8Bit(std::strerror(errno)));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    errno = 0;
    if (::rename(from.constData(), QFile::encodeName(destination).constData()) != 0)
        return failure.set(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

} // namespace

bool TiffSaver::save(const QString& destination, const cv::Mat& pixels, const OIIO::ImageSpec& spec,
                     std::string& sentence)
{
    Failure failure;
    // A link is followed, as QSaveFile does: the file it names is replaced.
    const QFileInfo link(destination);
    const QString target = link.isSymLink() && !link.canonicalFilePath().isEmpty() ? link.canonicalFilePath()
                                                                                   : destination;
    const QString path = createBeside(target, failure);
    const bool ok = !path.isEmpty() && encode(path, pixels, spec, failure) && appendGps(path, spec, failure)
        && syncAndRename(path, target, failure);
    if (ok)
        return true;
    if (!path.isEmpty())
        ::unlink(QFile::encodeName(path).constData());
    sentence = SaveRefusal::sentence(failure.error, destination, failure.detail);
    qWarning() << kCaller << "cannot write" << destination << ":" << failure.detail << "-"
               << std::strerror(failure.error);
    return false;
}

} // namespace detail
} // namespace Imagecore
