#include "LevelBands.h"

#include "ReadProgress.h"

#include <algorithm>

namespace Imagecore {
namespace detail {

namespace {

// `rows` rounded up to a multiple of `unit` (a tile's or strip's rows).
int wholeUnits(int rows, int unit)
{
    return unit > 1 ? (rows + unit - 1) / unit * unit : rows;
}

} // namespace

LevelBands::LevelBands(OIIO::ImageInput& input, int level, int channels, OIIO::TypeDesc type, size_t bandBytes)
    : m_input(input)
    , m_level(level)
    , m_channels(channels)
    , m_type(type)
    , m_spec(input.spec(0, level))
    , m_rowBytes(size_t(std::max(0, m_spec.width)) * size_t(channels) * type.size())
{
    const size_t fitting = m_rowBytes ? bandBytes / m_rowBytes : 1;
    const int unit = m_spec.tile_height > 0 ? m_spec.tile_height : m_spec.get_int_attribute("tiff:RowsPerStrip", 1);
    m_bandRows = wholeUnits(int(std::clamp<size_t>(fitting, 1, size_t(std::max(1, rows())))), unit);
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
