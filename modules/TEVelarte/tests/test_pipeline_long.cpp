// Full resolution is not capped: an 8000 x 6000 output run adjusts, paints,
// smudges and textures at 8000 x 6000, with the strokes placed on the
// 2048 x 1536 preprocessing image. Labelled "long".
#include "VelarteServerFixture.h"

using namespace velartetest;

class VelartePipelineLong : public VelarteServerTest
{
};

TEST_F(VelartePipelineLong, OutputOfAnEightThousandPixelImageIsPaintedAtFullSize)
{
    TVelarte effect;
    effect.setstroke_smudgesize(0.2f);
    effect.setbg_canvas_texture_strength(0.5f);
    const cv::Mat large = photo("rocket.jpg", cv::Size(8000, 6000));
    setInput(effect, large);
    ASSERT_TRUE(output(effect, 900000));

    const QStringList prep = LogRecorder::startingWith(kPreprocessing);
    ASSERT_EQ(prep.size(), 1);
    EXPECT_TRUE(prep[0].contains("QSize(2048, 1536)")) << prep[0].toStdString();
    const QStringList working = LogRecorder::startingWith("***********Input Size:********");
    ASSERT_EQ(working.size(), 1);
    EXPECT_TRUE(working[0].contains("QSize(8000, 6000)")) << working[0].toStdString();
    EXPECT_EQ(LogRecorder::countStartingWith(kPainting), 1);

    const TSMat out = effect.output();
    ASSERT_EQ(out.size(), QSize(8000, 6000));
    // Painted, not copied: the result follows the photo but is not it.
    cv::Mat out8;
    out.mat().convertTo(out8, CV_8UC3, 1.0 / 257.0);
    cv::Mat small, smallInput;
    cv::resize(out8, small, cv::Size(400, 300), 0, 0, cv::INTER_AREA);
    cv::resize(large, smallInput, cv::Size(400, 300), 0, 0, cv::INTER_AREA);
    cv::Mat diff;
    cv::absdiff(small, smallInput, diff);
    const double meanDiff = cv::mean(diff)[0];
    EXPECT_GT(meanDiff, 1.0);
    EXPECT_LT(meanDiff, 80.0);
}
