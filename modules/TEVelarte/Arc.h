#pragma once

namespace Sampling {

// An angular range in radians on the rim of a disk.
class Arc
{
public:
    Arc();
    Arc(float start, float end);

    float start;
    float end;
};

} // namespace Sampling
