#pragma once

#include <OpenImageIO/imageio.h>
#include <string>

namespace Imagecore {
namespace detail {

// One level of subimage 0 of an opened input (channels 0..channels-1 as
// `type`), read a band of rows at a time: what OpenImageIO sets aside for a
// read, its decoded and converted rows, is the size of a band, not of the
// image. A band holds whole tiles or strips of the file, about `bandBytes`
// as read (larger bands let OpenImageIO decode more strips side by side).
class LevelBands
{
public:
    static constexpr size_t kBandBytes = size_t(8) << 20;

    LevelBands(OIIO::ImageInput& input, int level, int channels, OIIO::TypeDesc type,
               size_t bandBytes = kBandBytes);

    int rows() const { return m_spec.height; }
    // Rows of a band; the last one may have fewer.
    int bandRows() const { return m_bandRows; }
    // Bytes of one row as read.
    size_t rowBytes() const { return m_rowBytes; }

    // The band from `row` (a multiple of bandRows()) into `data`, rows packed;
    // each band read is progress. False with the reason also for a file that
    // ends early.
    bool read(int row, void* data, std::string& reason) const;

private:
    OIIO::ImageInput& m_input;
    const int m_level;
    const int m_channels;
    const OIIO::TypeDesc m_type;
    const OIIO::ImageSpec m_spec;
    const size_t m_rowBytes;
    const int m_bandRows;
};

} // namespace detail
} // namespace Imagecore
