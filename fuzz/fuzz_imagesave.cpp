// An opened file saved through every writer: its pixels and its metadata
// (EXIF, GPS, IPTC, text tags of any size) come from the fuzzed file as the
// core's reader gives them, and each save must end told (written, or failed
// with a sentence), never by a codec's exit or abort.
#include "FuzzInputFile.h"
#include "FuzzPixelBudget.h"
#include "ImageIOManager.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using Options = std::map<std::string, std::string>;

// Every writer and encoding the save dialogs offer.
const struct
{
    const char* suffix;
    Options options;
} kSaves[] = {
    {".jpg", {{"JPEG_FORMAT", "Optimized"}, {"JPEG_QUALITY", "Maximum"}}},
    {".jpg", {{"JPEG_FORMAT", "Progressive"}, {"JPEG_QUALITY", "Normal"}}},
    {".tif", {{"TIFF_BITDEPTH", "8 bits"}, {"TIFF_COMPRESSION", "LZW"}}},
    {".tif", {{"TIFF_BITDEPTH", "16 bits"}, {"TIFF_COMPRESSION", "NONE"}}},
    {".png", {{"PNG_BITDEPTH", "16 bits"}, {"PNG_INTERLACE", "NONE"}}},
    {".png", {{"PNG_BITDEPTH", "8 bits"}, {"PNG_INTERLACE", "INTERLACED"}}},
};

std::string savedPath(const char* suffix)
{
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/zv_fuzz_saved_" + std::to_string(getpid()) + suffix;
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
    if (path.empty() || !FuzzPixelBudget::fits(path))
        return 0;
    static ColorManagementSystem cms;
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    if (!ImageIOManager::loadFile(path, image, info, cms, failure))
        return 0;
    for (const auto& save : kSaves) {
        const std::string saved = savedPath(save.suffix);
        failure.clear();
        if (!ImageIOManager::saveFile(saved, image, info, cms, save.options, failure) && failure.empty())
            std::abort(); // a failed save always says why
        std::remove(saved.c_str());
    }
    return 0;
}
