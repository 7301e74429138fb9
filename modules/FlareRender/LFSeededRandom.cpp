#include "LFSeededRandom.h"

#include <climits>
#include <cmath>

namespace {

constexpr int kRing = 34;   // 31 taps of the generator plus the 3 of its lag
constexpr int kWarmUp = 310; // draws glibc drops after seeding

} // namespace

int LFSeededRandom::seedOf(float value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= float(INT_MAX))
        return INT_MAX;
    if (value <= float(INT_MIN))
        return INT_MIN;
    return int(value);
}

LFSeededRandom::LFSeededRandom(float seed, bool discardFirst)
{
    // srand takes the seed as unsigned; 0 seeds as 1.
    unsigned int s = unsigned(seedOf(seed));
    if (s == 0)
        s = 1;
    std::int32_t word = std::int32_t(s);
    m_ring[0] = std::uint32_t(word);
    for (int i = 1; i < 31; ++i) {
        // 16807 * word mod (2^31 - 1) without overflow (Schrage).
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        std::int64_t next = 16807 * lo - 2836 * hi;
        if (next < 0)
            next += 2147483647;
        word = std::int32_t(next);
        m_ring[i] = std::uint32_t(word);
    }
    for (int i = 31; i < kRing; ++i)
        m_ring[i] = m_ring[i - 31];
    m_next = 0;
    for (int i = 0; i < kWarmUp; ++i)
        draw();
    if (discardFirst)
        draw();
}

int LFSeededRandom::draw()
{
    // r[i] = r[i - 31] + r[i - 3]; the ring holds r[i - 34] .. r[i - 1].
    const std::uint32_t value = m_ring[(m_next + 3) % kRing] + m_ring[(m_next + 31) % kRing];
    m_ring[m_next] = value;
    m_next = (m_next + 1) % kRing;
    return int(value >> 1);
}

float LFSeededRandom::u()
{
    return float(draw()) * (1.f / 2147483648.f);
}
