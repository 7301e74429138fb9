// zv_filterhost: plays the image-editing host for the filter plug-in. It
// loads velarte-hostfilter.so, builds a host image from a photo and calls the
// entry point with the host's selectors in the host's order (about when asked;
// parameters unless told not to; prepare; start; finish after a good start),
// then prints a report of key=value lines:
//   result.<selector>, alert (each "Cannot Proceed" line), zvmk, descriptor,
//   reads / writes (requests per plane), unprepared (requests without padding
//   and rate), lockCalls, unlockCalls, lockedAfter, leftover (segment names
//   in /dev/shm), children (not reaped), maxDiff8 / changed / outsideChanged
//   (output against input), browsed (addresses the about box opened); with
//   --settle, settled.children (left after the later calls, see settle()).
// With several runs (one --fake per run) the keys of run N > 1 start "runN.".
//
//   zv_filterhost --filter SO (--image PHOTO | --size WxH) --mode N
//                 [--selection T,L,B,R] [--big] [--profile] [--plip N]
//                 [--descriptor ID] [--play-info N] [--no-parameters] [--about]
//                 [--fail-request N] [--no-padding-support] [--output PNG]
//                 [--fake MODE]... [--settle MS]
#include "FilterHostStandIn.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Options
{
    std::string plugin;
    std::string image;
    int width = 0;
    int height = 0;
    int16_t mode = ZnHost::plugInModeRGBColor;
    bool selection = false;
    VRect area {};
    bool big = false;
    bool profile = false;
    intptr_t plip = 0;
    bool descriptor = false;
    std::string recordedId;
    int16_t playInfo = ZnHost::playInfoDisplayDialog;
    bool parameters = true;
    bool about = false;
    int failRequest = 0;
    bool padding = true;
    std::string output;
    std::vector<std::string> fakes;
    int settleMs = -1;
};

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--filter")
            o.plugin = value();
        else if (a == "--image")
            o.image = value();
        else if (a == "--size")
            std::sscanf(value().c_str(), "%dx%d", &o.width, &o.height);
        else if (a == "--mode")
            o.mode = int16_t(std::stoi(value()));
        else if (a == "--selection") {
            o.selection = std::sscanf(value().c_str(), "%d,%d,%d,%d", &o.area.top, &o.area.left, &o.area.bottom,
                                      &o.area.right) == 4;
        } else if (a == "--big")
            o.big = true;
        else if (a == "--profile")
            o.profile = true;
        else if (a == "--plip")
            o.plip = std::stoi(value());
        else if (a == "--descriptor") {
            o.descriptor = true;
            o.recordedId = value();
        } else if (a == "--play-info")
            o.playInfo = int16_t(std::stoi(value()));
        else if (a == "--no-parameters")
            o.parameters = false;
        else if (a == "--about")
            o.about = true;
        else if (a == "--fail-request")
            o.failRequest = std::stoi(value());
        else if (a == "--no-padding-support")
            o.padding = false;
        else if (a == "--output")
            o.output = value();
        else if (a == "--fake")
            o.fakes.push_back(value());
        else if (a == "--settle")
            o.settleMs = std::stoi(value());
        else
            return false;
    }
    return !o.plugin.empty() && (!o.image.empty() || o.width > 0);
}

// Standard error of the plug-in's calls (and of the program they start),
// caught so the alerts can be reported; everything is passed on as well.
class StderrCapture
{
public:
    StderrCapture()
    {
        char path[] = "/tmp/zvfilterhostXXXXXX";
        m_fd = mkstemp(path);
        m_path = path;
        std::fflush(stderr);
        m_saved = dup(2);
        dup2(m_fd, 2);
    }
    ~StderrCapture() { close(m_saved); }

    std::string finish()
    {
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_fd);
        std::ifstream in(m_path);
        std::stringstream text;
        text << in.rdbuf();
        unlink(m_path.c_str());
        std::fputs(text.str().c_str(), stderr);
        return text.str();
    }

private:
    int m_fd = -1;
    int m_saved = -1;
    std::string m_path;
};

class Report
{
public:
    explicit Report(int run)
        : m_prefix(run > 1 ? "run" + std::to_string(run) + "." : std::string())
    {
    }
    template <typename T>
    void put(const std::string& key, const T& value)
    {
        std::ostringstream line;
        line << m_prefix << key << "=" << value << "\n";
        std::fputs(line.str().c_str(), stdout);
    }

private:
    std::string m_prefix;
};

int16_t callSelector(FilterHostStandIn& host, PluginMainProc entry, int16_t selector, const char* name,
                     Report& report)
{
    StderrCapture capture;
    const int16_t result = host.call(entry, selector);
    std::istringstream lines(capture.finish());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Cannot Proceed", 0) == 0)
            report.put("alert", line);
    }
    report.put(std::string("result.") + name, result);
    return result;
}

std::string perPlane(const FilterHostStandIn& host, bool write)
{
    return std::to_string(host.requestCount(write, 0)) + "," + std::to_string(host.requestCount(write, 1)) + ","
        + std::to_string(host.requestCount(write, 2));
}

void compareImages(const HostImage& before, const HostImage& after, const VRect& area, Report& report)
{
    if (!before.hasPixels())
        return;
    int worst = 0;
    long changed = 0;
    long outside = 0;
    auto to8 = [&](int v) { return before.sixteen ? (v * 255 + 16384) / 32768 : v; };
    for (int p = 0; p < before.planes; ++p)
        for (int y = 0; y < before.height; ++y)
            for (int x = 0; x < before.width; ++x) {
                const int a = before.at(p, x, y);
                const int b = after.at(p, x, y);
                const bool inArea = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                changed += a != b;
                if (inArea)
                    worst = std::max(worst, std::abs(to8(a) - to8(b)));
                else
                    outside += a != b;
            }
    report.put("maxDiff8", worst);
    report.put("changed", changed);
    report.put("outsideChanged", outside);
}

void runOnce(const Options& o, PluginMainProc entry, int run)
{
    Report report(run);
    auto host = o.image.empty()
        ? FilterHostStandIn::withoutPixels(o.width, o.height, o.mode)
        : std::make_unique<FilterHostStandIn>(HostImage::fromPhoto(QString::fromStdString(o.image), o.mode), o.mode);
    host->useBigDocument(o.big);
    if (o.selection)
        host->setSelection(o.area);
    if (o.profile)
        host->setProfile(srgbProfileBytes());
    host->setPlip(o.plip);
    host->setPlayInfo(o.playInfo);
    if (o.descriptor)
        host->setRecordedPresetId(o.recordedId);
    host->setPaddingSupport(o.padding);
    host->failRequest(o.failRequest);
    if (size_t(run) <= o.fakes.size())
        setenv("ZV_FAKEPROGRAM_MODE", o.fakes[size_t(run) - 1].c_str(), 1);
    const HostImage before = host->image();

    if (o.about)
        callSelector(*host, entry, ZnHost::filterSelectorAbout, "about", report);
    const char* const names[] = {"about", "parameters", "prepare", "start", "continue", "finish"};
    FilterHostStandIn::runFilter(
        [&](int16_t selector) { return callSelector(*host, entry, selector, names[selector], report); },
        o.parameters);

    report.put("zvmk", host->recordedPresetId());
    report.put("descriptor", host->hasDescriptor() ? 1 : 0);
    report.put("reads", perPlane(*host, false));
    report.put("writes", perPlane(*host, true));
    report.put("unprepared", host->unpreparedRequests());
    report.put("lockCalls", host->lockCalls());
    report.put("unlockCalls", host->unlockCalls());
    report.put("lockedAfter", host->lockedHandles());
    report.put("leftover", leftoverSegmentNames());
    report.put("children", childProcesses());
    for (const std::string& url : host->browsedUrls())
        report.put("browsed", url);
    compareImages(before, host->image(), host->filterArea(), report);
    if (!o.output.empty() && host->image().hasPixels())
        host->image().save(QString::fromStdString(o.output));
}

// A later call of the entry point collects a program that outlived its run:
// one call every 100 ms until no child is left, for at most --settle MS.
void settle(const Options& o, PluginMainProc entry)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.settleMs);
    auto host = FilterHostStandIn::withoutPixels(8, 8, o.mode);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        host->call(entry, 99);
    } while (childProcesses() > 0 && std::chrono::steady_clock::now() < deadline);
    std::printf("settled.children=%d\n", childProcesses());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "zv_filterhost: bad arguments\n");
        return 2;
    }
    void* plugin = dlopen(o.plugin.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto entry = plugin ? reinterpret_cast<PluginMainProc>(dlsym(plugin, "PluginMain")) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "zv_filterhost: no PluginMain in %s: %s\n", o.plugin.c_str(), dlerror());
        return 2;
    }
    const int runs = std::max<int>(1, int(o.fakes.size()));
    for (int run = 1; run <= runs; ++run)
        runOnce(o, entry, run);
    if (o.settleMs >= 0)
        settle(o, entry);
    return 0;
}
