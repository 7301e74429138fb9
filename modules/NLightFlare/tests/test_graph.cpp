// A whole first-generation flare through the image server's node tree on two
// photos: the star at the light, each disc on the ray at r x the diagonal,
// repeatable renders, a preset round trip, the Position Group following its
// centre, and a clean log. The pictures go to the test artefacts.
#include "FlareTreeOnServer.h"
#include "LogRecorder.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

using flarenodetest::elementPreset;

namespace {

// Fractions of the photo's width and height, not pixels. From here the vector to the middle is
// (0.4, 0.38) of the photo and about 0.39 diagonals long, so a disc at r 0.8 lands near (0.92,
// 0.9), still inside the picture. Moving the light towards the middle leaves the ray without a
// clear direction, and moving it further out can push that disc over the edge.
const QPointF kLight(0.1, 0.12);

// The star comes first and two discs differ just in r. The test counts these entries, so adding or
// dropping one changes the expected 7.
QVariantList wholeFlare()
{
    return {elementPreset("GStarBurstSunRays"),
            elementPreset("GGlowDiscFading", {{"r", 0.3}}),
            elementPreset("GGlowDiscFading", {{"r", 0.8}}),
            elementPreset("GGlowRing", {{"r", 0.5}}),
            elementPreset("GChromaHoop"),
            elementPreset("GStreakCombo"),
            elementPreset("GSpotLight")};
}

QVariantMap rayGroup(const QVariantList& elements)
{
    return elementPreset("GGroupOnRay", {{"center", kLight}}, elements);
}

// What the flare adds to the photo, summed over the channels.
cv::Mat added(const cv::Mat& out, const cv::Mat& photo)
{
    // The photo has to match the render in size, type and three channels. The 1 x 3 matrix then
    // folds each pixel into one signed sum.
    cv::Mat diff = out - photo, sum;
    cv::transform(diff, sum, cv::Matx13f(1, 1, 1));
    return sum;
}

// Cutting 0.01 off first drops the faint differences spread over the picture, which would pull the
// centroid towards the middle. The 0.5 turns pixel indices into pixel centre coordinates. With no
// light left the result is (-1, -1), far from the positions the tests expect.
QPointF addedCentroid(const cv::Mat& out, const cv::Mat& photo)
{
    const cv::Mat light = cv::max(added(out, photo) - 0.01, 0.0);
    const cv::Moments m = cv::moments(light);
    return m.m00 > 0 ? QPointF(m.m10 / m.m00 + 0.5, m.m01 / m.m00 + 0.5) : QPointF(-1, -1);
}

// The centre of the pixels within 0.02 of the most the flare adds.
QPointF brightestSpot(const cv::Mat& out, const cv::Mat& photo)
{
    const cv::Mat light = added(out, photo);
    double most = 0;
    cv::minMaxLoc(light, nullptr, &most);
    cv::Mat top;
    // The maximum lies above its own threshold, so at least one pixel stays set and m00 is not
    // zero. Averaging the set pixels gives the middle of a flat bright core, where the maximum
    // alone could sit at its edge.
    cv::threshold(light, top, most - 0.02, 1.0, cv::THRESH_BINARY);
    const cv::Moments m = cv::moments(top);
    return QPointF(m.m10 / m.m00 + 0.5, m.m01 / m.m00 + 0.5);
}

class FlareGraph : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite() { zvtest::LogRecorder::install(); }
    static void TearDownTestSuite() { zvtest::LogRecorder::uninstall(); }

    // Clears after the server is up, so messages from its start don't count against the test.
    void SetUp() override
    {
        ServerTest::SetUp();
        zvtest::LogRecorder::clear();
    }

    // Scans before the server goes down, so lines logged by that shutdown are not judged. Matching
    // is by substring without regard to case: "linked" counts as "link".
    void TearDown() override
    {
        for (const QString& line : zvtest::LogRecorder::lines())
            for (const char* fault : {"GL error", "qrc:/", "QML", "TypeError", "shader", "link"})
                EXPECT_FALSE(line.contains(QLatin1String(fault), Qt::CaseInsensitive)) << line.toStdString();
        ServerTest::TearDown();
    }

    // imwrite takes BGR, and the conversion to 8 bits saturates, so sums above 1 are stored as 255
    // instead of wrapping round.
    static void keep(const cv::Mat& out, const std::string& name)
    {
        cv::Mat bgr;
        cv::cvtColor(out, bgr, cv::COLOR_RGB2BGR);
        bgr.convertTo(bgr, CV_8U, 255.0);
        EXPECT_TRUE(cv::imwrite(std::string(NLF_ARTEFACT_DIR) + "/" + name, bgr));
    }
};

} // namespace

TEST_F(FlareGraph, WholeFlareOnTwoPhotos)
{
    for (const char* name : {"coffee.png", "chelsea.png"}) {
        SCOPED_TRACE(name);
        const cv::Mat photo = gputest::photo(name);
        flarenodetest::FlareTreeOnServer tree(*m_server);
        const QPointF light(kLight.x() * photo.cols, kLight.y() * photo.rows);
        const QPointF middle(photo.cols / 2.0, photo.rows / 2.0);
        const double diagonal = std::hypot(photo.cols, photo.rows);
        // A unit vector in pixels. Taken from the fractions instead, it would point wrongly on any
        // photo that is not square.
        const QPointF towards = (middle - light) / std::hypot(middle.x() - light.x(), middle.y() - light.y());

        TNode* star = tree.build(rayGroup({elementPreset("GStarBurstSunRays")}));
        ASSERT_NE(star, nullptr);
        const cv::Mat starOut = tree.render(photo);
        ASSERT_FALSE(starOut.empty());
        const QPointF brightest = brightestSpot(starOut, photo);
        EXPECT_NEAR(brightest.x(), light.x(), 2.0);
        EXPECT_NEAR(brightest.y(), light.y(), 2.0);

        for (double r : {0.3, 0.8}) {
            SCOPED_TRACE(r);
            tree.build(rayGroup({elementPreset("GGlowDiscFading", {{"r", r}})}));
            const QPointF centroid = addedCentroid(tree.render(photo), photo);
            // On a 600 x 400 photo the light is at (60, 48), the diagonal 721.1 and the direction
            // (0.845, 0.535). With r 0.3 the disc belongs 216.3 pixels along, at about (242.8,
            // 163.7).
            const QPointF expected = light + towards * (r * diagonal);
            EXPECT_NEAR(centroid.x(), expected.x(), 2.0);
            EXPECT_NEAR(centroid.y(), expected.y(), 2.0);
        }

        TNode* group = tree.build(rayGroup(wholeFlare()));
        ASSERT_EQ(group->childCount(), 7);
        const cv::Mat first = tree.render(photo);
        ASSERT_FALSE(first.empty());
        EXPECT_GT(cv::sum(added(first, photo))[0], cv::sum(added(starOut, photo))[0]) << "the elements add light";
        // Exact equality holds only if nothing in the render depends on time or chance.
        EXPECT_EQ(gputest::maxDiff(tree.render(photo), first), 0.0) << "two runs alike";
        keep(first, std::string("flare_") + name);

        const QVariantMap saved = group->preset();
        // Building a bare group in between makes sure the last render comes from the saved map and
        // not from a tree left standing.
        tree.build(elementPreset("GGroupOnRay"));
        tree.build(saved);
        EXPECT_EQ(gputest::maxDiff(tree.render(photo), first), 0.0) << "the restored preset draws the same";
    }
}

TEST_F(FlareGraph, PositionGroupFollowsItsCentre)
{
    const cv::Mat photo = gputest::photo("coffee.png");
    flarenodetest::FlareTreeOnServer tree(*m_server);
    // Both centres go through one tree, so the second pass also shows that nothing of the first
    // position lingers.
    for (const QPointF& centre : {QPointF(0.3, 0.4), QPointF(0.65, 0.55)}) {
        SCOPED_TRACE(centre.x());
        tree.build(elementPreset("GGroupOnXY", {{"center", centre}}, {elementPreset("GGlowDiscFading")}));
        const QPointF centroid = addedCentroid(tree.render(photo), photo);
        EXPECT_NEAR(centroid.x(), centre.x() * photo.cols, 2.0);
        EXPECT_NEAR(centroid.y(), centre.y() * photo.rows, 2.0);
    }
}
