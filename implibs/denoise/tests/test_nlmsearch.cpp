// The denoiser's search plan: block-size choice, radius and shifts.
#include "NlmSearch.h"

#include <gtest/gtest.h>

namespace {

TEST(NlmSearchTest, BlockSizeChoice)
{
    struct Case
    {
        float x;
        int expected;
    };
    const Case cases[] = {{0.f, 0}, {0.049f, 0}, {0.05f, 1}, {0.079f, 1}, {0.08f, 2}, {0.5f, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(nlm::choice(c.x, 0.05f, 0.08f), c.expected) << c.x;
}

TEST(NlmSearchTest, RadiusAndShifts)
{
    // s2 = 0.02 on the half-resolution luminance: trunc(1.2 + 0.25) + 4 = 5.
    EXPECT_EQ(nlm::searchRadius(0.02f, 6.f), 5);
    EXPECT_EQ(nlm::searchRadius(0.f, 10.f), 4);
    EXPECT_EQ(nlm::searchRadius(0.1f, 8.f), 12);

    struct Case
    {
        int radius;
        int dy;
        std::vector<int> firstShifts;
        int reach;
    };
    const Case cases[] = {
        {5, -3, {-4, 0}, 5},             // shifts -4 .. 3
        {5, 0, {-4, 1}, 5},              // -4 .. -1 and 1 .. 4: never the zero shift
        {0, 1, {-4, 0}, 2},              // radius 0 or 1 still searches R = 2, X = 1
        {1, 0, {-4, 1}, 2},
        {8, 2, {-8, -4, 0, 4}, 8},       // X = 2
        {9, 0, {-8, -4, 1, 5}, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nlm::firstShifts(c.dy, c.radius), c.firstShifts) << "radius " << c.radius << " dy " << c.dy;
        EXPECT_EQ(nlm::verticalReach(c.radius), c.reach);
    }
}

} // namespace
