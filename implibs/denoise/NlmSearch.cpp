/*
 * Works out the search plan in plain arithmetic, without GL: strengths become a block choice and a
 * radius, and the radius becomes the rows and shift groups to visit.
 */
#include "NlmSearch.h"

#include <algorithm>

namespace nlm {

int choice(float x, float a, float b)
{
    if (x < a)
        return 0;
    return x < b ? 1 : 2;
}

int searchRadius(float strength, float scale)
{
    return int(strength * scale / 0.1f + 0.25f) + 4;
}

int verticalReach(int radius)
{
    return std::max(radius, 2);
}

std::vector<int> firstShifts(int dy, int radius)
{
    // Integer division rounds down: radius 7 gives one quad per side, so horizontal shifts end at
    // -4 and 3 while the rows still reach 7.
    const int quads = std::max(verticalReach(radius) / 4, 1);
    std::vector<int> shifts;
    for (int k = -quads; k < quads; ++k)
        shifts.push_back(dy == 0 && k >= 0 ? 4 * k + 1 : 4 * k);
    return shifts;
}

} // namespace nlm
