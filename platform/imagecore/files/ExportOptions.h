#pragma once

#include "FileInfo.h"

#include <QString>
#include <map>
#include <string>

namespace Imagecore {
namespace detail {

// The export options map (texts only) as the writer uses it. Texts compare
// case-insensitively; bit depths by their number ("16 bit", "16 bits");
// "true" and "YES" are both true. A missing key, or a value the writer does not
// know (logged), takes the value the save dialogs start with: colour space
// "Default", JPEG "Optimized" at "Maximum", alpha saved, 16 bits, TIFF
// compression "NONE", PNG compression "DEFAULT", not interlaced; but a save
// over the file opened last, in its format, keeps that file's bit depth and
// TIFF compression (the catalogue host's save back names the file alone).
// Without "IMAGE_FORMAT" the format comes from the file extension.
struct ExportOptions
{
    enum class Format { Unknown, Jpeg, Tiff, Png };

    Format format = Format::Unknown;
    // Empty for "Default": the opened file's profile, else sRGB.
    QString colorSpace;
    bool jpegProgressive = false;
    int jpegQuality = 100;
    // Chroma sampling: full at "Maximum", else halved both ways.
    const char* jpegSubsampling = "4:4:4";
    bool saveAlpha = true;
    int bitsPerSample = 16; // TIFF and PNG; JPEG is always 8
    std::string tiffCompression = "none";
    int pngCompressionLevel = 6;
    bool pngInterlaced = false;

    static ExportOptions fromMap(const std::map<std::string, std::string>& options, const QString& localPath,
                                 const Zanther::FileInfo& opened);
    // The OpenImageIO format name.
    const char* formatName() const;
};

} // namespace detail
} // namespace Imagecore
