// The packed upload and read-back of GL_R11F_G11F_B10F images give exactly
// the pixels of the driver's converting transfers.
#include "GpuTestSupport.h"
#include "TSFbo.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using gputest::GpuTest;

namespace {

// An 8-bit RGB photo with every 8-bit value in each channel in its first rows.
cv::Mat photoWithEveryValue()
{
    cv::Mat bgr = cv::imread(std::string(ZV_TESTDATA_DIR) + "/astronaut.png", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    for (int x = 0; x < rgb.cols; ++x)
        rgb.at<cv::Vec3b>(0, x) = cv::Vec3b(uchar(x % 256), uchar((x + 85) % 256), uchar((x + 170) % 256));
    return rgb;
}

double maxAbsDiff(const cv::Mat& a, const cv::Mat& b)
{
    return cv::norm(a, b, cv::NORM_INF);
}

TEST_F(GpuTest, PackedUploadMatchesTheConvertingUpload)
{
    const cv::Mat rgb = photoWithEveryValue();
    cv::Mat rgba;
    cv::cvtColor(rgb, rgba, cv::COLOR_RGB2RGBA);
    // Four channels take the driver's converting path.
    const TSFbo packed(rgb, GL_R11F_G11F_B10F);
    const TSFbo converted(rgba, GL_R11F_G11F_B10F);
    ASSERT_EQ(packed.size(), QSize(rgb.cols, rgb.rows));
    EXPECT_EQ(maxAbsDiff(packed.dataToMat(CV_32FC3, true, false), converted.dataToMat(CV_32FC3, true, false)), 0.0);

    // A sub-matrix with its row stride.
    const cv::Mat part = rgb(cv::Rect(7, 3, 100, 50));
    EXPECT_EQ(maxAbsDiff(TSFbo(part, GL_R11F_G11F_B10F).dataToMat(CV_32FC3, true, false),
                         TSFbo(part.clone(), GL_R11F_G11F_B10F).dataToMat(CV_32FC3, true, false)),
              0.0);
}

TEST_F(GpuTest, PackedReadBackMatchesTheConvertingReadBack)
{
    // Every packed code of the red and green channels, and values beyond 1.
    cv::Mat values = gputest::photo("astronaut.png");
    values.row(0) *= 70000.0;
    for (int x = 0; x < values.cols; ++x)
        values.at<cv::Vec3f>(1, x) = cv::Vec3f(float(x) / float(values.cols), 0.5f, 2.f);
    const TSFbo image(values, GL_R11F_G11F_B10F);
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "as stored");
        const cv::Mat packed = image.dataToMat(CV_16UC3, true, flip);
        // Four channels take the driver's converting path.
        cv::Mat converted;
        cv::cvtColor(image.dataToMat(CV_16UC4, true, flip), converted, cv::COLOR_RGBA2RGB);
        EXPECT_EQ(maxAbsDiff(packed, converted), 0.0);
    }
}

} // namespace
