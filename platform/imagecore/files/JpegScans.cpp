/*
 * Walks a JPEG held in memory once, in the constructor, and records the component ids of its first
 * frame and the header of each readable scan. The static helpers find the boundaries: nextMarker()
 * between segments, entropyEnd() inside scan data, where stuffed bytes and restarts must not end
 * the walk. Wherever the file is cut short the constructor just returns, leaving m_reachesEnd
 * false, and coverFrame() later judges from the recorded lists alone.
 */
#include "JpegScans.h"

#include <algorithm>

namespace Imagecore {
namespace detail {

namespace {

using Bytes = std::vector<unsigned char>;

bool isRestart(unsigned char marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

} // namespace

bool JpegScans::hasNoLength(unsigned char marker)
{
    return marker == 0x01 || isRestart(marker);
}

JpegScans::JpegScans(const Bytes& in)
{
    if (in.size() < 2 || in[0] != 0xFF || in[1] != 0xD8)
        return;
    for (size_t at = nextMarker(in, 2); at < in.size();) {
        const unsigned char marker = in[at + 1];
        if (marker == kEOI) {
            m_reachesEnd = true;
            return;
        }
        if (hasNoLength(marker)) {
            at = nextMarker(in, at + 2);
            continue;
        }
        if (at + 4 > in.size())
            return;
        // The length counts its own two bytes: 0x00 0x11 is 17, so the segment ends at `at` + 19
        // and carries 15 data bytes. The minimum of 2 keeps `length - 2` below from wrapping
        // around.
        const size_t length = std::max<size_t>(2, size_t(in[at + 2]) << 8 | in[at + 3]);
        const size_t end = at + 2 + length;
        if (end > in.size())
            return;
        if (isFrame(marker) && m_frameMarker == 0)
            readFrame(marker, in.data() + at + 4, length - 2);
        if (marker == kSOS)
            readScan(in.data() + at + 4, length - 2);
        at = nextMarker(in, marker == kSOS ? entropyEnd(in, end) : end);
    }
}

void JpegScans::readFrame(unsigned char marker, const unsigned char* data, size_t size)
{
    m_frameMarker = marker;
    if (size < 6)
        return;
    // The count is limited to the three-byte entries really present: 15 bytes of data hold (15 -
    // 6) / 3 = 3 components.
    const size_t count = std::min<size_t>(data[5], (size - 6) / 3);
    for (size_t c = 0; c < count; ++c)
        m_components.push_back(data[6 + 3 * c]);
}

void JpegScans::readScan(const unsigned char* data, size_t size)
{
    const size_t count = size > 0 ? data[0] : 0;
    // One count byte, two bytes per component and three closing bytes: a scan of 3 components
    // needs 10, with the tail at index 7.
    if (size < 1 + 2 * count + 3)
        return; // libjpeg refuses it
    Scan scan;
    for (size_t c = 0; c < count; ++c)
        scan.components.push_back(data[1 + 2 * c]);
    const unsigned char* tail = data + 1 + 2 * count;
    scan.spectralStart = tail[0];
    scan.spectralEnd = tail[1];
    scan.approximationHigh = tail[2] >> 4;
    m_scans.push_back(scan);
}

bool JpegScans::coverFrame() const
{
    for (const int component : m_components) {
        std::vector<bool> coded(64, false);
        for (const Scan& scan : m_scans) {
            // In a progressive file a nonzero high approximation marks a refinement of
            // coefficients sent earlier, so it covers nothing new. Scans 0..0, 1..5 and 6..63
            // together cover a component.
            const bool first = !progressive() || scan.approximationHigh == 0;
            if (!first || std::find(scan.components.begin(), scan.components.end(), component) == scan.components.end())
                continue;
            const int from = progressive() ? scan.spectralStart : 0, to = progressive() ? scan.spectralEnd : 63;
            // The header bytes can go up to 255, so the range is clamped to the 64 flags.
            for (int k = std::max(0, from); k <= std::min(63, to); ++k)
                coded[size_t(k)] = true;
        }
        if (std::find(coded.begin(), coded.end(), false) != coded.end())
            return false;
    }
    return true;
}

bool JpegScans::isFrame(unsigned char marker)
{
    // Three codes in the range are not frames: Huffman tables (0xC4), a reserved code (0xC8) and
    // arithmetic conditioning (0xCC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

size_t JpegScans::nextMarker(const Bytes& in, size_t at)
{
    for (; at + 1 < in.size(); ++at) {
        if (in[at] == 0xFF && in[at + 1] != 0xFF && in[at + 1] != 0)
            return at;
    }
    return in.size();
}

size_t JpegScans::entropyEnd(const Bytes& in, size_t at)
{
    while (at + 1 < in.size()) {
        if (in[at] != 0xFF) {
            ++at;
            continue;
        }
        size_t next = at + 1;
        while (next < in.size() && in[next] == 0xFF)
            ++next;
        if (next < in.size() && in[next] != 0 && !isRestart(in[next]))
            return at;
        // Steps over the stuffed zero or restart code as well; when the 0xFF run reaches the
        // file's end this passes the size and ends the loop.
        at = next + 1;
    }
    return in.size();
}

} // namespace detail
} // namespace Imagecore
