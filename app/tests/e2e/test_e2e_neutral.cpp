// An Apply of the "Image/Raw Adjust" card with nothing changed on the
// node-editor edition "Filter Mosarco", saved as a 16-bit PNG: the file holds
// each value's nearest one of the effects' working format, so a grey ramp
// stays grey and the channel means barely move; a second Apply changes
// nothing more. NeutralApplyDriver.qml plays the person; this side writes the
// picture, types into the file dialogs, plays the pointer and checks the
// files.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <gtest/gtest.h>
#include <iostream>
#include <opencv2/imgcodecs.hpp>

namespace {

using namespace e2e;

struct NeutralCase
{
    const char* file;
    cv::Mat (*picture)();
};

cv::Mat greyRamp()
{
    cv::Mat ramp(300, 1024, CV_8UC3);
    for (int x = 0; x < ramp.cols; ++x)
        ramp.col(x).setTo(cv::Scalar::all(x / 4));
    return ramp;
}

cv::Mat photo()
{
    return cv::imread(ZV_TESTDATA_DIR "/coffee.png", cv::IMREAD_COLOR);
}

// Channel means in levels of 255 (B, G, R as read).
cv::Scalar means(const cv::Mat& image)
{
    return cv::mean(image) * (image.depth() == CV_16U ? 255.0 / 65535.0 : 1.0);
}

class NeutralApplyPath : public NodeEditorPath, public ::testing::WithParamInterface<NeutralCase>
{
};

} // namespace

TEST_P(NeutralApplyPath, AppliedWithNothingChangedTheSavedFileKeepsTheMeans)
{
    const NeutralCase c = GetParam();
    const cv::Mat original = c.picture();
    ASSERT_FALSE(original.empty());
    ASSERT_TRUE(cv::imwrite((pictures() + "/" + c.file).toStdString(), original));

    FileDialogTyper dialogs({{"Open an Image", c.file}, {"Save Image", "neutral-once.png"},
                             {"Save Image", "neutral-twice.png"}},
                            pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("NeutralApplyDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("neutral-apply-") + c.file);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "opened", "applied 1", "exported neutral-once.png", "applied 2",
                             "exported neutral-twice.png", "exit"});
    EXPECT_EQ(dialogs.typed(), 3) << "the open and both save dialogs are answered";

    const cv::Mat once = cv::imread((pictures() + "/neutral-once.png").toStdString(), cv::IMREAD_UNCHANGED);
    const cv::Mat twice = cv::imread((pictures() + "/neutral-twice.png").toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(once.type(), CV_16UC3) << "a 16-bit PNG";
    ASSERT_EQ(once.size(), original.size());
    const cv::Scalar before = means(original), after = means(once);
    std::cout << c.file << ": means (R G B) " << before[2] << " " << before[1] << " " << before[0] << " -> "
              << after[2] << " " << after[1] << " " << after[0] << std::endl;
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(after[ch], before[ch], 0.3) << "channel " << ch << " (B, G, R)";
    cv::Mat wide, difference;
    original.convertTo(wide, CV_16UC3, 257.0);
    cv::absdiff(once, wide, difference);
    // Half the working format's step at the top octave: 1 level of 255 for
    // red and green, 2 for blue.
    std::vector<cv::Mat> channels;
    cv::split(difference, channels);
    EXPECT_LE(cv::norm(channels[0], cv::NORM_INF), 2 * 257 + 1) << "blue";
    EXPECT_LE(cv::norm(channels[1], cv::NORM_INF), 257 + 1) << "green";
    EXPECT_LE(cv::norm(channels[2], cv::NORM_INF), 257 + 1) << "red";
    EXPECT_EQ(cv::norm(twice, once, cv::NORM_INF), 0.0) << "a second neutral Apply changes nothing";
}

INSTANTIATE_TEST_SUITE_P(RampAndPhoto, NeutralApplyPath,
                         ::testing::Values(NeutralCase{"ramp.png", greyRamp}, NeutralCase{"coffee.png", photo}),
                         [](const auto& info) { return std::string(info.index == 0 ? "GreyRamp" : "Photo"); });
