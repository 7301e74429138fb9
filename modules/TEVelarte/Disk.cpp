/*
 * Tracks which directions around a disk are still free. A disk built from a centre and radius
 * starts with one full-circle arc; each neighbour becomes a blocked range centred on its
 * direction, which subtractRange cuts out of the arcs. Angles stay within 0 to kFullCircle, so a
 * range that wraps is removed in two parts.
 */
#include "Disk.h"

#include <algorithm>
#include <cmath>

namespace Sampling {

namespace {

// Half-angles below this leave the free arcs as they are.
constexpr float kSmallestHalfAngle = 0.001f;

} // namespace

Disk::Disk(const cv::Point2f& center, float radius)
    : center(center), radius(radius), arcs{Arc(0.f, kFullCircle)}
{
}

void Disk::SubstractFromAvailableRange(Disk p)
{
    // Equal radii give c = 0.5 and a half-angle h of about 1.047, so 60 degrees are blocked on
    // either side. The cap at 1 keeps acos defined.
    const double c = std::min(1.0, ((radius + p.radius) * 0.5) / (p.radius + p.radius));
    const float h = float(std::acos(std::max(-1.0, c)));
    if (h < kSmallestHalfAngle)
        return;

    const double dx = double(p.center.x) - center.x;
    const double dy = double(p.center.y) - center.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Coincident centres give NaN here; the range comparisons below are then false and the arcs
    // stay unchanged.
    float phi = float(std::atan2(dy / length, dx / length));
    if (phi < 0.f)
        phi += kFullCircle;
    const float lo = phi - h;
    const float hi = phi + h;

    // A blocked range that crosses 0 or the full circle is split in two.
    if (lo >= 0.f && hi <= kFullCircle) {
        subtractRange(lo, hi);
        return;
    }
    // For example, phi 0.5 and h 1.047 remove 0 to 1.547 and 5.736 to 6.283.
    if (lo < 0.f) {
        if (hi > 0.f)
            subtractRange(0.f, hi);
        subtractRange(lo + kFullCircle, kFullCircle);
    }
    if (hi > kFullCircle) {
        if (lo < kFullCircle)
            subtractRange(lo, kFullCircle);
        subtractRange(0.f, hi - kFullCircle);
    }
}

void Disk::subtractRange(float l, float m)
{
    decltype(arcs) kept;
    for (const Arc& arc : arcs) {
        const float s = arc.start;
        const float t = arc.end;
        // Full cover is tested first, so the pieces cut below have a length above zero.
        if (s >= l && t <= m)
            continue;                       // covered
        if (l > t || m < s) {
            kept.push_back(arc);            // apart
        } else if (s <= l && l <= t && m >= t) {
            kept.emplace_back(s, l);        // end covered
        } else if (l <= s && s <= m && m <= t) {
            kept.emplace_back(m, t);        // start covered
        } else {
            kept.emplace_back(s, l);        // range inside the arc
            kept.emplace_back(m, t);
        }
    }
    arcs = std::move(kept);
}

} // namespace Sampling
