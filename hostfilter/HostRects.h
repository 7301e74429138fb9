#pragma once

#include "ZnHostInterface.h"

// The host's rectangles, through the big-document record's 32-bit copies when
// the host gives one and through the 16-bit ones otherwise.
VRect GetFilterRect();
VPoint GetWholeSize();
void SetInRect(const VRect& r);
void SetOutRect(const VRect& r);
void SetMaskRect(const VRect& r);

constexpr VRect emptyRect {0, 0, 0, 0};

inline int64_t rectWidth(const VRect& r)
{
    return int64_t(r.right) - r.left;
}
inline int64_t rectHeight(const VRect& r)
{
    return int64_t(r.bottom) - r.top;
}
