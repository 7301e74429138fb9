// The host bridge as the program and the plug-in read it: a parameter record,
// the figures of the four segments (header count, mapped and backed bytes),
// the guard bytes behind the planes, then bytes the planes and the profile are
// filled from. The program checks the record against the segments; a record
// that passes is read into an image from copies of exactly the bytes the
// checks promise, as the program copies them. Last, the plug-in reads back
// the message and the preset id.
#include "CZNIPC.h"
#include "IPCParams.h"
#include "PSImageData.h"
#include "RecordReadBack.h"
#include "ZnRecordCheck.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Segment = CZNIPC<unsigned char>;

struct SegmentFigures
{
    uint64_t count;
    uint64_t mapped;
    uint64_t backed;
};

#pragma pack(push, 1)
struct BridgeInput
{
    IPCParams record;
    SegmentFigures segments[4]; // planes 0..2, profile
    unsigned char guards[3][Segment::guardSize];
};
#pragma pack(pop)

// Copies larger than this are not made: the checks are what is fuzzed there.
constexpr uint64_t kCopyLimit = 1 << 20;

std::vector<unsigned char> filled(uint64_t bytes, const uint8_t* fill, size_t fillSize)
{
    std::vector<unsigned char> copy(bytes, 0);
    for (uint64_t i = 0; fillSize > 0 && i < bytes; ++i)
        copy[i] = fill[i % fillSize];
    return copy;
}

bool planesIntact(const BridgeInput& in)
{
    for (int i = 0; i < 3; ++i) {
        const uint64_t mapped = in.segments[i].mapped;
        if (mapped > SIZE_MAX || !Segment::countFits(in.segments[i].count, size_t(mapped))
            || !Segment::isGuard(in.guards[i]))
            return false;
    }
    return true;
}

void readImage(IPCParams& record, const uint8_t* fill, size_t fillSize)
{
    const uint64_t planeBytes = uint64_t(record.rowBytes) * uint64_t(record.height);
    if (3 * planeBytes + uint64_t(record.iccSize) > kCopyLimit)
        return;
    std::vector<unsigned char> planes[3];
    for (auto& plane : planes)
        plane = filled(planeBytes, fill, fillSize);
    std::vector<unsigned char> profile = filled(std::max<uint64_t>(1, uint64_t(record.iccSize)), fill, fillSize);
    piParam presetId {};
    std::memcpy(presetId.data, record.piParam, sizeof(presetId.data));
    presetId.data[sizeof(presetId.data) - 1] = '\0';
    PSImageData image(&record, planes[0].data(), planes[1].data(), planes[2].data(), nullptr, profile.data(),
                      &presetId);
    image.loadPSImage();
    image.getPresetIdFromPS();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BridgeInput in {};
    std::memcpy(&in, data, std::min(size, sizeof(in)));
    const uint8_t* fill = data + std::min(size, sizeof(in));
    const size_t fillSize = size - std::min(size, sizeof(in));

    if (planesIntact(in)) {
        uint64_t payload[4];
        for (int i = 0; i < 4; ++i)
            payload[i] = ZnRecordCheck::payload(in.segments[i].count, in.segments[i].mapped, in.segments[i].backed,
                                                Segment::guardSize);
        IPCParams checked = in.record;
        if (ZnRecordCheck::problem(checked, payload, payload[3]).isEmpty())
            readImage(checked, fill, fillSize);
    }

    char message[sizeof(IPCParams::message)];
    RecordReadBack::errorMessage(in.record, message);
    char presetId[sizeof(IPCParams::piParam)];
    RecordReadBack::presetId(in.record, presetId);
    return 0;
}
