// An image file as the person opens it, through the core's reader: JPEG, PNG
// and TIFF (the file is named by its first bytes, as its maker would have).
#include "FuzzInputFile.h"
#include "FuzzPixelBudget.h"
#include "ImageIOManager.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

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
    ImageIOManager::loadFile(path, image, info, cms, failure);
    return 0;
}
