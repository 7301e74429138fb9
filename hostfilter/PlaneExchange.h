#pragma once

#include <cstdint>

// Moving one image plane between the host's buffers and a shared plane of
// 16-bit samples on 0..32767 (row stride rowBytes, counted from the filter
// area's top-left corner). Each routine makes its host request and returns
// false when the host refuses it; a null plane skips the copy.

bool getPlane(int plane, unsigned char* shared, int32_t rowBytes);
bool getPlaneByTiles(int plane, unsigned char* shared, int32_t rowBytes);
bool savePlane(int plane, const unsigned char* shared, int32_t rowBytes);
// Writes planes 0 .. planeCount - 1; a failure shows "Error: saveOutData
// failure." and raises the integer 1.
void savePlanarData(unsigned char* const planes[], int planeCount, int32_t rowBytes);

// Sample conversions between the host and the shared planes.
inline uint16_t hostToShared8(uint8_t s)
{
    return uint16_t(s << 7);
}
inline uint16_t hostToShared16(uint16_t s)
{
    return s > 32767 ? 32767 : s;
}
inline uint8_t sharedToHost8(uint16_t v)
{
    if (v > 32768)
        return 0;
    return uint8_t(v >> 7 > 255 ? 255 : v >> 7);
}
inline uint16_t sharedToHost16(uint16_t v)
{
    if (v > 32768)
        return 0;
    return v == 32767 ? 32768 : v;
}
