#include "TiffSaver.h"

#include "EncoderFile.h"
#include "FileReplacement.h"
#include "MetadataWriter.h"
#include "RequiredExif.h"

#include <QFile>
#include <cerrno>
#include <tiffio.h>

namespace Imagecore {
namespace detail {

namespace {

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

// Through a file that stops at the first refused write, whose errno is the
// failure's.
bool encode(const QString& path, const cv::Mat& pixels, const OIIO::ImageSpec& spec, Failure& failure)
{
    auto output = OIIO::ImageOutput::create("tiff");
    if (!output)
        return failure.set(QString::fromStdString(OIIO::geterror()));
    EncoderFile file(path);
    errno = file.error();
    if (!file.opened())
        return failure.set(QStringLiteral("The TIFF cannot be opened for writing."));
    // Its EXIF directory, which the metadata step replaces anyway, would have
    // libtiff read the file back, which OpenImageIO does not through a file
    // of its writer's.
    OIIO::ImageSpec written = spec;
    written.attribute("tiff:write_exif", 0);
    const bool ok = output->set_ioproxy(&file) && output->open(path.toStdString(), written)
        && output->write_image(spec.format, pixels.data) && output->close();
    const QString detail = QString::fromStdString(output->geterror());
    output.reset(); // its close, before the file's
    file.close();
    errno = file.error();
    if (!ok || file.error() != 0 || !detail.isEmpty())
        return failure.set(detail);
    return true;
}

// The metadata written into the encoded file, which OpenImageIO wrote with
// pixels and profile only, and the colour space its EXIF directory requires
// where the photo had no EXIF to carry one.
bool writeMetadata(const QString& path, Zanther::PhotoMetadata metadata, uint16_t colorSpace, Failure& failure)
{
    RequiredExif::addColorSpace(metadata.exif, colorSpace);
    QString detail;
    errno = 0;
    return MetadataWriter::intoTiff(path, metadata, detail) || failure.set(detail);
}

// A photo without metadata: the EXIF directory a TIFF requires, with the
// versions and the colour space, appended by libtiff with a new main
// directory, so that the pixels are neither read nor copied (Exiv2 would
// rewrite the whole file in memory).
bool writeRequiredExif(const QString& path, uint16_t colorSpace, Failure& failure)
{
    errno = 0;
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r+");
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
    return ok || failure.set(QStringLiteral("The written TIFF's EXIF directory cannot be replaced."));
}

} // namespace

bool TiffSaver::save(const QString& destination, const cv::Mat& pixels, const OIIO::ImageSpec& spec,
                     const Zanther::PhotoMetadata& metadata, std::string& sentence)
{
    return FileReplacement::replace(
        destination,
        [&](FileReplacement& file) {
            Failure failure;
            const QString path = file.contentPath();
            const bool bare = metadata.exif.empty() && metadata.iptc.empty() && metadata.xmp.empty()
                && metadata.comments.empty();
            const uint16_t colorSpace = uint16_t(spec.get_int_attribute("Exif:ColorSpace", 1));
            return (encode(path, pixels, spec, failure)
                    && (bare ? writeRequiredExif(path, colorSpace, failure)
                             : writeMetadata(path, metadata, colorSpace, failure)))
                || file.failed(failure.error, failure.detail);
        },
        sentence);
}

} // namespace detail
} // namespace Imagecore
