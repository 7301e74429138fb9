/*
 * Moves single image planes between the host's buffers and the shared 16-bit planes. Each transfer
 * fills in its rectangles, padding, rate and plane range in the filter record, calls advanceState,
 * and only then uses inData or outData, converting row by row. getPlane asks for the area in one
 * request, getPlaneByTiles makes one request per row, and savePlane fills the output buffer after
 * its request. All three test the mode first, so an unsupported one raises its code before the
 * host is asked for anything.
 */
#include "PlaneExchange.h"

#include "FilterAlerts.h"
#include "FilterGlobals.h"
#include "HostRects.h"
#include "ImageMode.h"

#include <cstring>

namespace {

// Padding and sampling rate, set before every request the host can take them with.
void prepareRequest()
{
    if (gFilterRecord->supportsPadding) {
        gFilterRecord->inputPadding = ZnHost::plugInWantsErrorOnBoundsException;
        gFilterRecord->outputPadding = ZnHost::plugInWantsErrorOnBoundsException;
    }
    // The rate is 16.16 fixed point, so fixedOne is 1.0, one sample per pixel.
    if (gFilterRecord->samplingSupport)
        gFilterRecord->inputRate = ZnHost::fixedOne;
}

// Equal low and high planes request a single plane, which is why the row converters can treat
// neighbouring samples as neighbouring pixels.
void setInPlane(int plane)
{
    gFilterRecord->inLoPlane = int16_t(plane);
    gFilterRecord->inHiPlane = int16_t(plane);
}

// One host row of `width` samples into one shared row.
void convertRowIn(const void* hostRow, uint16_t* sharedRow, int64_t width, bool sixteen)
{
    // The depth is tested once per row, outside the sample loops. An 8-bit 255 becomes 255 << 7 =
    // 32640; a 16-bit 32768 is capped at 32767.
    if (sixteen) {
        const auto* in = static_cast<const uint16_t*>(hostRow);
        for (int64_t x = 0; x < width; ++x)
            sharedRow[x] = hostToShared16(in[x]);
    } else {
        const auto* in = static_cast<const uint8_t*>(hostRow);
        for (int64_t x = 0; x < width; ++x)
            sharedRow[x] = hostToShared8(in[x]);
    }
}

void convertRowOut(const uint16_t* sharedRow, void* hostRow, int64_t width, bool sixteen)
{
    // The reverse mapping: 32640 goes out as 255 at 8 bits, and 32767 as 32768 at 16 bits. Shared
    // values above 32768 go out as 0.
    if (sixteen) {
        auto* out = static_cast<uint16_t*>(hostRow);
        for (int64_t x = 0; x < width; ++x)
            out[x] = sharedToHost16(sharedRow[x]);
    } else {
        auto* out = static_cast<uint8_t*>(hostRow);
        for (int64_t x = 0; x < width; ++x)
            out[x] = sharedToHost8(sharedRow[x]);
    }
}

// The offset is computed in 64 bits: row 40000 at 80000 bytes a row is 3200000000, too large for
// 32. The const is cast away so that one helper serves both directions; savePlane only reads
// through the result.
uint16_t* sharedRow(const unsigned char* shared, int64_t row, int32_t rowBytes)
{
    return reinterpret_cast<uint16_t*>(const_cast<unsigned char*>(shared) + row * int64_t(rowBytes));
}

const unsigned char* hostRow(const void* data, int64_t row, int32_t rowBytes)
{
    return static_cast<const unsigned char*>(data) + row * int64_t(rowBytes);
}

} // namespace

bool getPlane(int plane, unsigned char* shared, int32_t rowBytes)
{
    const bool sixteen = is16Bits();
    const VRect area = GetFilterRect();
    SetInRect(area);
    // Emptying these clears whatever areas an earlier request left in the record.
    SetOutRect(emptyRect);
    SetMaskRect(emptyRect);
    prepareRequest();
    setInPlane(plane);
    if (gFilterRecord->advanceState() != ZnHost::noErr)
        return false;
    if (!shared)
        return true;
    // The data pointer and row stride are taken from the record after advanceState, since they
    // describe the buffer of the latest request.
    for (int64_t y = 0; y < rectHeight(area); ++y)
        convertRowIn(hostRow(gFilterRecord->inData, y, gFilterRecord->inRowBytes), sharedRow(shared, y, rowBytes),
                     rectWidth(area), sixteen);
    return true;
}

bool getPlaneByTiles(int plane, unsigned char* shared, int32_t rowBytes)
{
    const bool sixteen = is16Bits();
    const VRect area = GetFilterRect();
    const int32_t width = int32_t(rectWidth(area));
    prepareRequest();
    setInPlane(plane);
    for (int32_t y = 0; y < int32_t(rectHeight(area)); ++y) {
        SetInRect({y, 0, y + 1, width});
        // A refusal partway through leaves the rows already converted in the shared plane.
        if (gFilterRecord->advanceState() != ZnHost::noErr)
            return false;
        // The buffer holds just the requested row, so the host's stride is not needed.
        if (shared)
            convertRowIn(gFilterRecord->inData, sharedRow(shared, y, rowBytes), width, sixteen);
    }
    return true;
}

bool savePlane(int plane, const unsigned char* shared, int32_t rowBytes)
{
    const bool sixteen = is16Bits();
    const VRect area = GetFilterRect();
    SetInRect(emptyRect);
    SetOutRect(area);
    SetMaskRect(emptyRect);
    prepareRequest();
    // No input is requested, so the input range merely rests on plane 0; the plane being saved
    // goes into the output range.
    setInPlane(0);
    gFilterRecord->outLoPlane = int16_t(plane);
    gFilterRecord->outHiPlane = int16_t(plane);
    if (gFilterRecord->advanceState() != ZnHost::noErr)
        return false;
    if (!shared)
        return true;
    for (int64_t y = 0; y < rectHeight(area); ++y)
        convertRowOut(sharedRow(shared, y, rowBytes),
                      const_cast<unsigned char*>(hostRow(gFilterRecord->outData, y, gFilterRecord->outRowBytes)),
                      rectWidth(area), sixteen);
    return true;
}

void savePlanarData(unsigned char* const planes[], int planeCount, int32_t rowBytes)
{
    for (int p = 0; p < planeCount; ++p) {
        // The first failure ends the loop, with the earlier planes already written to the host's
        // buffers.
        if (!savePlane(p, planes[p], rowBytes)) {
            userCanceled("Error: saveOutData failure.");
            throw 1;
        }
    }
}
