#pragma once

#include <cstddef>
#include <vector>

namespace Imagecore {
namespace detail {

// A JPEG's frame and scans, walked from its start to its end (EOI) as
// libjpeg walks them: bytes between segments that are not a marker and fill
// bytes are skipped, a scan's entropy-coded data runs to the next marker
// that is neither a stuffed 0xFF nor a restart. Of the segments, only the
// frame's and the scans' headers are read.
class JpegScans
{
public:
    struct Scan
    {
        std::vector<int> components; // their ids
        int spectralStart = 0, spectralEnd = 63, approximationHigh = 0;
    };

    explicit JpegScans(const std::vector<unsigned char>& file);

    // Whether the walk reached EOI: no segment, scan header or scan data cut
    // short by the file's end.
    bool reachesEnd() const { return m_reachesEnd; }
    // Whether the scans code every coefficient of every component of the
    // frame: each component in a scan and, when progressive, each of its 64
    // coefficients in a first scan.
    bool coverFrame() const;

    static constexpr unsigned char kEOI = 0xD9;
    static constexpr unsigned char kSOS = 0xDA;

    // Whether the marker starts a frame (SOF0...SOF15).
    static bool isFrame(unsigned char marker);
    // Whether the marker has no length after it (TEM, RST0...RST7).
    static bool hasNoLength(unsigned char marker);
    // Where the next marker's 0xFF is, from `at`, past stray and fill bytes;
    // file.size() when there is none.
    static size_t nextMarker(const std::vector<unsigned char>& file, size_t at);
    // Where the entropy-coded data that starts at `at` ends: at the 0xFF of
    // the next marker that is neither a stuffed 0xFF nor a restart (its fill
    // bytes before it), file.size() when the file ends first.
    static size_t entropyEnd(const std::vector<unsigned char>& file, size_t at);

private:
    // Whether the frame is coded progressively (SOF2, SOF6, SOF10, SOF14).
    bool progressive() const { return (m_frameMarker & 3) == 2; }
    void readFrame(unsigned char marker, const unsigned char* data, size_t size);
    void readScan(const unsigned char* data, size_t size);

    unsigned char m_frameMarker = 0; // the first frame's, 0 before one
    std::vector<int> m_components;
    std::vector<Scan> m_scans;
    bool m_reachesEnd = false;
};

} // namespace detail
} // namespace Imagecore
