// The seeded layouts' generator: the sequence of srand / rand on this
// system, with its own state.
#include "LFSeededRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// Reseeds the process-wide generator, so each call starts the sequence afresh.
std::vector<int> libcSequence(unsigned seed, int count)
{
    std::srand(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(std::rand());
    return values;
}

TEST(FlareSeededRandom, FollowsTheCLibrarySequence)
{
    for (int seed : {0, 1, 7, 60}) {
        SCOPED_TRACE(seed);
        // One value more than the loop count, because the discarding generator is compared with
        // expected[i + 1], up to index 1000.
        const std::vector<int> expected = libcSequence(unsigned(seed), 1001);
        LFSeededRandom plain(float(seed), false);
        LFSeededRandom discarding(float(seed), true);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(plain.draw(), expected[i]) << i;
            ASSERT_EQ(discarding.draw(), expected[i + 1]) << i;
        }
    }
}

TEST(FlareSeededRandom, SeedsAreTruncatedTowardZero)
{
    // Values beyond the int range stop at its limits. The lowest int is written as a difference
    // because 2147483648 does not fit an int.
    const struct
    {
        float value;
        int seed;
    } cases[] = {{7.9f, 7}, {-7.9f, -7}, {0.5f, 0}, {1e20f, 2147483647}, {-1e20f, -2147483647 - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(LFSeededRandom::seedOf(c.value), c.seed) << c.value;
    EXPECT_EQ(LFSeededRandom::seedOf(std::numeric_limits<float>::quiet_NaN()), 0);
    // srand takes an unsigned seed, so -7 has to wrap the same way on both sides.
    EXPECT_EQ(LFSeededRandom(-7.9f, false).draw(), libcSequence(unsigned(-7), 1)[0]);
}

TEST(FlareSeededRandom, StateIsItsOwn)
{
    LFSeededRandom a(60.f, true);
    LFSeededRandom b(60.f, true);
    for (int i = 0; i < 100; ++i) {
        // The library generator is reseeded and advanced before each pair of draws; shared state
        // would make a and b disagree.
        std::srand(unsigned(i));
        std::rand();
        const int first = a.draw();
        ASSERT_EQ(b.draw(), first);
    }
    // u is the draw times 2^-31.
    LFSeededRandom c(1.f, false);
    const int draw = libcSequence(1, 1)[0];
    EXPECT_FLOAT_EQ(c.u(), float(draw) / 2147483648.f);
}

} // namespace
