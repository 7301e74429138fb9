#include "PixelView.h"

#include "KeptParts.h"

#include <algorithm>

namespace Imagecore {
namespace detail {

namespace {

const unsigned char kAPP0 = 0xE0, kAPP2 = 0xE2, kAPP14 = 0xEE, kCOM = 0xFE;

bool isApplicationOrComment(unsigned char marker)
{
    return (marker >= 0xE0 && marker <= 0xEF) || marker == kCOM;
}

// The JFIF and Adobe segments (libjpeg's colour transform; the JFIF density
// the decoder's spec carries to a save), once each, and the colour profile's
// segments.
KeptParts::SegmentTest jpegPixelSegments()
{
    return [jfif = false, adobe = false](unsigned char marker, const QByteArray& data) mutable {
        if (!isApplicationOrComment(marker))
            return true;
        if (marker == kAPP2)
            return data.startsWith(QByteArray("ICC_PROFILE\0", 12));
        bool& seen = marker == kAPP0 ? jfif : adobe;
        if ((marker != kAPP0 && marker != kAPP14) || seen)
            return false;
        return seen = true;
    };
}

// The chunks that make the pixels, and the resolution (pHYs), which the
// decoder's spec carries to a save as a JPEG's JFIF density.
bool pngPixelChunk(const QByteArray& type)
{
    static const QByteArray kept[] = {"tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT", "pHYs"};
    const bool critical = !type.isEmpty() && !(type[0] & 0x20);
    return critical || std::find(std::begin(kept), std::end(kept), type) != std::end(kept);
}

bool tiffPixelTag(int, quint64 tag)
{
    // The image's structure, its strips or tiles, its colour profile, and
    // the texture tags that make the directories a texture's levels.
    static const quint64 kept[] = {254,   255,   256,   257,   258,   259,   262,   263,   266,   273,   277,
                                   278,   279,   280,   281,   284,   290,   291,   292,   293,   301,   317,
                                   318,   319,   320,   322,   323,   324,   325,   332,   334,   338,   339,
                                   340,   341,   347,   512,   513,   514,   515,   517,   518,   519,   520,
                                   521,   529,   530,   531,   532,   33302, 33303, 33304, 33305, 33306, 34675};
    return std::find(std::begin(kept), std::end(kept), tag) != std::end(kept);
}

} // namespace

FileBytes PixelView::of(const FileBytes& file)
{
    const std::vector<unsigned char>& b = file.bytes;
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8)
        return KeptParts::jpeg(file, jpegPixelSegments());
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 8 && std::equal(png, png + 8, b.begin()))
        return KeptParts::png(file, pngPixelChunk);
    if (b.size() >= 2 && ((b[0] == 'I' && b[1] == 'I') || (b[0] == 'M' && b[1] == 'M')))
        return KeptParts::tiff(file, tiffPixelTag);
    return file;
}

} // namespace detail
} // namespace Imagecore
