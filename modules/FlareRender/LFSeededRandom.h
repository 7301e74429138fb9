#pragma once

#include <array>
#include <cstdint>

// The seeded layouts of the flare renderers: the sequence of the C library's
// srand / rand on this system (the additive feedback generator of glibc's
// random_r), with the state held here, so a rand call elsewhere in the
// process never shifts a layout and a layout never shifts anyone's rand.
class LFSeededRandom
{
public:
    // seed: a parameter value, truncated toward zero (non-finite values give
    // 0, others are clamped to the int range). discardFirst drops the first
    // draw, as the second-generation layouts do.
    LFSeededRandom(float seed, bool discardFirst);

    // The next draw, 0 .. 2^31 - 1.
    int draw();
    // The next draw times 2^-31, in single precision: 0 <= u < 1.
    float u();

    static int seedOf(float value);

private:
    std::array<std::uint32_t, 34> m_ring{};
    int m_next = 0; // index of the value 34 draws back
};
