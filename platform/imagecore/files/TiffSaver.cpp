#include "TiffSaver.h"

#include "EncoderFile.h"
#include "FileReplacement.h"
#include "MetadataWriter.h"
#include "RequiredExif.h"

#include <OpenImageIO/filesystem.h>
#include <QFileInfo>
#include <cerrno>
#include <tiffio.h>

namespace Imagecore {
namespace detail {

namespace {

using OIIO::Filesystem::IOProxy;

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

// Pixels, profile and resolution by OpenImageIO into `proxy`, its messages
// naming the file `name`. Its EXIF
// directory, which the metadata step replaces anyway, would have libtiff read
// the file back, which OpenImageIO does not through a file of its writer's.
bool encode(IOProxy& proxy, const std::string& name, const cv::Mat& pixels, const OIIO::ImageSpec& spec,
            QString& detail)
{
    auto output = OIIO::ImageOutput::create("tiff");
    if (!output) {
        detail = QString::fromStdString(OIIO::geterror());
        return false;
    }
    OIIO::ImageSpec written = spec;
    written.attribute("tiff:write_exif", 0);
    const bool ok = output->set_ioproxy(&proxy) && output->open(name, written)
        && output->write_image(spec.format, pixels.data) && output->close();
    detail = QString::fromStdString(output->geterror());
    return ok && detail.isEmpty();
}

// libtiff's file operations on an IOProxy.
tmsize_t readProc(thandle_t file, void* data, tmsize_t size)
{
    return tmsize_t(static_cast<IOProxy*>(file)->read(data, size_t(size)));
}

tmsize_t writeProc(thandle_t file, void* data, tmsize_t size)
{
    return tmsize_t(static_cast<IOProxy*>(file)->write(data, size_t(size)));
}

toff_t seekProc(thandle_t file, toff_t offset, int whence)
{
    auto* proxy = static_cast<IOProxy*>(file);
    return proxy->seek(int64_t(offset), whence) ? toff_t(proxy->tell()) : toff_t(-1);
}

int closeProc(thandle_t)
{
    return 0;
}

toff_t sizeProc(thandle_t file)
{
    return toff_t(static_cast<IOProxy*>(file)->size());
}

int mapProc(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapProc(thandle_t, void*, toff_t) {}

// A photo with metadata: encoded in memory, the metadata written into those
// bytes (Exiv2 rewrites the whole file in memory anyway), with the colour
// space its EXIF directory requires where the photo had no EXIF to carry one,
// then stored whole.
bool saveWithMetadata(FileReplacement& file, const std::string& name, const cv::Mat& pixels,
                      const OIIO::ImageSpec& spec, Zanther::PhotoMetadata metadata, uint16_t colorSpace)
{
    RequiredExif::addColorSpace(metadata.exif, colorSpace);
    std::vector<unsigned char> bytes;
    bytes.reserve(pixels.total() * pixels.elemSize() + (size_t(4) << 20));
    OIIO::Filesystem::IOVecOutput proxy(bytes);
    QString detail;
    if (!encode(proxy, name, pixels, spec, detail) || !MetadataWriter::intoTiff(bytes, metadata, detail))
        return file.failed(0, detail);
    return file.write(bytes);
}

// A photo without metadata: its pixels streamed into the file, then the EXIF
// directory a TIFF requires, with the versions and the colour space, appended
// by libtiff with a new main directory, so that the pixels are neither held,
// read nor copied. Every write of both goes through an EncoderFile.
bool encodeOnto(FileReplacement& file, const std::string& name, const cv::Mat& pixels, const OIIO::ImageSpec& spec,
                Failure& failure)
{
    EncoderFile encoded(file.descriptor());
    QString detail;
    const bool ok = encoded.error() == 0 && encode(encoded, name, pixels, spec, detail);
    encoded.close();
    errno = encoded.error();
    if (!ok || encoded.error() != 0)
        return failure.set(detail.isEmpty() ? QStringLiteral("The TIFF cannot be written.") : detail);
    file.wroteUpTo(encoded.end());
    return true;
}

bool appendRequiredExif(FileReplacement& file, const std::string& name, uint16_t colorSpace, Failure& failure)
{
    EncoderFile encoded(file.descriptor());
    errno = encoded.error();
    TIFF* tiff = encoded.error() == 0 ? TIFFClientOpen(name.c_str(), "r+", &encoded, readProc, writeProc, seekProc,
                                                       closeProc, sizeProc, mapProc, unmapProc)
                                      : nullptr;
    if (!tiff)
        return failure.set(QStringLiteral("The written TIFF cannot be opened again."));
    uint64_t exifOffset = 0;
    // The main directory read on opening is freed here: creating the EXIF
    // directory does not free it, and reading it again below would leak it.
    TIFFFreeDirectory(tiff);
    const bool ok = TIFFCreateEXIFDirectory(tiff) == 0
        && TIFFSetField(tiff, EXIFTAG_EXIFVERSION, RequiredExif::kExifVersion)
        && TIFFSetField(tiff, EXIFTAG_FLASHPIXVERSION, RequiredExif::kFlashpixVersion)
        && TIFFSetField(tiff, EXIFTAG_COLORSPACE, colorSpace) && TIFFWriteCustomDirectory(tiff, &exifOffset)
        && TIFFSetDirectory(tiff, 0) && TIFFSetField(tiff, TIFFTAG_EXIFIFD, exifOffset) && TIFFRewriteDirectory(tiff);
    TIFFClose(tiff);
    encoded.close();
    errno = encoded.error();
    if (!ok || encoded.error() != 0)
        return failure.set(QStringLiteral("The written TIFF's EXIF directory cannot be replaced."));
    file.wroteUpTo(encoded.end());
    return true;
}

} // namespace

bool TiffSaver::save(const QString& destination, const cv::Mat& pixels, const OIIO::ImageSpec& spec,
                     const Zanther::PhotoMetadata& metadata, std::string& sentence)
{
    const std::string name = QFileInfo(destination).fileName().toStdString();
    return FileReplacement::replace(
        destination,
        [&](FileReplacement& file) {
            const bool bare = metadata.exif.empty() && metadata.iptc.empty() && metadata.xmp.empty()
                && metadata.comments.empty();
            const uint16_t colorSpace = uint16_t(spec.get_int_attribute("Exif:ColorSpace", 1));
            if (!bare)
                return saveWithMetadata(file, name, pixels, spec, metadata, colorSpace);
            Failure failure;
            return (encodeOnto(file, name, pixels, spec, failure)
                    && appendRequiredExif(file, name, colorSpace, failure))
                || file.failed(failure.error, failure.detail);
        },
        sentence);
}

} // namespace detail
} // namespace Imagecore
