// The stroke sampler: adaptive Poisson-disk packing of a grey map.
#include "AIS.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>

using Sampling::Disk;
using Sampling::GenStroke;

namespace {

// Two pi, the end of a new disk's free arc. A default Arc ends at 6.28 instead, so the two are not
// interchangeable in the exact checks below.
constexpr float kFullCircle = 6.283185f;

// Gives an empty map when the photo can't be read, since imread reports failure that way and
// cvtColor would throw on it. A test that needs the photo has to check for empty, because sampling
// an empty map just gives no strokes.
cv::Mat photoGrey(const char* file)
{
    const cv::Mat colour = cv::imread(std::string(ZV_TESTDATA_DIR) + "/" + file, cv::IMREAD_COLOR);
    cv::Mat grey;
    if (!colour.empty())
        cv::cvtColor(colour, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

// drawStroke leaves its result in the static GenStroke::points, which the next run replaces.
// Returning a copy lets a test hold the strokes of several runs side by side. The map parameter is
// only a new header on the caller's pixels, so a write by the sampler would show in the caller's
// map.
std::vector<Disk> sample(cv::Mat map, int quota)
{
    GenStroke::drawStroke(map, quota, map.size());
    return GenStroke::points;
}

// Exact comparison of floats on purpose: equal input has to repeat bit for bit and in the same
// order, not just nearly. The arcs are left out.
bool sameDisks(const std::vector<Disk>& a, const std::vector<Disk>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].center != b[i].center || a[i].radius != b[i].radius)
            return false;
    return true;
}

} // namespace

TEST(StrokeSampler, SameMapAndQuotaGiveTheSameStrokes)
{
    const cv::Mat map = photoGrey("coffee.png");
    ASSERT_FALSE(map.empty());
    // A plain Mat copy would share the pixels and change along with the map, so the comparison at
    // the end needs a clone.
    const cv::Mat before = map.clone();

    const std::vector<Disk> first = sample(map, 512);
    // A different photo is sampled between the two equal runs, so anything it left behind in the
    // static state would make the second result differ from the first.
    const std::vector<Disk> other = sample(photoGrey("chelsea.png"), 512);
    const std::vector<Disk> second = sample(map, 512);

    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(sameDisks(first, second));
    // Without this, a sampler that gave the same disks for every map would pass the check above.
    EXPECT_FALSE(sameDisks(first, other));
    EXPECT_EQ(cv::norm(map, before, cv::NORM_INF), 0.0) << "the map is not modified";
}

TEST(StrokeSampler, LargerQuotaGivesAboutAThirdAsManyStrokes)
{
    for (const char* file : {"coffee.png", "astronaut.png"}) {
        SCOPED_TRACE(file);
        const cv::Mat map = photoGrey(file);
        ASSERT_FALSE(map.empty());
        const size_t fine = sample(map, 512).size();
        const size_t coarse = sample(map, 1536).size();
        ASSERT_GT(fine, 0u);
        // Three times the quota per stroke should leave a third of the strokes, 512 / 1536 = 0.33.
        // The limits are wide because the packing doesn't hit the quota exactly.
        const double ratio = double(coarse) / double(fine);
        std::cout << file << ": " << fine << " strokes at 512, " << coarse << " at 1536\n";
        EXPECT_GT(ratio, 0.2) << coarse << " / " << fine;
        EXPECT_LT(ratio, 0.5) << coarse << " / " << fine;

        // The count follows the total ink over the quota.
        const double expected = double(GenStroke::TotalDensity(map)) / 512.0;
        EXPECT_GT(double(fine), 0.5 * expected);
        EXPECT_LT(double(fine), 1.5 * expected);
    }
}

TEST(StrokeSampler, WhiteOrTooLightMapGivesNoStrokes)
{
    cv::Mat white(200, 300, CV_8UC1, cv::Scalar(255));
    EXPECT_TRUE(sample(white, 512).empty());

    // Ink below one quota: no base radius, no strokes.
    cv::Mat nearlyWhite = white.clone();
    // One black pixel holds 255 of ink, less than the 512 that a single stroke needs.
    nearlyWhite.at<unsigned char>(10, 10) = 0;
    EXPECT_TRUE(sample(nearlyWhite, 512).empty());

    EXPECT_TRUE(sample(cv::Mat(), 512).empty());
}

TEST(StrokeSampler, UnusableArgumentsGiveNoStrokes)
{
    cv::Mat black(64, 64, CV_8UC1, cv::Scalar(0));
    // Fills GenStroke::points first, so the empty result after the next call shows that a refused
    // call also drops the strokes of the run before it.
    ASSERT_FALSE(sample(black, 512).empty());

    GenStroke::drawStroke(black, 0, black.size());
    EXPECT_TRUE(GenStroke::points.empty());
    GenStroke::drawStroke(black, 512, cv::Size(0, 64));
    EXPECT_TRUE(GenStroke::points.empty());
    cv::Mat colour(64, 64, CV_8UC3, cv::Scalar(0, 0, 0));
    GenStroke::drawStroke(colour, 512, colour.size());
    EXPECT_TRUE(GenStroke::points.empty());
}

TEST(StrokeSampler, SeedDiskIsNoStroke)
{
    // Ink for exactly one stroke: the base radius is the map's side, so every
    // neighbour of the seed falls off the map and nothing is accepted.
    cv::Mat map(64, 64, CV_8UC1, cv::Scalar(255));
    // Four black pixels hold 4 * 255 = 1020 of ink, exactly the quota used below.
    map(cv::Rect(30, 30, 2, 2)).setTo(0);
    EXPECT_TRUE(sample(map, 1020).empty());
}

TEST(StrokeSampler, LargeMapWorks)
{
    cv::Mat map = photoGrey("astronaut.png");
    ASSERT_FALSE(map.empty());
    cv::resize(map, map, cv::Size(2048, 2048), 0, 0, cv::INTER_LINEAR);

    const std::vector<Disk> disks = sample(map, 512);
    const double expected = double(GenStroke::TotalDensity(map)) / 512.0;
    EXPECT_GT(double(disks.size()), 0.5 * expected);
    EXPECT_LT(double(disks.size()), 1.5 * expected);
    for (const Disk& disk : disks) {
        // The finite check on the radius is not covered by "> 0", which infinity would pass as
        // well.
        ASSERT_TRUE(std::isfinite(disk.center.x) && std::isfinite(disk.center.y));
        ASSERT_TRUE(std::isfinite(disk.radius) && disk.radius > 0.f);
    }
}

TEST(StrokeSampler, UniformGreyGivesRadiiOfOneQuota)
{
    const int grey = 155; // darkness 100
    const cv::Mat map(256, 256, CV_8UC1, cv::Scalar(grey));
    const std::vector<Disk> disks = sample(map, 512);
    // The share of close radii below says little for a handful of disks, and an empty result has
    // to fail. The ink allows about 256 * 256 * 100 / 512 = 12800 strokes.
    ASSERT_GT(disks.size(), 50u);

    // A disk holds its quota when pi * r * r * darkness = 512. With darkness 100 that gives r =
    // sqrt(1.63), about 1.28 pixels.
    const float expected = std::sqrt(512.f / (3.1415925f * float(255 - grey)));
    size_t close = 0;
    for (const Disk& disk : disks)
        if (std::fabs(disk.radius - expected) <= 0.011f * expected)
            ++close;
    // Disks at the border see a clipped box and may adapt further.
    EXPECT_GT(double(close), 0.9 * double(disks.size())) << close << " of " << disks.size();
}

TEST(StrokeSampler, WhiteAreasStayFree)
{
    // Dark grey around a white square: no stroke centre lands well inside it.
    // The seed (column 128, row 162 on this map) lies in the grey: a seed over
    // white finds no neighbour and the packing never starts.
    cv::Mat map(300, 300, CV_8UC1, cv::Scalar(55));
    const cv::Rect whiteSquare(170, 20, 100, 100);
    map(whiteSquare).setTo(255);
    const std::vector<Disk> disks = sample(map, 512);
    // If the packing never started, the loop below would pass with nothing to check. The ink would
    // allow 80000 * 200 / 512 = 31250 strokes, so 1000 is a low bar.
    ASSERT_GT(disks.size(), 1000u);
    // Ten pixels inside the white square on each side. Disks near its edge may still reach grey
    // pixels and so find ink, but a radius in this grey is only about 0.9, so none should get this
    // far.
    const cv::Rect inner(180, 30, 80, 80);
    for (const Disk& disk : disks)
        ASSERT_FALSE(inner.contains(cv::Point(int(disk.center.x), int(disk.center.y))))
            << disk.center.x << " " << disk.center.y << " r " << disk.radius;
}

TEST(StrokeSamplerSteps, TotalDensitySumsTheDarkness)
{
    cv::Mat map(10, 20, CV_8UC1, cv::Scalar(250));
    map.at<unsigned char>(3, 4) = 0;
    // The map has 200 pixels: 199 of darkness 255 - 250 = 5 and one black pixel of 255, together
    // 1250.
    EXPECT_EQ(GenStroke::TotalDensity(map), 199 * 5 + 255);
    EXPECT_EQ(GenStroke::TotalDensity(cv::Mat()), 0);
}

TEST(StrokeSamplerSteps, DiskDensity)
{
    cv::Mat map(20, 20, CV_8UC1, cv::Scalar(255));
    // Mat::at takes row then column while a disk's centre is x then y, so this pixel lies under
    // the centre (7, 5).
    map.at<unsigned char>(5, 7) = 0;

    // At most half a pixel: one pixel, the one under the (clamped) centre.
    EXPECT_FLOAT_EQ(GenStroke::DiskDensity(Disk({7.9f, 5.2f}, 0.5f), map), 0.25f * 3.1415925f * 255.f);
    // 8.1 falls in column 8, which is white, while 7.9 above is cut down to column 7 and finds the
    // black pixel.
    EXPECT_FLOAT_EQ(GenStroke::DiskDensity(Disk({8.1f, 5.2f}, 0.5f), map), 0.f);
    EXPECT_FLOAT_EQ(GenStroke::DiskDensity(Disk({-3.f, 25.f}, 0.2f), map),
                    GenStroke::DiskDensity(Disk({0.f, 19.f}, 0.2f), map));

    // The whole square box counts: rows 4..6, columns 6..8 hold one black pixel.
    EXPECT_FLOAT_EQ(GenStroke::DiskDensity(Disk({7.f, 5.f}, 1.f), map), 3.1415925f * (1.f / 9.f) * 255.f);

    // A box off the map and non-finite disks have no density.
    EXPECT_TRUE(std::isnan(GenStroke::DiskDensity(Disk({-50.f, 5.f}, 3.f), map)));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN keeps "no density can be given" apart from 0, which is the valid answer over white.
    EXPECT_TRUE(std::isnan(GenStroke::DiskDensity(Disk({nan, 5.f}, 3.f), map)));
    EXPECT_TRUE(std::isnan(GenStroke::DiskDensity(Disk({5.f, 5.f}, inf), map)));
    // A huge finite disk's box is clamped to the map, so its density stays defined.
    EXPECT_FALSE(std::isnan(GenStroke::DiskDensity(Disk({1e30f, 5.f}, 1e30f), map)));
}

TEST(StrokeSamplerSteps, OverlapsComparesSquaredDistanceWithTheRadius)
{
    cv::Mat mask = cv::Mat::zeros(20, 20, CV_8UC1);
    mask.at<unsigned char>(10, 12) = 255; // 2 pixels right of (10, 10)

    // The marked pixel is 2 away, so its squared distance 4 is compared with the radius itself:
    // radius 3 passes it over and radius 4 meets it.
    EXPECT_FALSE(GenStroke::Overlaps(Disk({10.f, 10.f}, 3.f), mask)) << "4 > 3: ignored";
    EXPECT_TRUE(GenStroke::Overlaps(Disk({10.f, 10.f}, 4.f), mask));
    EXPECT_TRUE(GenStroke::Overlaps(Disk({11.5f, 10.f}, 1.f), mask));
    // The squared distance is 1 and would meet the radius, but the scanned box ends before column
    // 12. The centre 11.5 in the line above moves the box far enough to take it in.
    EXPECT_FALSE(GenStroke::Overlaps(Disk({11.f, 10.f}, 1.f), mask)) << "columns 10 and 11 only";
    EXPECT_FALSE(GenStroke::Overlaps(Disk({-40.f, 10.f}, 30.f), mask)) << "box off the map";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A disk that is not finite counts as overlapping even on an empty mask, so the answer here
    // comes from the disk alone.
    EXPECT_TRUE(GenStroke::Overlaps(Disk({1.f, 1.f}, inf), cv::Mat::zeros(20, 20, CV_8UC1)));
    EXPECT_TRUE(GenStroke::Overlaps(Disk({1.f, 1.f}, -inf), cv::Mat::zeros(20, 20, CV_8UC1)));
    EXPECT_TRUE(GenStroke::Overlaps(Disk({nan, 1.f}, 2.f), cv::Mat::zeros(20, 20, CV_8UC1)));
    // These finite values are far beyond the range of int, where a plain conversion is undefined
    // in C++. The box still has to come out as off the map.
    EXPECT_FALSE(GenStroke::Overlaps(Disk({1e30f, -1e30f}, 1e29f), mask));
}

TEST(StrokeSamplerSteps, DrawDiskAndAddStipple)
{
    cv::Mat mask = cv::Mat::zeros(20, 20, CV_8UC1);
    GenStroke::DrawDisk(Disk({10.5f, 4.5f}, 2.9f), mask); // centre (10, 4) by ties to even, radius 2
    EXPECT_EQ(mask.at<unsigned char>(4, 12), 255);
    // The radius 2.9 is cut to 2, not rounded: column 12 and row 6 are 2 from the centre and set,
    // column 13 and row 7 are 3 away and stay clear.
    EXPECT_EQ(mask.at<unsigned char>(4, 13), 0);
    EXPECT_EQ(mask.at<unsigned char>(6, 10), 255);
    EXPECT_EQ(mask.at<unsigned char>(7, 10), 0);

    cv::Mat untouched = cv::Mat::zeros(20, 20, CV_8UC1);
    GenStroke::DrawDisk(Disk({std::numeric_limits<float>::quiet_NaN(), 4.f}, 3.f), untouched);
    GenStroke::DrawDisk(Disk({4.f, 4.f}, std::numeric_limits<float>::infinity()), untouched);
    EXPECT_EQ(cv::countNonZero(untouched), 0);

    cv::Mat map(20, 20, CV_8UC1, cv::Scalar(200));
    GenStroke::AddStipple(Disk({3.7f, 8.2f}, 1.f), map);
    // A centre off the map is ignored, not moved to the border as DiskDensity does. Only the first
    // stipple counts, which leaves 400 - 1 = 399 pixels that are not zero.
    GenStroke::AddStipple(Disk({-1.f, 8.f}, 1.f), map);
    EXPECT_EQ(map.at<unsigned char>(8, 3), 0);
    EXPECT_EQ(cv::countNonZero(map), 399);
}

TEST(StrokeSamplerSteps, RadiusAdaptation)
{
    cv::Mat grey(100, 100, CV_8UC1, cv::Scalar(155));
    Disk current({50.f, 50.f}, 5.f);
    Disk result;

    Disk candidate({60.f, 50.f}, 5.f);
    // The angle 0 puts the candidate to the right of the current disk. Its radius 5 covers about
    // 3.14 * 25 * 100 = 7850 of ink, far above 512, so it has to shrink to about 1.28 and move in
    // to x = 56.28 to stay tangent.
    ASSERT_TRUE(GenStroke::ChangeRadiusBasedOnLocalDensity(current, candidate, 0.f, grey, 512.f, result));
    const float expected = std::sqrt(512.f / (3.1415925f * 100.f));
    EXPECT_NEAR(result.radius, expected, 0.011f * expected);
    EXPECT_NEAR(result.center.x, 50.f + 5.f + result.radius, 1e-4f) << "tangent to the current disk";
    EXPECT_NEAR(result.center.y, 50.f, 1e-4f);
    ASSERT_EQ(result.arcs.size(), 1u);

    cv::Mat white(100, 100, CV_8UC1, cv::Scalar(255));
    Disk overWhite({60.f, 50.f}, 5.f);
    EXPECT_FALSE(GenStroke::ChangeRadiusBasedOnLocalDensity(current, overWhite, 0.f, white, 512.f, result));
    // The result carries the candidate's centre even when the call fails, so only the return value
    // tells whether the disk can be used.
    EXPECT_EQ(result.center, overWhite.center);
}

TEST(StrokeSamplerSteps, NeighbourBlocksSomeOfTheFreeArcs)
{
    // Equal tangent disks block +-pi/3 around the direction of the neighbour.
    const float third = float(std::acos(0.5));

    // The neighbour lies in direction pi, so the blocked part runs from 2 pi / 3 to 4 pi / 3 and
    // cuts the full circle into two arcs.
    Disk left({0.f, 0.f}, 1.f);
    left.SubstractFromAvailableRange(Disk({-2.f, 0.f}, 1.f));
    ASSERT_EQ(left.arcs.size(), 2u);
    EXPECT_FLOAT_EQ(left.arcs[0].start, 0.f);
    EXPECT_NEAR(left.arcs[0].end, 3.1415927f - third, 1e-5f);
    EXPECT_NEAR(left.arcs[1].start, 3.1415927f + third, 1e-5f);
    EXPECT_FLOAT_EQ(left.arcs[1].end, kFullCircle);

    // A blocked range across 0 is split and cut from both ends.
    Disk right({0.f, 0.f}, 1.f);
    right.SubstractFromAvailableRange(Disk({2.f, 0.f}, 1.f));
    ASSERT_EQ(right.arcs.size(), 1u);
    EXPECT_NEAR(right.arcs[0].start, third, 1e-5f);
    EXPECT_NEAR(right.arcs[0].end, kFullCircle - third, 1e-5f);

    // A disk three or more times its neighbour's radius keeps all its arcs.
    Disk large({0.f, 0.f}, 3.f);
    large.SubstractFromAvailableRange(Disk({4.f, 0.f}, 1.f));
    ASSERT_EQ(large.arcs.size(), 1u);
    EXPECT_FLOAT_EQ(large.arcs[0].start, 0.f);
    EXPECT_FLOAT_EQ(large.arcs[0].end, kFullCircle);

    // Arcs covered completely disappear.
    Disk surrounded({0.f, 0.f}, 1.f);
    // Neighbours at 0, 120 and 240 degrees each block 120 degrees, which adds up to the whole
    // circle. Rounding may leave slivers between them, so the check is on the length of what
    // remains, not on an empty list.
    for (const cv::Point2f& p : {cv::Point2f(2.f, 0.f), cv::Point2f(-1.f, 1.7320508f), cv::Point2f(-1.f, -1.7320508f)})
        surrounded.SubstractFromAvailableRange(Disk(p, 1.f));
    for (const Sampling::Arc& arc : surrounded.arcs)
        EXPECT_LT(arc.end - arc.start, 1e-5f) << arc.start << " " << arc.end;
}

TEST(StrokeSamplerSteps, ArcDefaults)
{
    EXPECT_FLOAT_EQ(Sampling::Arc().start, 0.f);
    EXPECT_FLOAT_EQ(Sampling::Arc().end, 6.28f);
    const Disk disk({1.f, 2.f}, 3.f);
    ASSERT_EQ(disk.arcs.size(), 1u);
    // A new disk starts with one arc over the whole circle, not with the slightly shorter default
    // Arc.
    EXPECT_FLOAT_EQ(disk.arcs[0].end, kFullCircle);
}
