// The entry point's selectors, blocks, memory figures and refusals, with the
// plug-in's code linked in and a stand-in host.
#include "InProcessFilter.h"

#include "CZNIPC.h"
#include "IPCParams.h"

#include <gtest/gtest.h>

#include <climits>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using zvfilter::patternImage;
using zvfilter::runFilter;
using zvfilter::useFakeProgram;

std::string reportPath()
{
    return ::testing::TempDir() + "zv_fakeprogram_report.txt";
}

// A planted segment name survives a call that makes no segment.
class PlantedSegment
{
public:
    // Closing the descriptor does not remove the name; it stays in the system until shm_unlink(),
    // so the destructor must run for the next test to start without it.
    PlantedSegment() { close(shm_open(ZnIpcNames::param, O_CREAT | O_RDWR, 0600)); }
    ~PlantedSegment() { shm_unlink(ZnIpcNames::param); }
    bool exists() const
    {
        // Opened without O_CREAT, so the probe itself cannot bring back a name that the plug-in
        // has removed.
        const int fd = shm_open(ZnIpcNames::param, O_RDONLY, 0);
        if (fd >= 0)
            close(fd);
        return fd >= 0;
    }
};

} // namespace

// Walks one host through the selectors in order, since the later checks rely on the blocks that
// the parameters and prepare calls leave behind.
TEST(FilterSelectors, BlocksAndLocksPerSelector)
{
    FilterHostStandIn host(patternImage(30, 20, 3, false), ZnHost::plugInModeRGBColor);
    host.setMaxSpace(5000);

    // About: no block made or touched, nothing unlocked.
    EXPECT_EQ(host.call(&PluginMain, ZnHost::filterSelectorAbout), 0);
    EXPECT_EQ(host.newCalls(), 0);
    EXPECT_EQ(host.lockCalls() + host.unlockCalls(), 0);

    // Parameters then prepare: both blocks, an empty id, the memory figures.
    EXPECT_EQ(host.call(&PluginMain, ZnHost::filterSelectorParameters), 0);
    EXPECT_EQ(host.call(&PluginMain, ZnHost::filterSelectorPrepare), 0);
    EXPECT_NE(host.record().parameters, nullptr);
    EXPECT_TRUE(host.hasDataBlock());
    EXPECT_EQ(host.parameterBlockId(), "");
    // 600 is 30 x 20, the pixel count without the three channels. 1200 is twice that and is lower
    // than the 5000 the host offers.
    EXPECT_EQ(host.record().bufferSpace, 600);
    EXPECT_EQ(host.record().maxSpace, 1200);
    EXPECT_EQ(host.lockedHandles(), 0);

    // An unknown selector only unlocks the two blocks.
    const int locks = host.lockCalls();
    // The counters run on over the host's whole life, so the unknown selector is judged by the
    // difference. It gives two unlocks, one for each block, although it locks nothing itself.
    const int unlocks = host.unlockCalls();
    const int made = host.newCalls();
    EXPECT_EQ(host.call(&PluginMain, 42), 0);
    EXPECT_EQ(host.lockCalls(), locks);
    EXPECT_EQ(host.unlockCalls(), unlocks + 2);
    EXPECT_EQ(host.newCalls(), made);

    // Continue asks for nothing more.
    EXPECT_EQ(host.call(&PluginMain, ZnHost::filterSelectorContinue), 0);
    // An empty rectangle tells the host that no further pixels are wanted.
    const Rect& in = host.record().inRect;
    EXPECT_TRUE(in.top == 0 && in.left == 0 && in.bottom == 0 && in.right == 0);
    EXPECT_EQ(host.lockedHandles(), 0);
}

// The environment variable supplies the button the user would press. "1000" closes the box without
// opening an address, while the other two answers each open one.
TEST(FilterSelectors, AboutBoxButtonsOpenTheirAddresses)
{
    const struct
    {
        const char* answer;
        const char* opened;
    } cases[] = {{"1000", nullptr}, {"1001", ZV_HOSTFILTER_HOST_ADDRESS}, {"1002", ZV_HOSTFILTER_MAKER_ADDRESS}};
    for (const auto& c : cases) {
        FilterHostStandIn host(patternImage(4, 4, 3, false), ZnHost::plugInModeRGBColor);
        setenv("ZV_HOSTFILTER_ABOUT_ANSWER", c.answer, 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(host.call(&PluginMain, ZnHost::filterSelectorAbout), 0);
        const std::string text = testing::internal::GetCapturedStderr();
        EXPECT_NE(text.find("Zanther Velarte 2 - Turn photos into creative paintings."), std::string::npos) << text;
        // This must be an ASSERT: with an empty list, the [0] below would read past its end.
        ASSERT_EQ(host.browsedUrls().size(), c.opened ? 1u : 0u) << c.answer;
        if (c.opened)
            EXPECT_EQ(host.browsedUrls()[0], c.opened);
        EXPECT_EQ(host.lockCalls() + host.unlockCalls() + host.newCalls(), 0);
    }
    unsetenv("ZV_HOSTFILTER_ABOUT_ANSWER");
}

TEST(FilterSelectors, BigDocumentFiguresStayPositive)
{
    // The host holds no pixels for the large selection, so the size arithmetic is tested without
    // allocating the image.
    auto host = FilterHostStandIn::withoutPixels(1, 1, ZnHost::plugInModeRGB48);
    host->useBigDocument(true);
    host->setSelection({0, 0, 60000, 60000});
    host->setMaxSpace(INT_MAX);
    EXPECT_EQ(host->call(&PluginMain, ZnHost::filterSelectorPrepare), 0);
    EXPECT_EQ(host->record().bigDocumentData->PluginUsing32BitCoordinates, 1);
    // 60000 x 60000 is 3,600,000,000, above the INT_MAX of 2,147,483,647. The figure must stop at
    // that limit and not wrap to a negative number, and so must its double in maxSpace.
    EXPECT_EQ(host->record().bufferSpace, INT_MAX);
    EXPECT_EQ(host->record().maxSpace, INT_MAX);
    EXPECT_EQ(host->lockedHandles(), 0);
}

// A refused mode shows up only as the return code. Three traces prove that nothing else happened:
// stderr is empty, the planted segment name is still there and no report file was written.
TEST(FilterSelectors, RefusedModesMakeNoSegmentAndNoAlert)
{
    for (int16_t mode : {0, 2, 4, 7, 8, 9, 12, -1}) {
        FilterHostStandIn host(patternImage(8, 8, 3, false), mode);
        useFakeProgram("report", reportPath());
        // A report left by an earlier test would look as if the program had run.
        std::remove(reportPath().c_str());
        PlantedSegment planted;
        testing::internal::CaptureStderr();
        EXPECT_EQ(runFilter(host), ZnHost::filterBadMode) << "mode " << mode;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "mode " << mode;
        EXPECT_TRUE(planted.exists()) << "mode " << mode << ": a segment was made";
        EXPECT_FALSE(std::ifstream(reportPath()).good()) << "mode " << mode << ": the program ran";
        EXPECT_EQ(host.lockedHandles(), 0);
    }
}

// Start is sent with neither parameters nor prepare before it, so the blocks do not exist. The
// refusal has to come before any segment is made, which the planted name shows.
TEST(FilterSelectors, StartWithoutBlocksIsRefused)
{
    FilterHostStandIn host(patternImage(8, 8, 3, false), ZnHost::plugInModeRGBColor);
    PlantedSegment planted;
    EXPECT_EQ(host.call(&PluginMain, ZnHost::filterSelectorStart), ZnHost::filterBadParameters);
    EXPECT_TRUE(planted.exists());
}

TEST(FilterSelectors, SizesTheSystemCannotMakeAreTheMemoryAlert)
{
    // Both sizes overflow a 32-bit pixel count: 1200000000 x 2 is 2.4e9 and 300000 x 300000 is
    // 9e10. Cut to 32 bits, both would turn negative, which the bufferSpace check at the end of
    // the loop would catch.
    const struct
    {
        int width;
        int height;
    } sizes[] = {{1200000000, 2}, {300000, 300000}};
    for (const auto& s : sizes) {
        auto host = FilterHostStandIn::withoutPixels(1, 1, ZnHost::plugInModeRGB48);
        host->useBigDocument(true);
        // The rectangle is given as top, left, bottom, right, so the height comes before the
        // width.
        host->setSelection({0, 0, s.height, s.width});
        useFakeProgram("report", reportPath());
        testing::internal::CaptureStderr();
        EXPECT_EQ(runFilter(*host), ZnHost::userCanceledErr) << s.width;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Cannot Proceed: IPC Memory in use or \\n Image size is too big for the system. \n");
        // A run that fails while making its memory must also remove the segment names it had
        // already made.
        EXPECT_EQ(leftoverSegmentNames(), 0);
        EXPECT_GT(host->record().bufferSpace, 0);
    }
}

// Refuses one host request at three different points of the run. Each time the user sees the
// alert, the program is not launched, the image keeps its samples and no segment name is left.
TEST(FilterSelectors, RefusedReadEndsTheRunBeforeTheLaunch)
{
    for (int failing : {1, 9, 25}) {
        FilterHostStandIn host(patternImage(12, 10, 3, false), ZnHost::plugInModeRGBColor);
        useFakeProgram("report", reportPath());
        std::remove(reportPath().c_str());
        host.failRequest(failing);
        // A copy and not a reference, as the comparison below needs the samples from before the
        // run.
        const HostImage before = host.image();
        testing::internal::CaptureStderr();
        EXPECT_EQ(runFilter(host), ZnHost::userCanceledErr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Cannot Proceed: Error: please report this error to Zanther.\n");
        EXPECT_FALSE(std::ifstream(reportPath()).good()) << "the program ran";
        EXPECT_EQ(host.requestCount(true, 0) + host.requestCount(true, 1) + host.requestCount(true, 2), 0);
        EXPECT_EQ(host.image().samples, before.samples);
        EXPECT_EQ(leftoverSegmentNames(), 0);
    }
}

// Three runs share one host. The first stores the recorded id in the parameter block. The second
// skips the parameters call and has no scripting, so the id can only come from that block. The
// third makes the parameters call again, which empties the id.
TEST(FilterSelectors, RunWithoutParametersKeepsThePreviousId)
{
    FilterHostStandIn host(patternImage(8, 4, 3, false), ZnHost::plugInModeRGBColor);
    useFakeProgram("report", reportPath());
    host.setRecordedPresetId("first-run-id");
    ASSERT_EQ(runFilter(host), 0);
    EXPECT_EQ(readReportFile(reportPath()).at("piParam"), "first-run-id");
    EXPECT_EQ(host.parameterBlockId(), "first-run-id");

    host.setScripting(false);
    ASSERT_EQ(runFilter(host, false), 0);
    EXPECT_EQ(readReportFile(reportPath()).at("piParam"), "first-run-id");

    ASSERT_EQ(runFilter(host, true), 0);
    EXPECT_EQ(readReportFile(reportPath()).at("piParam"), "");
    EXPECT_EQ(host.lockedHandles(), 0);
}

TEST(FilterSelectors, PlugInExportsOnlyItsEntryPoint)
{
    // RTLD_NOW resolves the symbols at load time, so an unresolved function makes dlopen() fail
    // here and not later in a call.
    void* plugin = dlopen(ZV_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(plugin, nullptr) << dlerror();
    EXPECT_NE(dlsym(plugin, "PluginMain"), nullptr);
    // dlsym() takes linker names, so the C++ functions are given in mangled form, such as
    // _Z7DoStartv for DoStart(). The global variable keeps its plain name.
    for (const char* hidden : {"_Z7DoStartv", "_ZN11CZNIPCMutex7try_lockEv", "gFilterRecord", "_Z12LockHandlesv"})
        EXPECT_EQ(dlsym(plugin, hidden), nullptr) << hidden;
    dlclose(plugin);
}
