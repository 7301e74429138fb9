#pragma once

// Every worker step and helper of this library leaves the GL blend state as
// the other modules' passes expect it: blending off, equation add, factors
// (one, zero). A step opens one scope; whatever it switched on is undone when
// the scope ends, on every return path.
class DefaultBlendScope
{
public:
    DefaultBlendScope() = default;
    ~DefaultBlendScope() { restore(); }
    DefaultBlendScope(const DefaultBlendScope&) = delete;
    DefaultBlendScope& operator=(const DefaultBlendScope&) = delete;

    // Blending off with the default equation and factors (no context: nothing).
    static void restore();
};
