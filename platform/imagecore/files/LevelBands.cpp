#include "LevelBands.h"

#include "ReadProgress.h"

#include <algorithm>
#include <cstdint>

namespace Imagecore {
namespace detail {

namespace {

// Rows of a band of about `bandBytes` of rows of `rowBytes`: whole tiles or
// strips of `spec`, no more than its rows (a strip may claim more).
int bandRowsOf(const OIIO::ImageSpec& spec, size_t rowBytes, size_t bandBytes)
{
    const std::int64_t rows = std::max(1, spec.height);
    const std::int64_t fitting = std::clamp<std::int64_t>(std::int64_t(rowBytes ? bandBytes / rowBytes : 1), 1, rows);
    const std::int64_t unit
        = std::max(1, spec.tile_height > 0 ? spec.tile_height : spec.get_int_attribute("tiff:RowsPerStrip", 1));
    return int(std::min(rows, (fitting + unit - 1) / unit * unit));
}

} // namespace

LevelBands::LevelBands(OIIO::ImageInput& input, int level, int channels, OIIO::TypeDesc type, size_t bandBytes)
    : m_input(input)
    , m_level(level)
    , m_channels(channels)
    , m_type(type)
    , m_spec(input.spec(0, level))
    , m_rowBytes(size_t(std::max(0, m_spec.width)) * size_t(channels) * type.size())
    , m_bandRows(bandRowsOf(m_spec, m_rowBytes, bandBytes))
{
    // Messages left over from earlier files (libtiff reports per thread) are
    // not this read's.
    m_input.geterror();
}

bool LevelBands::read(int row, void* data, std::string& reason) const
{
    const int first = m_spec.y + row;
    const int end = m_spec.y + std::min(rows(), row + m_bandRows);
    const bool ok = m_spec.tile_width > 0
        ? m_input.read_tiles(0, m_level, m_spec.x, m_spec.x + m_spec.width, first, end, m_spec.z,
                             m_spec.z + std::max(1, m_spec.depth), 0, m_channels, m_type, data)
        : m_input.read_scanlines(0, m_level, first, end, m_spec.z, 0, m_channels, m_type, data);
    ReadProgress::advance();
    // A short JPEG delivers what could be decoded and reports the error only.
    if (ok && !m_input.has_error())
        return true;
    reason = m_input.geterror();
    if (reason.empty())
        reason = "cannot read the pixels";
    return false;
}

} // namespace detail
} // namespace Imagecore
