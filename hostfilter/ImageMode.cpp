/*
 * Classifies the image by the host's mode code and compares the filter area with the whole image,
 * reading the record afresh each time.
 */
#include "ImageMode.h"

#include "FilterGlobals.h"
#include "HostRects.h"

bool is16Bits()
{
    switch (gFilterRecord->imageMode) {
    case ZnHost::plugInModeGrayScale:
    case ZnHost::plugInModeRGBColor:
        return false;
    case ZnHost::plugInModeGray16:
    case ZnHost::plugInModeRGB48:
        return true;
    default:
        throw int(ZnHost::filterBadMode);
    }
}

bool isGray()
{
    return gFilterRecord->imageMode == ZnHost::plugInModeGrayScale
        || gFilterRecord->imageMode == ZnHost::plugInModeGray16;
}

bool isPartial()
{
    const VRect r = GetFilterRect();
    const VPoint whole = GetWholeSize();
    // One shorter side is enough: 100 x 80 within 100 x 100 is partial.
    return rectWidth(r) < whole.h || rectHeight(r) < whole.v;
}
