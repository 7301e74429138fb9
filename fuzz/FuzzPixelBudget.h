#pragma once

#include <string>

// The memory a fuzz run lets a file claim. A file whose header declares more
// samples than the budget (at any level of its first image) is skipped: the
// readers would allocate for it as for a real photo that size, and in the
// program a failed allocation is caught by ImageIOManager's guard as a
// failed read, which the sanitizers' allocator cannot show.
class FuzzPixelBudget
{
public:
    static constexpr long long maxSamples = 1LL << 25;

    // True when the file opens and every level of its first image fits.
    static bool fits(const std::string& path);
};
