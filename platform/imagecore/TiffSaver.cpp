#include "TiffSaver.h"

#include "FileReplacement.h"

#include <OpenImageIO/tiffutils.h>
#include <QDebug>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <exiv2/exiv2.hpp>
#include <tiffio.h>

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

} // namespace

bool TiffSaver::save(const QString& destination, const cv::Mat& pixels, const OIIO::ImageSpec& spec,
                     std::string& sentence)
{
    return FileReplacement::replace(
        destination,
        [&](FileReplacement& file) {
            Failure failure;
            const QString path = file.contentPath();
            return (encode(path, pixels, spec, failure) && appendGps(path, spec, failure))
                || file.failed(failure.error, failure.detail);
        },
        sentence);
}

} // namespace detail
} // namespace Imagecore
