/*
 * Writes cut-out photos with a computed alpha mask and checks what the program saves or shows of
 * them. Both writers share one helper and differ in the mask and in the grey stored under
 * transparent pixels. The checks compute the same mask afresh instead of reading the source file
 * back, so a change to a mask function changes the input and the expectation together. The checks
 * with ASSERT return early from their own function only; the calling test goes on.
 */
#include "CutOutPhoto.h"

#include "E2eChecks.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace e2e {

namespace {

// The half side is 256, so 16 pixels remain between the disc and the middle of each side, as wide
// as the soft band.
constexpr int kRadius = 240; // of the opaque disc

bool writeWithAlpha(const QString& path, const cv::Mat& alpha, int hidden)
{
    cv::Mat photo = cv::imread(ZV_TESTDATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
    if (photo.empty())
        return false;
    cv::resize(photo, photo, cv::Size(kCutOutSide, kCutOutSide), 0, 0, cv::INTER_AREA);
    // Done after the resize, so the hidden grey is not averaged into visible pixels; only pixels
    // with an alpha of exactly 0 are painted.
    photo.setTo(cv::Scalar::all(hidden), alpha == 0);
    cv::Mat bgra;
    cv::cvtColor(photo, bgra, cv::COLOR_BGR2BGRA);
    // Replaces the fully opaque channel that cvtColor has just added.
    cv::insertChannel(alpha, bgra, 3);
    return cv::imwrite(path.toStdString(), bgra);
}

} // namespace

cv::Mat cutOutAlpha()
{
    cv::Mat alpha(kCutOutSide, kCutOutSide, CV_8UC1, cv::Scalar(0));
    // The anti-aliased rim holds values between 0 and 255, so the mask is not strictly two-valued.
    cv::circle(alpha, {kCutOutSide / 2, kCutOutSide / 2}, kRadius, cv::Scalar(255), -1, cv::LINE_AA);
    return alpha;
}

cv::Mat softCutOutAlpha()
{
    cv::Mat alpha(kCutOutSide, kCutOutSide, CV_8UC1);
    const double centre = (kCutOutSide - 1) / 2.0;
    for (int y = 0; y < kCutOutSide; ++y)
        for (int x = 0; x < kCutOutSide; ++x) {
            // Negative inside the disc, where the formula passes 255 and saturates. At 4 pixels
            // outside it gives 255 * (1 - 4/16) = 191, and from 16 pixels on it is 0.
            const double outside = std::hypot(x - centre, y - centre) - kRadius;
            alpha.at<uchar>(y, x) = cv::saturate_cast<uchar>(255.0 * (1.0 - outside / kSoftBand));
        }
    return alpha;
}

bool writeCutOut(const QString& path)
{
    return writeWithAlpha(path, cutOutAlpha(), 0);
}

bool writeSoftCutOut(const QString& path, int hidden)
{
    return writeWithAlpha(path, softCutOutAlpha(), hidden);
}

double softEdgeDifference(const cv::Mat& a, const cv::Mat& b)
{
    const cv::Mat alpha = softCutOutAlpha();
    // Unfit images get the largest possible result, so they fail any limit below 1.
    if (a.size() != alpha.size() || b.size() != alpha.size() || a.depth() != CV_8U || b.depth() != CV_8U
        || a.channels() < 3 || b.channels() < 3)
        return 1.0;
    double worst = 0;
    // Each image is stepped by its own channel count, so BGR can be compared with BGRA. A colour
    // difference of 51 under alpha 128 counts as 128/255 * 51/255, about 0.1; under alpha 0 it
    // counts as nothing.
    for (int y = 0; y < alpha.rows; ++y)
        for (int x = 0; x < alpha.cols; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, alpha.at<uchar>(y, x) / 255.0
                                            * std::abs(a.ptr<uchar>(y)[x * a.channels() + c]
                                                       - b.ptr<uchar>(y)[x * b.channels() + c]) / 255.0);
    return worst;
}

void expectSoftAlpha(const cv::Mat& saved, const char* what)
{
    ASSERT_EQ(saved.type(), CV_8UC4) << what;
    cv::Mat alpha;
    cv::extractChannel(saved, alpha, 3);
    // The infinity norm is the largest single difference, so one pixel off by 2 fails.
    EXPECT_LE(cv::norm(alpha, softCutOutAlpha(), cv::NORM_INF), 1.0) << what << ": the soft alpha as it was";
}

cv::Mat viewCorner(const QString& grabPath, const QRect& view, int side)
{
    return partOf(grabPath, QRect(view.topLeft(), QSize(side, side)));
}

void expectCheckerboard(const cv::Mat& shownCorner, const char* what)
{
    ASSERT_FALSE(shownCorner.empty()) << what;
    cv::Mat grey;
    cv::cvtColor(shownCorner, grey, cv::COLOR_BGR2GRAY);
    // Takes greys 199 to 209 as light and, below, 148 to 158 as dark. Each must cover more than a
    // third of the corner, so a plain area of one tone fails.
    const int light = cv::countNonZero(cv::abs(grey - 204) < 6);
    const int dark = cv::countNonZero(cv::abs(grey - 153) < 6);
    EXPECT_GT(light, int(grey.total()) / 3) << what << ": the light squares";
    EXPECT_GT(dark, int(grey.total()) / 3) << what << ": the dark squares";
}

void expectAlphaKept(const QString& path, int bits)
{
    SCOPED_TRACE(path.toStdString());
    const cv::Mat saved = cv::imread(path.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(saved.channels(), 4);
    ASSERT_EQ(saved.size(), cv::Size(kCutOutSide, kCutOutSide));
    if (bits != 0)
        EXPECT_EQ(saved.depth(), bits == 16 ? CV_16U : CV_8U) << bits << " bits";
    if (QFileInfo(path).suffix() == "png") {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Byte 25 of a PNG follows the signature, the chunk header, the width, the height and the
        // bit depth.
        EXPECT_EQ(int(file.read(26).at(25)), 6) << "colour type RGBA";
    }
    cv::Mat alpha;
    cv::extractChannel(saved, alpha, 3);
    // 65535 / 257 is exactly 255, so 16-bit alpha lands on the 8-bit scale; the tolerance of 1
    // below leaves room for rounding.
    alpha.convertTo(alpha, CV_8U, saved.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    cv::Mat difference;
    cv::absdiff(alpha, cutOutAlpha(), difference);
    EXPECT_LE(cv::norm(difference, cv::NORM_INF), 1.0) << "the source's alpha, as it was";
}

std::vector<std::string> depthKeys(int bits)
{
    if (bits == 16)
        return {"Return"};
    // Two tabs reach the bit-depth box, Up leaves the preselected 16 bits, and Return accepts. Any
    // value but 16 ends up here.
    return {"Tab", "Tab", "Up", "Return"};
}

double discDifference(const QString& path, const cv::Mat& original)
{
    cv::Mat colour = readColour(path);
    // An unreadable file has size 0 x 0 and also gives -1, a value no real difference can have.
    if (colour.size() != original.size())
        return -1;
    if (colour.depth() == CV_16U)
        colour.convertTo(colour, CV_8U, 1.0 / 257.0);
    // The corners of this square lie 150 * 1.414 = 212 pixels from the centre, within the radius
    // of 240, so no edge pixel counts.
    const cv::Rect inside(kCutOutSide / 2 - 150, kCutOutSide / 2 - 150, 300, 300);
    return meanDifference(colour(inside), original(inside));
}

void expectOverWhite(const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    const cv::Mat saved = readColour(path);
    ASSERT_EQ(saved.size(), cv::Size(kCutOutSide, kCutOutSide));
    cv::Mat grey;
    cv::cvtColor(saved(cv::Rect(0, 0, 40, 40)), grey, cv::COLOR_BGR2GRAY);
    double darkest = 0;
    cv::minMaxLoc(grey, &darkest);
    // The minimum is tested, so a single darker pixel fails; for 16 bits the limit becomes 245 *
    // 257 = 62965.
    EXPECT_GE(darkest, saved.depth() == CV_16U ? 245.0 * 257 : 245.0) << "the corners over white";
}

} // namespace e2e
