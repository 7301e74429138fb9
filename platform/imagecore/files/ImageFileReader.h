#pragma once

#include "ColorManagementSystem.h"
#include "FileInfo.h"
#include "PatchedFileView.h"

#include <QByteArray>
#include <QSize>
#include <opencv2/core.hpp>
#include <string>

namespace Imagecore {
namespace detail {

// Reading of image files (OpenImageIO) behind ImageIOManager::loadFile and
// getImageSize.
//
// The image always comes as CV_16UC3 or CV_16UC4, RGB(A) 0..65535: grey is
// replicated into three channels, palettes are expanded, alpha comes
// unassociated (a TIFF's associated alpha divided out), at most four
// channels are read. An embedded ICC profile is
// converted to the working space (sRGB, perceptual); a file without one is
// taken as sRGB; a damaged profile (EmbeddedProfileCheck) is left out before
// OpenImageIO sees it, and the file opens as one without a profile
// (FileInfo::iccLeftOut). The pixels are turned upright by the EXIF
// orientation while FileInfo keeps the stored size and "Orientation";
// FileInfo's metadata is what MetadataReader reads of the file. The file is
// read once; the decoder (BoundedImageInput) and MetadataReader are given
// its bytes, so FileInfo's spec holds no metadata but "Orientation".
//
// `image` and `info` change only when the whole file was read: a failed read
// leaves the record of the last image read, so an export keeps matching it.
class ImageFileReader
{
public:
    // `failure` gets why a failed read failed, in words for the person who
    // chose the file ("the file is damaged or incomplete"). A file that
    // declares more pixels than PixelBudget allows is refused before its
    // pixels are decoded.
    static bool read(const std::string& path, cv::Mat& image, Zanther::FileInfo& info,
                     const ColorManagementSystem& cms, std::string& failure);
    // The same of the bytes of the file at `path`, read already.
    static bool read(FileBytes file, const std::string& path, cv::Mat& image, Zanther::FileInfo& info,
                     const ColorManagementSystem& cms, std::string& failure);
    // The stored size, (-1, -1) when the file cannot be opened.
    static QSize storedSize(const std::string& path);
    // The same of the bytes of the file at `path`, read already.
    static QSize storedSize(const FileBytes& file, const std::string& path);

    // Reads one level of subimage 0 (channels 0..channels-1) as `type`; false
    // with the reason also for a file that ends early.
    static bool readLevel(OIIO::ImageInput& input, int level, int channels, OIIO::TypeDesc type, void* data,
                          std::string& reason);

    // Whether the first bytes of a file are those of a JPEG, PNG or TIFF.
    static bool hasImageSignature(const QByteArray& head);

    // "Orientation" of the spec, 1 when absent.
    static int orientation(const OIIO::ImageSpec& spec);
    // Stored pixels turned upright for an EXIF orientation; values outside
    // 2..8 leave them as they are.
    static cv::Mat upright(const cv::Mat& stored, int orientation);
};

} // namespace detail
} // namespace Imagecore
