#pragma once

#include "Arc.h"

#include <boost/container/small_vector.hpp>
#include <opencv2/core/types.hpp>

namespace Sampling {

// The full circle of the sampler's angles (single precision, one unit in the
// last place below the float nearest to 2 pi).
constexpr float kFullCircle = 6.283185f;

// One stroke: centre (x along the columns, y along the rows) and radius in map
// pixels, with the directions on its rim where no neighbour has been placed yet.
// Disks are copied by value throughout the sampler: the first few arcs live
// inside the disk, so a copy allocates nothing.
class Disk
{
public:
    Disk() = default;
    Disk(const cv::Point2f& center, float radius);

    // Removes from arcs the directions that the tangent neighbour p blocks.
    void SubstractFromAvailableRange(Disk p);

    cv::Point2f center;
    float radius = 0.f;
    boost::container::small_vector<Arc, 4> arcs;

private:
    void subtractRange(float lo, float hi);
};

} // namespace Sampling
