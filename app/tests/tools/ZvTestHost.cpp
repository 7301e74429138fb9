// zv_testhost: plays the host filter plug-in's side of the host bridge, so the
// program's host-filter mode runs end to end without the image-editing host.
// It creates and fills the five segments (record with status 0xFF, planes
// filled with 0xFF and then the photo's 8-bit values shifted left by 7, the
// profile segment), starts the program as "Zanther_Velarte", polls the status
// every 0.1 s while the program runs, and then reads the planes back.
//
//   zv_testhost --program PATH --image PHOTO [--result OUT.png] [--gray]
//               [--show-dialog N] [--preset-id TEXT] [--corrupt-guard PLANE]
//               [--set FIELD=VALUE]... [--vanish] [--hold-lock param|plane0|plane1|plane2]
//               [--shrink planes|all] [--timeout MS] [--fixed-names] [-- PROGRAM-ARGUMENTS...]
//
// The segments carry a run tag of their own, handed to the program after the
// program arguments as "--ipc-run=<tag>"; --fixed-names uses the untagged
// names and no run argument, as a plug-in of an older build does.
//
// --shrink cuts the plane segments (and with "all" the record too) to half
// their size as soon as the program holds the plane locks, as a host that
// misbehaves after the checks; only what is left is compared afterwards.
//
// Prints "exit=", "status=", "message=", "piParam=" and "planesChanged=" lines;
// a record that is gone reports status -1.
#include "CZNIPC.h"
#include "IPCParams.h"
#include "ZnIpcNameSet.h"
#include "ZvProcess.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options
{
    std::string program;
    std::string image;
    std::string result;
    bool gray = false;
    int showDialog = 1;
    std::string presetId;
    int corruptGuard = -1;
    std::map<std::string, int> fields;
    bool vanish = false;
    std::string holdLock;
    std::string shrink;
    int timeoutMs = 60000;
    bool fixedNames = false;
    std::vector<std::string> programArgs;
};

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--program")
            o.program = value();
        else if (a == "--image")
            o.image = value();
        else if (a == "--result")
            o.result = value();
        else if (a == "--gray")
            o.gray = true;
        else if (a == "--show-dialog")
            o.showDialog = std::stoi(value());
        else if (a == "--preset-id")
            o.presetId = value();
        else if (a == "--corrupt-guard")
            o.corruptGuard = std::stoi(value());
        else if (a == "--set") {
            const std::string kv = value();
            const auto eq = kv.find('=');
            if (eq == std::string::npos)
                return false;
            o.fields[kv.substr(0, eq)] = std::stoi(kv.substr(eq + 1));
        } else if (a == "--vanish")
            o.vanish = true;
        else if (a == "--hold-lock")
            o.holdLock = value();
        else if (a == "--shrink")
            o.shrink = value();
        else if (a == "--timeout")
            o.timeoutMs = std::stoi(value());
        else if (a == "--fixed-names")
            o.fixedNames = true;
        else if (a == "--") {
            o.programArgs.assign(argv + i + 1, argv + argc);
            break;
        } else
            return false;
    }
    return !o.program.empty() && !o.image.empty();
}

void setField(IPCParams& r, const std::string& name, int value)
{
    if (name == "width")
        r.width = value;
    else if (name == "height")
        r.height = value;
    else if (name == "rowBytes")
        r.rowBytes = value;
    else if (name == "sampleBytes")
        r.sampleBytes = value;
    else if (name == "iccSize")
        r.iccSize = value;
    else if (name == "gray")
        r.gray = value;
    else
        std::fprintf(stderr, "zv_testhost: unknown field %s\n", name.c_str());
}

void fillPlane(unsigned char* plane, const QImage& image, int channel, int rowBytes)
{
    std::memset(plane, 0xFF, size_t(rowBytes) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<uint16_t*>(plane + size_t(y) * size_t(rowBytes));
        const uchar* source = image.constScanLine(y);
        const int stride = image.format() == QImage::Format_Grayscale8 ? 1 : 3;
        for (int x = 0; x < image.width(); ++x)
            row[x] = uint16_t(source[x * stride + channel] << 7);
    }
}

uchar toHost8(uint16_t v)
{
    return v > 32768 ? 0 : uchar(std::min(255, v >> 7));
}

QImage readBack(unsigned char* const planes[3], int width, int height, int rowBytes, bool gray)
{
    QImage out(width, height, gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* target = out.scanLine(y);
        for (int c = 0; c < (gray ? 1 : 3); ++c) {
            const auto* row = reinterpret_cast<const uint16_t*>(planes[c] + size_t(y) * size_t(rowBytes));
            for (int x = 0; x < width; ++x)
                target[x * (gray ? 1 : 3) + c] = toHost8(row[x]);
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "zv_testhost: bad arguments\n");
        return 2;
    }
    QImage image(QString::fromStdString(o.image));
    if (image.isNull()) {
        std::fprintf(stderr, "zv_testhost: cannot read %s\n", o.image.c_str());
        return 2;
    }
    image = image.convertToFormat(o.gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);

    const int width = image.width();
    const int height = image.height();
    const int rowBytes = ipcRowBytes(width);
    const uint64_t planeCount = uint64_t(rowBytes) * uint64_t(height) + 64;

    const ZnIpcNameSet names(o.fixedNames ? std::string() : ZnIpcNameSet::newTag());
    auto param = std::make_unique<CZNIPC<IPCParams>>(names.param(), 1);
    auto srcIcc = std::make_unique<CZNIPC<unsigned char>>(names.srcIcc(), 16);
    IPCParams& record = *param->data();
    std::memset(&record, 0, sizeof(record));
    record.showDialog = uint8_t(o.showDialog);
    record.status = ZnIpcStatus::running;
    record.width = width;
    record.height = height;
    record.rowBytes = rowBytes;
    record.sampleBytes = 2;
    record.gray = o.gray ? 1 : 0;
    record.iccSize = 0;
    std::strncpy(record.piParam, o.presetId.c_str(), sizeof(record.piParam) - 1);

    std::unique_ptr<CZNIPC<unsigned char>> planes[3];
    unsigned char* planeData[3];
    for (int i = 0; i < 3; ++i) {
        planes[i] = std::make_unique<CZNIPC<unsigned char>>(names.plane(i), planeCount);
        planeData[i] = planes[i]->data();
        std::memset(planeData[i], 0xFF, size_t(rowBytes) * size_t(height));
        if (!o.gray || i == 0)
            fillPlane(planeData[i], image, o.gray ? 0 : i, rowBytes);
    }
    std::vector<unsigned char> before[3];
    for (int i = 0; i < 3; ++i)
        before[i].assign(planeData[i], planeData[i] + planeCount);

    if (o.corruptGuard >= 0 && o.corruptGuard < 3)
        planeData[o.corruptGuard][planeCount + 3] = 0x00;
    for (const auto& field : o.fields)
        setField(record, field.first, field.second);
    if (o.vanish) {
        for (const char* name : {names.param(), names.plane(0), names.plane(1), names.plane(2), names.srcIcc()})
            CZNIPC<unsigned char>::removeNames(name);
    }
    if (o.holdLock == "param")
        param->header()->mutex.try_lock();
    for (int i = 0; i < 3; ++i) {
        if (o.holdLock == "plane" + std::to_string(i))
            planes[i]->header()->mutex.try_lock();
    }

    // Held from before the start: the shrink must not depend on the names,
    // which a program that ends removes.
    using boost::interprocess::shared_memory_object;
    std::vector<shared_memory_object> shrinking;
    if (!o.shrink.empty()) {
        for (int i = 0; i < 3; ++i)
            shrinking.emplace_back(boost::interprocess::open_only, names.plane(i), boost::interprocess::read_write);
        if (o.shrink == "all")
            shrinking.emplace_back(boost::interprocess::open_only, names.param(), boost::interprocess::read_write);
    }

    std::vector<std::string> programArgv = {"Zanther_Velarte"};
    programArgv.insert(programArgv.end(), o.programArgs.begin(), o.programArgs.end());
    if (!names.argument().empty())
        programArgv.push_back(names.argument());
    zvtest::ZvProcess program(o.program, programArgv);
    if (!program.start()) {
        std::fprintf(stderr, "zv_testhost: cannot start %s\n", o.program.c_str());
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.timeoutMs);
    uint64_t kept = planeCount;
    if (!o.shrink.empty()) {
        while (program.isRunning() && std::chrono::steady_clock::now() < deadline
               && planes[2]->header()->mutex.try_lock()) {
            planes[2]->unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        kept = planeCount / 2;
        for (int i = 0; i < 3; ++i)
            shrinking[i].truncate(boost::interprocess::offset_t(kept));
        if (o.shrink == "all")
            shrinking[3].truncate(0);
    }
    // Poll the status while the program lives, as the plug-in does.
    while (program.isRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const zvtest::ProcessResult result = program.wait(1000);
    std::fputs(result.err.c_str(), stderr);

    // Read through the memory object: the record may be gone.
    IPCParams final {};
    const bool recordThere = param->readBacked(0, &final, sizeof(final));
    const int status = recordThere ? int(final.status) : -1;
    if (status == ZnIpcStatus::done && !o.result.empty())
        readBack(planeData, width, height, rowBytes, o.gray).save(QString::fromStdString(o.result));
    std::string presetId;
    if (recordThere && param->header()->mutex.try_lock()) {
        param->readBacked(0, &final, sizeof(final));
        presetId.assign(final.piParam, strnlen(final.piParam, sizeof(final.piParam)));
        param->unlock();
    }
    bool changed = false;
    for (int i = 0; i < 3; ++i)
        changed = changed || std::memcmp(before[i].data(), planeData[i], size_t(kept)) != 0;

    std::printf("exit=%d\n", result.timedOut ? -1000 : result.exitCode);
    std::printf("status=%d\n", status);
    std::printf("message=%s\n", std::string(final.message, strnlen(final.message, sizeof(final.message))).c_str());
    std::printf("piParam=%s\n", presetId.c_str());
    std::printf("planesChanged=%d\n", changed ? 1 : 0);
    return 0;
}
