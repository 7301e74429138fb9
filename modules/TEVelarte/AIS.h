#pragma once

#include "Disk.h"

#include <opencv2/core/mat.hpp>
#include <vector>

namespace Sampling {

// Adaptive incremental Poisson-disk sampling with boundary sampling: grows a
// packing of disks over a grey map, one disk per stroke, each adapted so that
// the darkness (255 minus the grey value) inside it adds up to about one quota.
// Dark areas get many small disks, light ones few large ones, white none.
//
// The generator and the result are static: one run at a time (the painter pass
// calls it on the image-server thread). Every run reseeds, so the same map and
// quota give the same disks in the same order.
//
// Sound choices beyond the algorithm: a map whose ink is below one quota (for
// example all white), a quota or size that is not positive or a map that is not
// 8-bit single-channel gives no disks; non-finite centres or radii are never
// converted to integers (density undefined, overlap assumed); box bounds are
// clamped to the map before they become integers.
class GenStroke
{
public:
    // map: 8-bit single channel, not modified; size: its columns and rows.
    static void drawStroke(cv::Mat& map, int quota, cv::Size size);

    static int TotalDensity(const cv::Mat& map);
    static float DiskDensity(Disk disk, const cv::Mat& map);
    static bool ChangeRadiusBasedOnLocalDensity(Disk& current, Disk& candidate, float angle,
                                                const cv::Mat& map, float target, Disk& result);
    static bool Overlaps(Disk disk, const cv::Mat& mask);
    static void DrawDisk(Disk disk, cv::Mat& mask);
    static void AddStipple(Disk disk, cv::Mat& map);

    // The disks of the last drawStroke, in acceptance order.
    static std::vector<Disk> points;
};

} // namespace Sampling
