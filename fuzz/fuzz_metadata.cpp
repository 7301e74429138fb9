// The metadata of an image file as the core reads it on every opening (Exiv2,
// a JPEG's comment and Extended XMP segments, a PNG's text and eXIf chunks),
// then carried into a JPEG and a PNG as a save writes it: texts empty, blank
// or beyond any segment must never end the process.
#include "FuzzInputFile.h"
#include "MetadataReader.h"
#include "MetadataWriter.h"
#include "SavedMetadata.h"

#include <OpenImageIO/filesystem.h>
#include <OpenImageIO/imageio.h>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Imagecore::detail;

namespace {

const int kWidth = 4;
const int kHeight = 3;

// A small grey picture encoded by the codec alone, as a save's codec leaves it.
std::vector<unsigned char> encoded(const char* format)
{
    std::vector<unsigned char> bytes;
    OIIO::Filesystem::IOVecOutput proxy(bytes);
    const std::vector<uint8_t> samples(kWidth * kHeight * 3, 128);
    const OIIO::ImageSpec spec(kWidth, kHeight, 3, OIIO::TypeDesc::UINT8);
    auto out = OIIO::ImageOutput::create(format, &proxy);
    if (!out || !out->open(std::string("memory.") + format, spec)
        || !out->write_image(OIIO::TypeDesc::UINT8, samples.data()) || !out->close())
        std::abort();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzInputFile::writeImage(data, size);
    if (path.empty())
        return 0;
    static const std::vector<unsigned char> jpeg = encoded("jpg"), png = encoded("png");
    const Zanther::PhotoMetadata saved = SavedMetadata::carried(MetadataReader::read(path), kWidth, kHeight, true);
    if (MetadataWriter::intoJpeg(jpeg, saved).empty() || MetadataWriter::intoPng(png, saved).empty())
        std::abort(); // the codec's file always takes the metadata
    return 0;
}
