/*
 * Converts OpenCV images between one, three and four channels while keeping their depth, and
 * carries or tests the alpha channel. The conversions lean on one table of what full opacity means
 * at each depth, so alpha keeps its meaning when depths differ. Where nothing needs converting,
 * the result is the input Mat itself and shares its pixels.
 */
#include "CvUtils.h"

#include <QDebug>
#include <QUuid>
#include <limits>
#include <opencv2/imgproc.hpp>

namespace {

double opaqueValue(int depth)
{
    switch (depth) {
    case CV_8U: return std::numeric_limits<uchar>::max();
    case CV_8S: return std::numeric_limits<schar>::max();
    case CV_16U: return std::numeric_limits<ushort>::max();
    case CV_16S: return std::numeric_limits<short>::max();
    case CV_32S: return std::numeric_limits<int>::max();
    default: return 1.0;
    }
}

} // namespace

cv::Mat CvUtils::convertC4ToC3(const cv::Mat& image)
{
    cv::Mat out;
    if (image.empty())
        return out;
    switch (image.channels()) {
    case 4: {
        // mixChannels writes into an existing matrix, so the output must be allocated first.
        out.create(image.size(), CV_MAKETYPE(image.depth(), 3));
        const int fromTo[] = {0, 0, 1, 1, 2, 2};
        cv::mixChannels(&image, 1, &out, 1, fromTo, 3);
        break;
    }
    case 3: out = image; break;
    case 1: {
        const cv::Mat planes[] = {image, image, image};
        cv::merge(planes, 3, out);
        break;
    }
    default:
        qWarning() << "CvUtils::convertC4ToC3() - unsupported channel count" << image.channels();
    }
    return out;
}

cv::Mat CvUtils::convertC3ToC4(const cv::Mat& image)
{
    if (image.empty() || image.channels() == 4)
        return image;
    const cv::Mat rgb = image.channels() == 1 ? convertC4ToC3(image) : image;
    if (rgb.channels() != 3) {
        qWarning() << "CvUtils::convertC3ToC4() - unsupported channel count" << image.channels();
        return cv::Mat();
    }
    // The new alpha is fully opaque for the depth: 255 at 8 bits, 65535 at 16, 1.0 for floating
    // point.
    const cv::Mat alpha(rgb.size(), CV_MAKETYPE(rgb.depth(), 1), cv::Scalar(opaqueValue(rgb.depth())));
    cv::Mat out(rgb.size(), CV_MAKETYPE(rgb.depth(), 4));
    const cv::Mat sources[] = {rgb, alpha};
    // Channels are numbered across both sources, so 3 is the alpha plane that follows rgb's 0 to
    // 2.
    const int fromTo[] = {0, 0, 1, 1, 2, 2, 3, 3};
    cv::mixChannels(sources, 2, &out, 1, fromTo, 4);
    return out;
}

cv::Mat CvUtils::withAlphaOf(const cv::Mat& colour, const cv::Mat& source)
{
    if (colour.empty() || source.channels() != 4)
        return colour;
    const cv::Mat rgb = convertC4ToC3(colour);
    if (rgb.empty())
        return colour;
    cv::Mat alpha;
    cv::extractChannel(source, alpha, 3);
    // Rescales between the two opaque values: 8-bit alpha 128 becomes 128 * 65535 / 255 = 32896
    // for a 16-bit colour.
    alpha.convertTo(alpha, rgb.depth(), opaqueValue(rgb.depth()) / opaqueValue(source.depth()));
    if (alpha.size() != rgb.size())
        cv::resize(alpha, alpha, rgb.size(), 0, 0, cv::INTER_LINEAR);
    cv::Mat out(rgb.size(), CV_MAKETYPE(rgb.depth(), 4));
    const cv::Mat sources[] = {rgb, alpha};
    const int fromTo[] = {0, 0, 1, 1, 2, 2, 3, 3};
    cv::mixChannels(sources, 2, &out, 1, fromTo, 4);
    return out;
}

bool CvUtils::hasTransparency(const cv::Mat& image)
{
    if (image.channels() != 4 || image.empty())
        return false;
    cv::Mat alpha;
    cv::extractChannel(image, alpha, 3);
    double lowest = 0;
    cv::minMaxLoc(alpha, &lowest);
    // A single pixel below full opacity is enough to count as transparent.
    return lowest < opaqueValue(image.depth());
}

QString CvUtils::jsonGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}
