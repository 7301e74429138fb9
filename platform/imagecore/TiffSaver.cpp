/*
 * Saves an image as TIFF with its metadata through a FileReplacement, working on its content path
 * rather than on the destination. The pixels are encoded first, and the metadata is then written
 * into that encoded file. The first failing step stops the chain, and its errno and text go to
 * file.failed().
 */
#include "TiffSaver.h"

#include "FileReplacement.h"
#include "MetadataWriter.h"

#include <cerrno>

namespace Imagecore {
namespace detail {

namespace {

// The errno of the first call that failed, and its own words.
struct Failure
{
    int error = 0;
    QString detail;

    // Returns false so that a failing step can record its reason and return in one statement.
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
    // Zeroed so that an errno left over from earlier work is not reported as this step's.
    errno = 0;
    // No strides are passed, so the rows of pixels must lie contiguous in memory. close() belongs
    // to the test because data may still be written there.
    const bool ok = output->open(path.toStdString(), spec) && output->write_image(spec.format, pixels.data)
        && output->close();
    if (!ok || output->has_error())
        return failure.set(QString::fromStdString(output->geterror()));
    return true;
}

// The metadata written into the encoded file, which OpenImageIO wrote with
// pixels and profile only.
bool writeMetadata(const QString& path, const Zanther::PhotoMetadata& metadata, Failure& failure)
{
    QString detail;
    errno = 0;
    return MetadataWriter::intoTiff(path, metadata, detail) || failure.set(detail);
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
            return (encode(path, pixels, spec, failure) && writeMetadata(path, metadata, failure))
                || file.failed(failure.error, failure.detail);
        },
        sentence);
}

} // namespace detail
} // namespace Imagecore
