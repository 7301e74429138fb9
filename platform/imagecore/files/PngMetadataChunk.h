#pragma once

#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// A metadata chunk OpenImageIO does not write (eXIf, a comment's iTXt) put
// into a PNG before its image data, where readers look for it.
class PngMetadataChunk
{
public:
    // `png` with a chunk of `type` holding `data`; `png` unchanged when `data`
    // is empty, empty when `png` is not a PNG.
    static std::vector<unsigned char> insert(const std::vector<unsigned char>& png, const std::string& type,
                                             const std::vector<unsigned char>& data);
};

} // namespace detail
} // namespace Imagecore
