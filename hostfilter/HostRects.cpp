/*
 * Reads and writes the host's rectangles in whichever record applies. With a big-document record
 * its 32-bit fields are used; otherwise the 16-bit fields are widened on reading and narrowed on
 * writing, so callers deal in VRect and VPoint alone.
 */
#include "HostRects.h"

#include "FilterGlobals.h"

namespace {

VRect widen(const Rect& r)
{
    return {r.top, r.left, r.bottom, r.right};
}

// Coordinates keep their value only within -32768..32767.
Rect narrow(const VRect& r)
{
    return {int16_t(r.top), int16_t(r.left), int16_t(r.bottom), int16_t(r.right)};
}

// The member pointers name the field in each record, so the choice of record is made in one place.
void setRect(const VRect& r, VRect BigDocumentStruct::*big, Rect FilterRecord::*small)
{
    if (BigDocumentStruct* doc = gFilterRecord->bigDocumentData)
        doc->*big = r;
    else
        gFilterRecord->*small = narrow(r);
}

} // namespace

VRect GetFilterRect()
{
    if (const BigDocumentStruct* doc = gFilterRecord->bigDocumentData)
        return doc->filterRect32;
    return widen(gFilterRecord->filterRect);
}

VPoint GetWholeSize()
{
    if (const BigDocumentStruct* doc = gFilterRecord->bigDocumentData)
        return doc->wholeSize32;
    return {gFilterRecord->wholeSize.v, gFilterRecord->wholeSize.h};
}

void SetInRect(const VRect& r)
{
    setRect(r, &BigDocumentStruct::inRect32, &FilterRecord::inRect);
}

void SetOutRect(const VRect& r)
{
    setRect(r, &BigDocumentStruct::outRect32, &FilterRecord::outRect);
}

void SetMaskRect(const VRect& r)
{
    setRect(r, &BigDocumentStruct::maskRect32, &FilterRecord::maskRect);
}
