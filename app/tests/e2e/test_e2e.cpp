// A person's path on the real program, started as the external editor of a
// copy of a test photo: window, painting, brush size, undo, before/after,
// JPEG and 16-bit TIFF export, Apply. E2eDriver.qml plays the person; this
// side checks what it left behind.
#include "ProgramEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <string>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

// Mean absolute difference per channel on a 0..255 scale, after bringing
// both to the size of a.
double meanDifference(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat a8, b8, bs;
    a.convertTo(a8, CV_32F, a.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    b.convertTo(b8, CV_32F, b.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
    cv::resize(b8, bs, a8.size(), 0, 0, cv::INTER_AREA);
    cv::Mat diff;
    cv::absdiff(a8, bs, diff);
    const cv::Scalar m = cv::mean(diff);
    return (m[0] + m[1] + m[2]) / 3.0;
}

cv::Mat readColour(const QString& path)
{
    cv::Mat image = cv::imread(path.toStdString(), cv::IMREAD_UNCHANGED);
    if (!image.empty() && image.channels() == 4)
        cv::cvtColor(image, image, cv::COLOR_BGRA2BGR);
    return image;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(PersonsPath, PhotoPaintedComparedAndSaved)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString photo = work.path() + "/coffee.png";
    ASSERT_TRUE(QFile::copy(ZV_TESTDATA_DIR "/coffee.png", photo));
    const cv::Mat original = readColour(photo);
    ASSERT_FALSE(original.empty());

    ProgramEnvironment env;
    ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM, "-edit", photo.toStdString()});
    env.apply(process, "E2eDriver.qml");
    ASSERT_TRUE(process.start());
    const ProcessResult result = process.wait(600000);

    // The grabs are kept whatever the outcome, for a look at a failed run.
    QDir().mkpath(ZV_E2E_ARTEFACTS);
    for (const QString& name : QDir(work.path()).entryList({"*.png", "*.jpg", "*.tif"})) {
        QFile::remove(ZV_E2E_ARTEFACTS "/" + name);
        QFile::copy(work.path() + "/" + name, ZV_E2E_ARTEFACTS "/" + name);
    }

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_FALSE(contains(result.err, "e2e: FAIL")) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    for (const char* step : {"e2e: window", "e2e: module", "e2e: painted", "e2e: brushsize", "e2e: undone",
                             "e2e: before", "e2e: after", "e2e: exported e2e.jpg", "e2e: exported e2e.tif",
                             "e2e: apply"})
        EXPECT_TRUE(contains(result.err, step)) << step << "\n" << result.err;

    // The window grabs are artefacts only: the preview does not show in
    // them yet (the welcome dialog covers the window, the view stays dark).
    for (const char* name : {"painted", "brushsize", "undone", "before", "after", "apply"})
        EXPECT_TRUE(QFileInfo::exists(work.path() + "/" + name + ".png")) << name;

    const cv::Mat jpeg = readColour(work.path() + "/e2e.jpg");
    const cv::Mat tiff = readColour(work.path() + "/e2e.tif");
    ASSERT_FALSE(jpeg.empty());
    ASSERT_FALSE(tiff.empty());
    EXPECT_EQ(tiff.depth(), CV_16U);
    EXPECT_EQ(jpeg.size(), original.size());
    EXPECT_EQ(tiff.size(), original.size());
    EXPECT_GT(meanDifference(original, jpeg), 5.0) << "the JPEG must be painted";
    EXPECT_GT(meanDifference(original, tiff), 5.0) << "the TIFF must be painted";
    EXPECT_LT(meanDifference(jpeg, tiff), 3.0) << "both files hold the same painting";
}
