// The preset id in the host's scripting parameters and the dialog flag that
// reaches the program.
#include "InProcessFilter.h"

#include "FilterBlocks.h"
#include "ScriptParameters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>

namespace {

using zvfilter::patternImage;
using zvfilter::runFilter;
using zvfilter::useFakeProgram;

// The old report is removed before the run, so a program that never starts gives an empty map here
// and the callers' at() throws instead of reading values from an earlier case.
std::map<std::string, std::string> fakeRun(FilterHostStandIn& host)
{
    const std::string path = ::testing::TempDir() + "zv_scripting_report.txt";
    std::remove(path.c_str());
    useFakeProgram("report", path);
    EXPECT_EQ(runFilter(host), 0);
    std::map<std::string, std::string> report;
    std::ifstream in(path);
    // A line splits at its first '=', so "piParam=a=b" gives the value "a=b". Without any '=',
    // find() returns npos and npos + 1 wraps to 0, which makes the whole line both key and value.
    for (std::string line; std::getline(in, line);)
        report[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    return report;
}

} // namespace

// In these rows showDialog is 0 when an id is recorded and playInfo is not 1. Otherwise it is 1
// with a zero plip and 2 with a nonzero one.
TEST(ScriptParameters, RecordedIdAndPlayInfoReachTheProgram)
{
    // Longer than what may reach the program: of these 120 characters the table expects the first
    // 99, both in the report and in the id recorded afterwards.
    const std::string longId(120, 'x');
    const struct
    {
        bool scripting;
        bool recorded;
        std::string id;
        int16_t playInfo;
        intptr_t plip;
        int showDialog;
        std::string programId;
    } cases[] = {
        {true, true, "recorded-preset", 0, 0, 0, "recorded-preset"},
        {true, true, "recorded-preset", 3, 1, 0, "recorded-preset"},
        {true, true, longId, 2, 0, 0, longId.substr(0, 99)},
        {true, true, "shown-preset", 1, 0, 1, "shown-preset"},
        {true, true, "shown-preset", 1, 1, 2, "shown-preset"},
        {true, false, "", 0, 0, 1, ""}, // nothing recorded: the flag stays true
        {true, false, "", 0, 5, 2, ""},
        {false, false, "", 0, 0, 1, ""}, // no scripting record at all
    };
    for (const auto& c : cases) {
        FilterHostStandIn host(patternImage(9, 3, 3, false), ZnHost::plugInModeRGBColor);
        host.setScripting(c.scripting);
        if (c.recorded)
            host.setRecordedPresetId(c.id);
        host.setPlayInfo(c.playInfo);
        host.setPlip(c.plip);
        const auto report = fakeRun(host);
        const std::string what = "id " + c.id.substr(0, 20) + " playInfo " + std::to_string(c.playInfo);
        EXPECT_EQ(report.at("showDialog"), std::to_string(c.showDialog)) << what;
        EXPECT_EQ(report.at("piParam"), c.programId) << what;
        if (c.scripting)
            EXPECT_EQ(host.recordedPresetId(), c.programId) << what << ": the id the finish records";
        // The record has no descriptor pointer in some setups, so the 0 put in its place lets such
        // a case pass without a null dereference.
        EXPECT_EQ(host.record().descriptorParameters ? host.record().descriptorParameters->recordInfo : 0, 0);
        EXPECT_EQ(host.lockedHandles(), 0) << what;
    }
}

TEST(ScriptParameters, ReadingConsumesTheDescriptorAndWritingMakesANewOne)
{
    FilterHostStandIn host(patternImage(4, 4, 3, false), ZnHost::plugInModeRGBColor);
    host.setRecordedPresetId("from-the-script");
    ASSERT_EQ(host.call(&PluginMain, ZnHost::filterSelectorParameters), 0);
    // Counted after the parameters call, so the blocks it makes are already included and later
    // differences come from the descriptor alone.
    const int handlesBefore = host.liveHandles();

    int16_t result = 0;
    // The functions below are called directly and not through PluginMain, so the test fills the
    // globals itself. LockHandles() comes after gDataHandle is set, and gParams is used only until
    // UnlockHandles().
    gFilterRecord = &host.record();
    gResult = &result;
    gDataHandle = host.dataSlot();
    LockHandles();
    bool displayDialog = true;
    EXPECT_EQ(ReadScriptParameters(&displayDialog), 0);
    EXPECT_FALSE(host.hasDescriptor());
    EXPECT_EQ(host.liveHandles(), handlesBefore - 1) << "the recorded descriptor is freed";
    EXPECT_TRUE(displayDialog);
    EXPECT_STREQ(gParams, "from-the-script");

    std::strcpy(gParams, "written-back");
    WriteScriptParameters();
    EXPECT_TRUE(host.hasDescriptor());
    EXPECT_EQ(host.recordedPresetId(), "written-back");
    // Reading took the count to handlesBefore - 1 and the first write brought it back. This second
    // write must free one handle for the one it makes, or the count would end one too high.
    WriteScriptParameters();
    EXPECT_EQ(host.liveHandles(), handlesBefore) << "the previous descriptor is freed";
    UnlockHandles();
}
