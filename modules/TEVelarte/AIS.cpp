#include "AIS.h"

#include <QDebug>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <random>
#include <utility>

namespace Sampling {

namespace {

// The sampler's only source of randomness, reseeded at every run.
std::mt19937_64 gen;

constexpr std::uint64_t kSeed = 1;
constexpr int kAttemptsPerDisk = 5;
constexpr float kRadiusTolerance = 0.01f;
constexpr int kMaxReplacements = 6;
constexpr float kSinglePixelRadius = 0.5f;
constexpr float kPi = 3.1415925f;
constexpr float kDarknessScale = 255.f;
constexpr unsigned char kCovered = 255;
// Larger coordinates come from no map the sampler can take; the bound keeps
// OpenCV's integer circle arithmetic in range.
constexpr float kLargestDrawable = float(1 << 29);

bool isFinite(const Disk& disk)
{
    return std::isfinite(disk.center.x) && std::isfinite(disk.center.y) && std::isfinite(disk.radius);
}

// Integer part of a finite value clamped to [lo, hi] first, so that boxes far
// off the map or of huge disks never overflow an int.
int truncClamped(double value, int lo, int hi)
{
    return int(std::clamp(value, double(lo), double(hi)));
}

// 1 - value / 255 for every grey value, the ink share of a pixel.
const std::array<float, 256>& inkShare()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[v] = 1.f - float(v) / kDarknessScale;
        return t;
    }();
    return table;
}

// A fraction from 0 to 1 out of the next raw draw.
double unitDraw()
{
    return double(gen()) / 18446744073709551616.0; // 2^64
}

bool insideMap(const cv::Point2f& p, const cv::Mat& map)
{
    return p.x >= 0.f && p.x < float(map.cols) && p.y >= 0.f && p.y < float(map.rows);
}

} // namespace

std::vector<Disk> GenStroke::points;

void GenStroke::drawStroke(cv::Mat& map, int quota, cv::Size size)
{
    points.clear();
    gen.seed(kSeed);
    std::srand(1);
    if (map.type() != CV_8UC1 || quota <= 0 || size.width <= 0 || size.height <= 0) {
        qWarning() << "GenStroke::drawStroke() - no strokes for map type" << map.type()
                   << "quota" << quota << "size" << size.width << size.height;
        return;
    }

    cv::Mat mask = cv::Mat::zeros(map.rows, map.cols, CV_8UC1);
    const cv::Mat density = map.clone();

    // Less ink than one quota (a white map, for one) places nothing: the base
    // radius below would divide by zero.
    const int expected = TotalDensity(density) / quota;
    if (expected <= 0)
        return;

    const float seedX = float(gen() % std::uint64_t(size.width));
    const float seedY = float(gen() % std::uint64_t(size.height));
    const float baseRadius = std::sqrt(float(size.width * size.height) / float(expected));

    // The seed disk only starts the packing; it is no stroke of its own.
    std::deque<Disk> queue;
    const Disk seed(cv::Point2f(seedX, seedY), baseRadius);
    queue.push_back(seed);
    DrawDisk(seed, mask);

    while (!queue.empty()) {
        Disk current = std::move(queue.front());
        queue.pop_front();
        for (int attempt = 0; attempt < kAttemptsPerDisk && !current.arcs.empty(); ++attempt) {
            const Arc arc = current.arcs[gen() % current.arcs.size()];
            const float angle = float(arc.start + (arc.end - arc.start) * unitDraw());
            const cv::Point2f direction(std::cos(angle), std::sin(angle));
            Disk candidate(current.center + direction * (current.radius + baseRadius), baseRadius);
            if (!insideMap(candidate.center, density))
                continue;

            Disk accepted;
            if (ChangeRadiusBasedOnLocalDensity(current, candidate, angle, density, float(quota), accepted)
                && !Overlaps(accepted, mask)) {
                queue.push_back(accepted);
                points.push_back(accepted);
                DrawDisk(accepted, mask);
                current.SubstractFromAvailableRange(accepted);
            }
        }
    }
}

int GenStroke::TotalDensity(const cv::Mat& map)
{
    // Summed wide and saturated: a black map above 8,421,504 pixels would
    // overflow 32 bits.
    std::int64_t sum = 0;
    for (int row = 0; row < map.rows; ++row) {
        const unsigned char* pixel = map.ptr<unsigned char>(row);
        for (int col = 0; col < map.cols; ++col)
            sum += 255 - pixel[col];
    }
    return int(std::min<std::int64_t>(sum, INT_MAX));
}

float GenStroke::DiskDensity(Disk disk, const cv::Mat& map)
{
    constexpr float undefined = std::numeric_limits<float>::quiet_NaN();
    if (!isFinite(disk) || map.empty())
        return undefined;

    const float x = disk.center.x;
    const float y = disk.center.y;
    const float r = std::max(disk.radius, kSinglePixelRadius);
    const auto& share = inkShare();
    float sum = 0.f;
    int count = 0;
    if (r == kSinglePixelRadius) {
        const int col = truncClamped(x, 0, map.cols - 1);
        const int row = truncClamped(y, 0, map.rows - 1);
        sum = share[map.at<unsigned char>(row, col)];
        count = 1;
    } else {
        // The whole square box counts, not only the pixels inside the circle.
        const int row0 = std::max(0, truncClamped(y - r, -1, map.rows));
        const int row1 = std::min(map.rows - 1, truncClamped(y + r, -1, map.rows));
        const int col0 = std::max(0, truncClamped(x - r, -1, map.cols));
        const int col1 = std::min(map.cols - 1, truncClamped(x + r, -1, map.cols));
        if (row1 < row0 || col1 < col0)
            return undefined;
        for (int row = row0; row <= row1; ++row) {
            const unsigned char* pixel = map.ptr<unsigned char>(row);
            for (int col = col0; col <= col1; ++col)
                sum += share[pixel[col]];
        }
        count = (row1 - row0 + 1) * (col1 - col0 + 1);
    }
    return disk.radius * disk.radius * kPi * sum / float(count) * kDarknessScale;
}

bool GenStroke::ChangeRadiusBasedOnLocalDensity(Disk& current, Disk& candidate, float angle,
                                                const cv::Mat& map, float target, Disk& result)
{
    float density = DiskDensity(candidate, map);
    if (density == 0.f) {
        result = candidate;
        return false;
    }

    // An undefined density makes the ratio NaN, which fails the loop test and
    // ends the adaptation; a density of 0 makes it infinite, and the disk that
    // follows is rejected by Overlaps.
    float ratio = std::sqrt(target / density);
    const cv::Point2f direction(std::cos(angle), std::sin(angle));
    for (int replaced = 0; std::fabs(ratio - 1.f) > kRadiusTolerance && replaced < kMaxReplacements; ++replaced) {
        const float radius = ratio * candidate.radius;
        candidate = Disk(current.center + direction * (current.radius + radius), radius);
        density = DiskDensity(candidate, map);
        ratio = std::sqrt(target / density);
    }
    result = candidate;
    return true;
}

bool GenStroke::Overlaps(Disk disk, const cv::Mat& mask)
{
    if (!isFinite(disk))
        return true;

    const float x = disk.center.x;
    const float y = disk.center.y;
    const float r = disk.radius;
    const int row0 = std::max(0, truncClamped(y - r, -1, mask.rows));
    const int row1 = std::min(mask.rows, truncClamped(std::ceil(y + r), -1, mask.rows));
    const int col0 = std::max(0, truncClamped(x - r, -1, mask.cols));
    const int col1 = std::min(mask.cols, truncClamped(std::ceil(x + r), -1, mask.cols));
    for (int row = row0; row < row1; ++row) {
        const unsigned char* pixel = mask.ptr<unsigned char>(row);
        for (int col = col0; col < col1; ++col) {
            // Compared with the radius, not its square: only covered pixels
            // within sqrt(r) of the centre count.
            const float dx = x - float(col);
            const float dy = y - float(row);
            if (pixel[col] != 0 && dx * dx + dy * dy <= r)
                return true;
        }
    }
    return false;
}

void GenStroke::DrawDisk(Disk disk, cv::Mat& mask)
{
    if (!isFinite(disk) || disk.radius < 0.f || std::fabs(disk.center.x) > kLargestDrawable
        || std::fabs(disk.center.y) > kLargestDrawable || disk.radius > kLargestDrawable)
        return;
    cv::circle(mask, cv::Point(cvRound(disk.center.x), cvRound(disk.center.y)), int(disk.radius),
               cv::Scalar(kCovered), cv::FILLED, cv::LINE_8, 0);
}

void GenStroke::AddStipple(Disk disk, cv::Mat& map)
{
    if (insideMap(disk.center, map))
        map.at<unsigned char>(int(disk.center.y), int(disk.center.x)) = 0;
}

} // namespace Sampling
