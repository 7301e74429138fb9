#pragma once
// What tests read from written image files: the header segments of a JPEG
// with its chroma sampling and quality, and the 16-bit samples that are no 8-bit level
// widened exactly (k x 257).
#include <QByteArray>
#include <algorithm>
#include <QtEndian>
#include <opencv2/core.hpp>
#include <vector>

namespace zvtest {

struct JpegSegment
{
    unsigned char marker;
    QByteArray data;
};

// The segments after SOI up to and including the first scan header.
inline std::vector<JpegSegment> jpegHeader(const QByteArray& jpeg)
{
    std::vector<JpegSegment> segments;
    int at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        const int length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        segments.push_back({marker, jpeg.mid(at + 4, length - 2)});
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}

// The sampling factors (horizontal * 16 + vertical) of each component in the
// frame header, baseline or progressive: {0x11, 0x11, 0x11} is 4:4:4.
inline std::vector<int> samplingFactors(const std::vector<JpegSegment>& segments)
{
    std::vector<int> factors;
    for (const JpegSegment& s : segments) {
        if (s.marker != 0xC0 && s.marker != 0xC2)
            continue;
        for (int c = 0; c < uchar(s.data[5]); ++c)
            factors.push_back(uchar(s.data[6 + 3 * c + 1]));
    }
    return factors;
}

// First entry of the luminance quantisation table (table 0).
inline int lumaQuantisation(const std::vector<JpegSegment>& segments)
{
    for (const JpegSegment& s : segments)
        if (s.marker == 0xDB && (uchar(s.data[0]) & 0x0F) == 0)
            return uchar(s.data[1]);
    return -1;
}

// libjpeg's table for a quality: the standard value 16 scaled.
inline int expectedLumaQuantisation(int quality)
{
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    return std::clamp((16 * scale + 50) / 100, 1, 255);
}

// Samples of a 16-bit image whose low byte differs from their high byte.
inline int inexactSamples(const cv::Mat& pixels16)
{
    CV_Assert(pixels16.depth() == CV_16U);
    int count = 0;
    const cv::Mat flat = pixels16.isContinuous() ? pixels16.reshape(1, 1) : pixels16.clone().reshape(1, 1);
    for (int i = 0; i < flat.cols; ++i) {
        const ushort v = flat.at<ushort>(0, i);
        count += (v & 0xFF) != (v >> 8);
    }
    return count;
}

} // namespace zvtest
