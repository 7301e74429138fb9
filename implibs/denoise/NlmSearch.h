#pragma once

#include <vector>

// The search plan of the non-local-means denoiser: block-size choice, search
// radius from a strength, and the first of the four horizontal shifts that
// each pass compares.
namespace nlm {

// 0 when x < a, 1 when a <= x < b, 2 when x >= b.
int choice(float x, float a, float b);

// trunc(strength * scale / 0.1 + 0.25) + 4, in single precision.
int searchRadius(float strength, float scale);

// The first horizontal shift x0 of every pass on the row dy for a search
// radius: with R = max(radius, 2) and X = max(R / 4, 1), x0 = 4k for k in
// -X .. X - 1, or 4k + 1 on the row dy = 0 for k >= 0, so the zero shift is
// never compared. Each group covers x0 .. x0 + 3; the count is even, and a
// pass takes two groups.
std::vector<int> firstShifts(int dy, int radius);

// max(radius, 2): the vertical shifts run from -R to R.
int verticalReach(int radius);

} // namespace nlm
