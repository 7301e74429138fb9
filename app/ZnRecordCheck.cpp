/*
 * Bounds what a segment can really hold, then tests a host record against such bounds and reports
 * the first mismatch as text.
 */
#include "ZnRecordCheck.h"

#include <algorithm>

namespace {

// Profile bytes the plug-in leaves spare behind the profile.
constexpr int64_t profileSpare = 100;

} // namespace

uint64_t ZnRecordCheck::payload(uint64_t count, uint64_t mappedSize, uint64_t backedSize, uint64_t guardSize)
{
    // The smallest limit wins: count 1000, mapping 4096, object 512 and guard 16 give 496.
    const uint64_t held = std::min(mappedSize, backedSize);
    const uint64_t room = held > guardSize ? held - guardSize : 0;
    return std::min(count, room);
}

QString ZnRecordCheck::problem(const IPCParams& record, const uint64_t planePayload[3], uint64_t profilePayload)
{
    const IPCParams* r = &record;
    if (r->sampleBytes != 2)
        return QStringLiteral("sampleBytes %1").arg(r->sampleBytes);
    if (r->width <= 0 || r->height <= 0)
        return QStringLiteral("image size %1 x %2").arg(r->width).arg(r->height);
    if (int64_t(r->rowBytes) < 2 * int64_t(r->width))
        return QStringLiteral("rowBytes %1 for width %2").arg(r->rowBytes).arg(r->width);
    // Both factors are positive by now, so the casts cannot turn a negative value into a huge one.
    const uint64_t planeBytes = uint64_t(r->rowBytes) * uint64_t(r->height);
    for (int i = 0; i < 3; ++i) {
        if (planePayload[i] < planeBytes)
            return QStringLiteral("plane %1 smaller than rowBytes x height").arg(i);
    }
    // Signed arithmetic matters: a payload of 60 leaves -40, which refuses a positive iccSize,
    // where an unsigned difference would wrap.
    if (r->iccSize < 0 || (r->iccSize > 0 && int64_t(r->iccSize) > int64_t(profilePayload) - profileSpare))
        return QStringLiteral("iccSize %1").arg(r->iccSize);
    return QString();
}
