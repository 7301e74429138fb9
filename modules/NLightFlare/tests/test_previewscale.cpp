// A flare drawn at a preview's reduced size (images of scale below 1, as the
// editor's low-resolution preview hands over) against the same flare at full
// size: the light lies at the same place and covers the same share of the
// picture, for elements of both generations under the editor's new-effect
// group and under a ray group.
#include "FlareNodeTestSupport.h"
#include "FlareTreeOnServer.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <ostream>

using flarenodetest::elementPreset;
using flarenodetest::groupPreset;
using flarenodetest::workersFor;

namespace {

struct Spot
{
    cv::Point2d centre{-1, -1};
    double area = 0;
};

std::ostream& operator<<(std::ostream& out, const Spot& spot)
{
    return out << "centre (" << spot.centre.x << ", " << spot.centre.y << ") area " << spot.area;
}

// Where the flare adds more than 0.15 (summed over the channels) to the
// photo: the centre and area as fractions of the picture.
Spot addedSpot(const cv::Mat& out, const cv::Mat& photo)
{
    cv::Mat diff = out - photo, sum, mask;
    cv::transform(diff, sum, cv::Matx14f(1, 1, 1, 0));
    cv::threshold(sum, mask, 0.15, 1.0, cv::THRESH_BINARY);
    const cv::Moments m = cv::moments(mask, true);
    if (m.m00 < 1)
        return {};
    return {{m.m10 / m.m00 / out.cols, m.m01 / m.m00 / out.rows}, m.m00 / double(out.total())};
}

struct ScaleCase
{
    const char* name;
    QVariantMap group;
};

void PrintTo(const ScaleCase& scaleCase, std::ostream* out)
{
    *out << scaleCase.name;
}

class FlarePreviewScale : public flarenodetest::FlareNodeGpuTest, public ::testing::WithParamInterface<ScaleCase>
{
protected:
    // The group over a dark photo of the full size times scale, drawn as the
    // root draws its children at that scale; the result at `at`.
    cv::Mat drawn(float scale, const cv::Size& at)
    {
        TNode holder;
        holder.setPreset({{QStringLiteral("_children_"), QVariantList{GetParam().group}}});
        EXPECT_EQ(holder.childCount(), 1);
        if (holder.childCount() != 1)
            return cv::Mat();
        std::unique_ptr<TNodeWorker> worker = workersFor(*holder.childNodes().at(0));
        TSFbo in(photo(cv::Size(int(kFull.width * scale), int(kFull.height * scale))), GL_RGBA32F);
        in.setScale(scale);
        TSFbo out = in.clone();
        QList<const TNodeWorker*> workers;
        EXPECT_TRUE(worker->proc(in, out, workers).isEmpty());
        cv::Mat result;
        cv::resize(out.dataToMat(CV_32FC4), result, at, 0, 0, cv::INTER_AREA);
        return result;
    }

    static cv::Mat photo(const cv::Size& size) { return cv::Mat(size, CV_32FC4, cv::Scalar(0.1, 0.1, 0.1, 1)); }

    const cv::Size kFull{1500, 1000};
};

} // namespace

TEST_P(FlarePreviewScale, ReducedPreviewPlacesTheFlareAsTheFullSize)
{
    const cv::Size at(300, 200);
    const cv::Mat full = drawn(1.f, at);
    ASSERT_FALSE(full.empty());
    const Spot fullSpot = addedSpot(full, photo(at));
    ASSERT_GT(fullSpot.area, 0.0) << "the full size draws the flare";
    for (float scale : {0.5f, 0.235f}) {
        SCOPED_TRACE(scale);
        const Spot previewSpot = addedSpot(drawn(scale, at), photo(at));
        ASSERT_GT(previewSpot.area, 0.0) << "the preview draws the flare";
        EXPECT_NEAR(previewSpot.centre.x, fullSpot.centre.x, 0.02) << previewSpot << " against " << fullSpot;
        EXPECT_NEAR(previewSpot.centre.y, fullSpot.centre.y, 0.02) << previewSpot << " against " << fullSpot;
        EXPECT_NEAR(previewSpot.area / fullSpot.area, 1.0, 0.2) << previewSpot << " against " << fullSpot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Elements, FlarePreviewScale,
    ::testing::Values(
        ScaleCase{"LongSunRays", groupPreset({}, {elementPreset("GStarBurstSunRaysLong")})},
        ScaleCase{"LargeGlowDisc", groupPreset({}, {elementPreset("GGlowDiscFading", {{"scaleToSprite", 1.9}})})},
        ScaleCase{"SecondGenerationDisc",
                  groupPreset({}, {elementPreset("V2GlowDiscFading", {{"scaleToSprite", 1.9}})})},
        ScaleCase{"RayGroupLongSunRays",
                  elementPreset("GGroupOnRay", {{"center", QPointF(0.3, 0.35)}},
                                {elementPreset("GStarBurstSunRaysLong")})}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });
