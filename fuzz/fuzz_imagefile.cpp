// An image file as the person opens it, through the core's reader: JPEG, PNG
// and TIFF (the file is named by its first bytes, as its maker would have).
#include "FuzzInputFile.h"
#include "FuzzPixelBudget.h"
#include "ImageIOManager.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

const char* suffixOf(const uint8_t* data, size_t size)
{
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8)
        return ".jpg";
    if (size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0)
        return ".png";
    return ".tif";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzInputFile files[] = {FuzzInputFile(".jpg"), FuzzInputFile(".png"), FuzzInputFile(".tif")};
    const char* suffix = suffixOf(data, size);
    const FuzzInputFile& file = files[suffix[1] == 'j' ? 0 : suffix[1] == 'p' ? 1 : 2];
    const std::string path = file.write(data, size);
    if (path.empty() || !FuzzPixelBudget::fits(path))
        return 0;
    static ColorManagementSystem cms;
    cv::Mat image;
    Zanther::FileInfo info;
    std::string failure;
    ImageIOManager::loadFile(path, image, info, cms, failure);
    return 0;
}
