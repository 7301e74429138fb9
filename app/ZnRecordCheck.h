#pragma once

#include "IPCParams.h"

#include <QString>

#include <cstdint>

// The checks of the host record before any plane is touched: the record must
// describe the segments it came with. Payload sizes are what the segments
// really hold in front of their guard bytes (see payload).
class ZnRecordCheck
{
public:
    // The header's count, but never more than the mapping and the memory
    // object hold in front of guardSize guard bytes.
    static uint64_t payload(uint64_t count, uint64_t mappedSize, uint64_t backedSize, uint64_t guardSize);

    // Empty when the record fits the planes and the profile segment, else why not.
    static QString problem(const IPCParams& record, const uint64_t planePayload[3], uint64_t profilePayload);
};
