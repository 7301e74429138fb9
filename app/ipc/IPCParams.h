#pragma once

#include <cstddef>
#include <cstdint>

// The parameter record of the host bridge, exchanged in the segment
// "__zantherEffects_param". Both the program and the host filter plug-in map
// it, so its layout is fixed byte for byte (native little-endian).
#pragma pack(push, 1)
struct IPCParams
{
    uint8_t showDialog;    // 0: silent run; 1 or 2: interactive
    uint8_t status;        // 0xFF running, 0 done, 1 cancelled, 2 error
    char message[258];     // NUL-terminated 8-bit text for status 2
    int32_t width;
    int32_t height;
    int32_t rowBytes;      // 16 * (width / 8 + 1)
    int32_t sampleBytes;   // always 2
    int32_t reserved;
    int32_t gray;          // 1: the image is in plane 0 only
    int32_t iccSize;       // profile bytes in "__zantherEffects_srcIcc"
    char piParam[100];     // preset id, NUL-terminated, at most 99 bytes
};
#pragma pack(pop)

static_assert(sizeof(IPCParams) == 388, "IPCParams must stay 388 bytes");
static_assert(offsetof(IPCParams, status) == 1, "IPCParams layout");
static_assert(offsetof(IPCParams, message) == 2, "IPCParams layout");
static_assert(offsetof(IPCParams, width) == 260, "IPCParams layout");
static_assert(offsetof(IPCParams, height) == 264, "IPCParams layout");
static_assert(offsetof(IPCParams, rowBytes) == 268, "IPCParams layout");
static_assert(offsetof(IPCParams, sampleBytes) == 272, "IPCParams layout");
static_assert(offsetof(IPCParams, reserved) == 276, "IPCParams layout");
static_assert(offsetof(IPCParams, gray) == 280, "IPCParams layout");
static_assert(offsetof(IPCParams, iccSize) == 284, "IPCParams layout");
static_assert(offsetof(IPCParams, piParam) == 288, "IPCParams layout");

// The preset-id block on its own (the program keeps a private copy of it).
struct piParam
{
    char data[sizeof(IPCParams::piParam)];
};

// Segment names shared by both sides when the run has no tag (ZnIpcNameSet);
// each also has a header segment named after it followed by "Info".
namespace ZnIpcNames {
constexpr const char* param = "__zantherEffects_param";
constexpr const char* plane0 = "__zantherEffects_plane0";
constexpr const char* plane1 = "__zantherEffects_plane1";
constexpr const char* plane2 = "__zantherEffects_plane2";
constexpr const char* srcIcc = "__zantherEffects_srcIcc";
} // namespace ZnIpcNames

namespace ZnIpcStatus {
constexpr uint8_t done = 0;
constexpr uint8_t cancelled = 1;
constexpr uint8_t error = 2;
constexpr uint8_t running = 0xFF;
} // namespace ZnIpcStatus

// Row stride of a plane: a multiple of 16 with at least one spare sample.
constexpr int32_t ipcRowBytes(int32_t width)
{
    return 16 * (width / 8 + 1);
}
