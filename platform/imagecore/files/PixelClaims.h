#pragma once

#include "PatchedFileView.h"

#include <string>

namespace Imagecore {
namespace detail {

// Whether a file can hold the pixels it declares, checked before a decoder
// sets anything aside for them, whatever the file's coding:
// - the image, and a TIFF's whole grid of strips or tiles, which its decoder
//   allocates, must fit the pixel budget;
// - the file must not end before its image's data: a JPEG reaches its end
//   (EOI) through whole scans that code every component of its frame (and,
//   progressive, each of their coefficients); a PNG reaches IEND through
//   whole chunks; a TIFF's strips and tiles lie within the file. The
//   decoders would set the whole frame aside, then pad what is missing;
// - the bytes the file holds, at the most its compression can expand them
//   (deflate 1032 to 1, one bit per block for a JPEG's Huffman codes...),
//   must reach the decoded size it declares: a 965-byte JPEG declaring
//   10 000 x 10 000 pixels, or a 163-byte TIFF of one tile of 32752 x 32752,
//   is refused. Compressions without such a bound (arithmetic coding, fax,
//   LZMA...) are held to the two checks above only.
class PixelClaims
{
public:
    // False with why in words for the person who chose the file.
    static bool held(const FileBytes& file, std::string& failure);
};

} // namespace detail
} // namespace Imagecore
