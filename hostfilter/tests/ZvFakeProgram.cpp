// zv_fakeprogram: stands in for the main program where the real one never
// behaves so. The plug-in starts it as "Zanther_Velarte" with the run's
// argument "--ipc-run=<tag>" (the report names the tag); the environment
// variable ZV_FAKEPROGRAM_MODE picks what it does:
//   report       writes the record, the guards and the profile segment to the
//                file ZV_FAKEPROGRAM_REPORT, then status 0
//   exit         ends at once without a status
//   longmessage  status 2 with a 258-byte message without NUL
//   heldlock     status 0 while holding the record lock 300 ms before it
//                writes a new preset id
//   linger       status 0, then stays alive 3 s (past the plug-in's wait)
#include "CZNIPC.h"
#include "IPCParams.h"
#include "ZnIpcNameSet.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Segment = CZNIPC<unsigned char>;

void writeStatus(IPCParams* record, uint8_t status)
{
    std::atomic_thread_fence(std::memory_order_release);
    reinterpret_cast<volatile uint8_t*>(&record->status)[0] = status;
}

std::string hex(const unsigned char* bytes, uint64_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint64_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// 1 when every byte of the plane's rows past the image width is still the
// fill 0xFF (all of the rows with `fromByte` 0) and the 64 spare bytes
// behind the rows are 0.
int fillIntact(const Segment& plane, const IPCParams& r, int64_t fromByte)
{
    if (r.rowBytes <= 0 || r.height <= 0 || plane.count() < uint64_t(r.rowBytes) * uint64_t(r.height) + 64)
        return 0;
    for (int64_t y = 0; y < r.height; ++y)
        for (int64_t x = fromByte; x < r.rowBytes; ++x)
            if (plane.data()[y * r.rowBytes + x] != 0xFF)
                return 0;
    const unsigned char* tail = plane.data() + int64_t(r.rowBytes) * r.height;
    for (int i = 0; i < 64; ++i)
        if (tail[i] != 0)
            return 0;
    return 1;
}

void writeReport(const char* path, const char* argv0, const std::string& tag, const CZNIPC<IPCParams>& param,
                 const std::unique_ptr<Segment> (&planes)[3], const Segment& srcIcc)
{
    const IPCParams& r = *param.data();
    std::ofstream out(path);
    out << "argv0=" << argv0 << "\n"
        << "runTag=" << tag << "\n"
        << "showDialog=" << int(r.showDialog) << "\n"
        << "status=" << int(r.status) << "\n"
        << "message0=" << int(r.message[0]) << "\n"
        << "width=" << r.width << "\nheight=" << r.height << "\nrowBytes=" << r.rowBytes << "\n"
        << "sampleBytes=" << r.sampleBytes << "\nreserved=" << r.reserved << "\ngray=" << r.gray << "\n"
        << "iccSize=" << r.iccSize << "\n"
        << "piParam=" << std::string(r.piParam, strnlen(r.piParam, sizeof(r.piParam))) << "\n"
        << "guard.param=" << param.guardIntact() << "\n";
    for (int p = 0; p < 3; ++p)
        out << "guard.plane" << p << "=" << planes[p]->guardIntact() << "\ncount.plane" << p << "="
            << planes[p]->count() << "\n";
    out << "spareFill.plane0=" << fillIntact(*planes[0], r, 2 * int64_t(r.width)) << "\n"
        << "fill.plane1=" << fillIntact(*planes[1], r, 0) << "\nfill.plane2=" << fillIntact(*planes[2], r, 0) << "\n";
    out << "guard.srcIcc=" << srcIcc.guardIntact() << "\ncount.srcIcc=" << srcIcc.count() << "\n"
        << "icc=" << hex(srcIcc.data(), srcIcc.count()) << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = std::getenv("ZV_FAKEPROGRAM_MODE");
    const std::string behaviour = mode ? mode : "report";
    if (behaviour == "exit")
        return 3;

    std::string tag;
    if (!ZnIpcNameSet::tagFromArguments(argc, argv, tag))
        return 6;
    const ZnIpcNameSet names(tag);
    CZNIPC<IPCParams> param(names.param(), 0);
    IPCParams* record = param.data();
    if (!param.header()->mutex.try_lock_for(std::chrono::milliseconds(3000)))
        return 4;

    if (behaviour == "report") {
        std::unique_ptr<Segment> planes[3];
        for (int p = 0; p < 3; ++p)
            planes[p] = std::make_unique<Segment>(names.plane(p), 0);
        Segment srcIcc(names.srcIcc(), 0);
        const char* path = std::getenv("ZV_FAKEPROGRAM_REPORT");
        writeReport(path ? path : "/dev/null", argv[0], tag, param, planes, srcIcc);
        param.unlock();
        writeStatus(record, ZnIpcStatus::done);
    } else if (behaviour == "longmessage") {
        std::memset(record->message, 'M', sizeof(record->message));
        param.unlock();
        writeStatus(record, ZnIpcStatus::error);
    } else if (behaviour == "heldlock") {
        writeStatus(record, ZnIpcStatus::done);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::string id = "held-lock-preset-" + std::string(82, 'h');
        std::memcpy(record->piParam, id.c_str(), id.size() + 1);
        param.unlock();
    } else if (behaviour == "linger") {
        param.unlock();
        writeStatus(record, ZnIpcStatus::done);
        std::this_thread::sleep_for(std::chrono::seconds(3));
    } else {
        std::fprintf(stderr, "zv_fakeprogram: unknown mode %s\n", behaviour.c_str());
        return 5;
    }
    return 0;
}
