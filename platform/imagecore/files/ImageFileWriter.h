#pragma once

#include "ColorManagementSystem.h"
#include "FileInfo.h"

#include <QString>
#include <map>
#include <opencv2/core.hpp>
#include <string>

namespace Imagecore {
namespace detail {

// Writing of image files behind ImageIOManager::saveFile.
//
// The image (1, 3 or 4 channels of 8U, 16U or 32F in the working space, grey
// replicated) is converted to the chosen colour profile, which is embedded;
// it is written upright. The codec writes pixels, profile and resolution
// (FileResolution: the opened file's, in its EXIF or its own header) only;
// the metadata of `info` (the file opened last) is
// then written into the encoded file as SavedMetadata and MetadataWriter say,
// with orientation 1 and the new pixel dimensions. Each format is encoded in
// memory with its metadata (a TIFF as TiffSaver says) and replaces the
// destination through FileReplacement, only when complete, so a failed save
// leaves an existing file as it was.
class ImageFileWriter
{
public:
    // `failure` gets why a failed save failed, as one sentence for the
    // person saving ("The disk is full.", "The folder cannot be written.").
    static bool write(const std::string& pathOrUrl, const cv::Mat& image, const Zanther::FileInfo& info,
                      const ColorManagementSystem& cms, const std::map<std::string, std::string>& options,
                      std::string& failure);

    // A "file:" URL text becomes its local path; other texts are paths.
    static QString localPath(const std::string& pathOrUrl);
};

} // namespace detail
} // namespace Imagecore
