#include "TiffSaver.h"

#include "FileReplacement.h"
#include "MetadataWriter.h"
#include "RequiredExif.h"

#include <OpenImageIO/filesystem.h>
#include <QFileInfo>

namespace Imagecore {
namespace detail {

namespace {

// Pixels, profile and resolution by OpenImageIO into `bytes`, its messages
// naming the file `name`. Its own EXIF directory is left out: the metadata
// step writes the one the file keeps.
bool encode(std::vector<unsigned char>& bytes, const std::string& name, const cv::Mat& pixels,
            const OIIO::ImageSpec& spec, QString& detail)
{
    OIIO::Filesystem::IOVecOutput proxy(bytes);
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

} // namespace

bool TiffSaver::save(const QString& destination, cv::Mat pixels, const OIIO::ImageSpec& spec,
                     const Zanther::PhotoMetadata& metadata, std::string& sentence)
{
    const std::string name = QFileInfo(destination).fileName().toStdString();
    return FileReplacement::replace(
        destination,
        [&](FileReplacement& file) {
            // The colour space the EXIF directory requires, where the photo
            // had no EXIF to carry one.
            Zanther::PhotoMetadata carried = metadata;
            RequiredExif::addColorSpace(carried.exif, uint16_t(spec.get_int_attribute("Exif:ColorSpace", 1)));
            std::vector<unsigned char> bytes;
            bytes.reserve(pixels.total() * pixels.elemSize() + (size_t(4) << 20));
            QString detail;
            const bool encoded = encode(bytes, name, pixels, spec, detail);
            pixels.release(); // the metadata step may copy the encoded bytes
            if (!encoded || !MetadataWriter::intoTiff(bytes, carried, detail))
                return file.failed(0, detail);
            return file.write(bytes);
        },
        sentence);
}

} // namespace detail
} // namespace Imagecore
