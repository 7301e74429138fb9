/*
 * Makes images in memory, stores them and takes files apart again without going through
 * ImageIOManager, so a test can compare that code's results with ones reached another way. photo8
 * starts the chain: the 16-bit, fine-sampled and alpha variants build on its RGB pixels,
 * writeWithOiio stores such images, and readRaw with iccOf shows what a file really holds. Colours
 * stay RGB and alpha stays straight throughout. The file writers and readers report failure by
 * their result (false, ok unset, no bytes) and assert nothing, so the caller must check it.
 */
#pragma once

// Helpers of the image-file tests: test photos, files written with
// OpenImageIO directly, raw read-back, and an Adobe RGB (1998) <-> sRGB
// reference computed from the published matrices (independent of LittleCMS).

#include <OpenImageIO/imagebuf.h>
#include <OpenImageIO/imageio.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

namespace filetest {

inline std::string photoPath(const char* name)
{
    return std::string(ZV_TESTDATA_DIR) + "/" + name;
}

// A test photo as stored, RGB, 8 bits.
inline cv::Mat photo8(const char* name)
{
    // The pixels stay in the file's row order, whatever orientation it is tagged with. A photo
    // that cannot be read comes back empty, and cvtColor then throws.
    const cv::Mat bgr = cv::imread(photoPath(name), cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    return rgb;
}

inline cv::Mat to16(const cv::Mat& image8)
{
    cv::Mat out;
    // 257 maps 0..255 onto 0..65535 exactly: 128 becomes 32896 and 255 becomes 65535.
    image8.convertTo(out, CV_16U, 257.0);
    return out;
}

inline cv::Mat photo16(const char* name)
{
    return to16(photo8(name));
}

// A 16-bit RGB image whose samples are not all multiples of 257.
inline cv::Mat fine16(const char* name)
{
    // Multiples of 257 survive a detour through 8 bits unnoticed. The offset of 0 to 199 added
    // here makes such a loss visible: x 10, y 5, channel 2 adds 70 + 65 + 10 = 145. The cap keeps
    // bright samples from wrapping round to dark.
    cv::Mat image = photo16(name);
    for (int y = 0; y < image.rows; ++y) {
        auto* p = image.ptr<cv::Vec3w>(y);
        for (int x = 0; x < image.cols; ++x)
            for (int c = 0; c < 3; ++c)
                p[x][c] = ushort(std::min(65535, p[x][c] + (x * 7 + y * 13 + c * 5) % 200));
    }
    return image;
}

// The image with a fourth channel: a diagonal ramp from 0 to 65535 (or 255).
inline cv::Mat withAlphaRamp(const cv::Mat& rgb)
{
    const double full = rgb.depth() == CV_8U ? 255.0 : 65535.0;
    cv::Mat alpha(rgb.size(), CV_MAKETYPE(rgb.depth(), 1));
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            // The divisor is x + y at the last pixel, so the ramp ends exactly at full. An image
            // of 3 x 2 at 16 bits gets 0, 21845, 43690 and 65535.
            const double v = full * (x + y) / double(rgb.cols + rgb.rows - 2);
            if (rgb.depth() == CV_8U)
                alpha.at<uchar>(y, x) = uchar(std::lround(v));
            else
                alpha.at<ushort>(y, x) = ushort(std::lround(v));
        }
    std::vector<cv::Mat> planes;
    cv::split(rgb, planes);
    planes.push_back(alpha);
    cv::Mat rgba;
    cv::merge(planes, rgba);
    return rgba;
}

// A 16-bit straight-alpha image as a file without alpha shows it: over white.
inline cv::Mat ontoWhite(const cv::Mat& rgba)
{
    cv::Mat rgb(rgba.size(), CV_16UC3);
    for (int y = 0; y < rgba.rows; ++y) {
        for (int x = 0; x < rgba.cols; ++x) {
            const cv::Vec4w p = rgba.at<cv::Vec4w>(y, x);
            // Blended on the stored values, without linearising. A sample of 10000 with alpha
            // 13107 (0.2) gives 2000 + 52428 = 54428; at alpha 0 the hidden colour vanishes and
            // white is left.
            const double a = p[3] / 65535.0;
            for (int c = 0; c < 3; ++c)
                rgb.at<cv::Vec3w>(y, x)[c] = cv::saturate_cast<ushort>(p[c] * a + 65535.0 * (1.0 - a));
        }
    }
    return rgb;
}

inline cv::Mat grey(const cv::Mat& rgb)
{
    cv::Mat out;
    // Red and blue weigh differently, so the input must be in RGB order; the depth is kept.
    cv::cvtColor(rgb, out, cv::COLOR_RGB2GRAY);
    return out;
}

// Channel-wise copy of a 1- or 2-channel image into RGB(A).
inline cv::Mat greyToRgb(const cv::Mat& image)
{
    std::vector<cv::Mat> planes;
    cv::split(image, planes);
    // The three entries share one plane's pixels; merge copies them into an image of its own.
    std::vector<cv::Mat> out{planes[0], planes[0], planes[0]};
    if (planes.size() == 2)
        out.push_back(planes[1]);
    cv::Mat merged;
    cv::merge(out, merged);
    return merged;
}

// Writes `pixels` (channels in file order) with OpenImageIO; `configure` adds
// attributes. Straight alpha.
inline bool writeWithOiio(const std::string& path, const cv::Mat& pixels,
                          const std::function<void(OIIO::ImageSpec&)>& configure = {})
{
    const OIIO::TypeDesc type = pixels.depth() == CV_8U ? OIIO::TypeDesc::UINT8 : OIIO::TypeDesc::UINT16;
    OIIO::ImageSpec spec(pixels.cols, pixels.rows, pixels.channels(), type);
    // Two or four channels mean that the last is alpha. Without the attribute OpenImageIO takes
    // the colours as already multiplied by alpha.
    if (pixels.channels() == 2 || pixels.channels() == 4) {
        spec.alpha_channel = pixels.channels() - 1;
        spec.attribute("oiio:UnassociatedAlpha", 1);
    }
    // Called after the defaults and before the file is opened, so it can override any of them and
    // still reach the file.
    if (configure)
        configure(spec);
    auto out = OIIO::ImageOutput::create(path);
    if (!out || !out->open(path, spec))
        return false;
    // No strides are passed, so the rows must lie without gaps: clone a part of a larger image
    // first.
    const bool ok = out->write_image(type, pixels.data);
    // Closes even after a failed write, and counts a failure that shows only on closing.
    return out->close() && ok;
}

// The file as stored: spec and samples (no colour conversion, no orientation,
// straight alpha), at 16 bits or at the file's 8 bits.
struct RawFile
{
    OIIO::ImageSpec spec;
    cv::Mat pixels;
    bool ok = false;
};

inline RawFile readRaw(const std::string& path, bool as16 = true)
{
    RawFile raw;
    OIIO::ImageSpec config;
    // Keeps OpenImageIO from multiplying the colours by alpha as it reads.
    config.attribute("oiio:UnassociatedAlpha", 1);
    auto in = OIIO::ImageInput::open(path, &config);
    if (!in)
        return raw;
    raw.spec = in->spec();
    // A file of more than 8 bits is read at 16 even when as16 is false; 8-bit samples read at 16
    // are scaled to the full range.
    const bool eight = !as16 && raw.spec.format == OIIO::TypeDesc::UINT8;
    raw.pixels.create(raw.spec.height, raw.spec.width, CV_MAKETYPE(eight ? CV_8U : CV_16U, raw.spec.nchannels));
    raw.ok = in->read_image(0, 0, 0, raw.spec.nchannels, eight ? OIIO::TypeDesc::UINT8 : OIIO::TypeDesc::UINT16,
                            raw.pixels.data);
    return raw;
}

inline std::vector<unsigned char> iccOf(const OIIO::ImageSpec& spec)
{
    const OIIO::ParamValue* icc = spec.find_attribute("ICCProfile");
    if (!icc)
        return {};
    // The bytes belong to the spec, hence the copy. No profile gives an empty vector.
    const auto* bytes = static_cast<const unsigned char*>(icc->data());
    return std::vector<unsigned char>(bytes, bytes + icc->datasize());
}

inline QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened and an empty one both give no bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline double maxDiff(const cv::Mat& a, const cv::Mat& b)
{
    // 1e9 lies beyond any 16-bit difference, so images of another size or type fail every
    // tolerance instead of making norm throw.
    if (a.size() != b.size() || a.type() != b.type())
        return 1e9;
    return cv::norm(a, b, cv::NORM_INF);
}

// --- Adobe RGB (1998) <-> sRGB from the published definitions (D65 both) ---

inline double srgbEncode(double v)
{
    // Out-of-range input would come out beyond 0..1. The two branches meet at 0.0031308, which
    // encodes to about 0.04045, the threshold srgbDecode uses.
    v = std::clamp(v, 0.0, 1.0);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}
inline double srgbDecode(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
const double kAdobeGamma = 563.0 / 256.0;

inline cv::Matx33d srgbToXyz()
{
    // Row by row X, Y, Z. The rows here and in adobeToXyz add up to the same white (0.95047, 1,
    // 1.08883), so white stays white without adaptation.
    return {0.4124564, 0.3575761, 0.1804375, 0.2126729, 0.7151522, 0.0721750, 0.0193339, 0.1191920, 0.9503041};
}
inline cv::Matx33d adobeToXyz()
{
    return {0.5767309, 0.1855540, 0.1881852, 0.2973769, 0.6273491, 0.0752741, 0.0270343, 0.0706872, 0.9911085};
}

// `rgb` 16U 3 channels; `toAdobe` picks the direction.
inline cv::Mat convertAdobe(const cv::Mat& rgb, bool toAdobe)
{
    // Applied from right to left: the source's RGB to XYZ, then XYZ to the target's RGB.
    const cv::Matx33d m = toAdobe ? adobeToXyz().inv() * srgbToXyz() : srgbToXyz().inv() * adobeToXyz();
    cv::Mat out(rgb.size(), CV_16UC3);
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            const cv::Vec3w in = rgb.at<cv::Vec3w>(y, x);
            cv::Vec3d linear;
            for (int c = 0; c < 3; ++c) {
                const double v = in[c] / 65535.0;
                // The matrix holds for linear light only, so the source's curve comes off first
                // and the target's goes on after it.
                linear[c] = toAdobe ? srgbDecode(v) : std::pow(v, kAdobeGamma);
            }
            const cv::Vec3d converted = m * linear;
            for (int c = 0; c < 3; ++c) {
                // Colours outside the target's range are cut off: Adobe RGB's pure green has about
                // -0.398 of red in linear sRGB, which becomes 0. A negative value raised to 1 /
                // kAdobeGamma would be NaN.
                const double v = std::clamp(converted[c], 0.0, 1.0);
                const double encoded = toAdobe ? std::pow(v, 1.0 / kAdobeGamma) : srgbEncode(v);
                out.at<cv::Vec3w>(y, x)[c] = ushort(std::lround(encoded * 65535.0));
            }
        }
    return out;
}

} // namespace filetest
