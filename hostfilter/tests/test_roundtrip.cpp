// Whole filter runs: zv_filterhost loads the built plug-in, which starts the
// real program (with a test root or its own main.qml) or the fake program.
#include "IPCParams.h"
#include "ZnIpcNameSet.h"
#include "ProgramEnvironment.h"
#include "FilterHostStandIn.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

const std::string coffee = ZV_TESTDATA_DIR "/coffee.png";
const std::string chelsea = ZV_TESTDATA_DIR "/chelsea.png";

struct HostReport
{
    std::multimap<std::string, std::string> values;
    std::string log;

    std::string at(const std::string& key) const
    {
        const auto it = values.find(key);
        return it == values.end() ? std::string("<missing " + key + ">") : it->second;
    }
    int number(const std::string& key) const { return std::atoi(at(key).c_str()); }
    std::vector<std::string> alerts(const std::string& prefix = std::string()) const
    {
        std::vector<std::string> lines;
        const auto range = values.equal_range(prefix + "alert");
        for (auto it = range.first; it != range.second; ++it)
            lines.push_back(it->second);
        return lines;
    }
    bool logHas(const std::string& text) const { return log.find(text) != std::string::npos; }
};

// The program the plug-in starts in one run.
struct Program
{
    std::string path; // empty for the plug-in's built-in choice, the built program
    std::string rootQml; // the test root's ending, or empty for the program's own main.qml
};

Program testRoot(const std::string& ending)
{
    return {std::string(), ending};
}
Program ownMainQml()
{
    return {std::string(), std::string()};
}
Program fakeProgram()
{
    return {ZV_FAKEPROGRAM, std::string()};
}

// A program may end well after its last word (a loaded machine); the plug-in
// does not hold the host for it, and the host's later calls collect it.
const std::string settleBound = "60000";

HostReport runHost(std::vector<std::string> args, const Program& program, const std::string& fakeReport = {})
{
    ProgramEnvironment env;
    std::vector<std::string> argv = {ZV_FILTERHOST, "--filter", ZV_PLUGIN, "--settle", settleBound};
    argv.insert(argv.end(), args.begin(), args.end());
    ZvProcess host(ZV_FILTERHOST, argv);
    QString root;
    if (!program.rootQml.empty()) {
        root = env.root() + "/FilterRoot.qml";
        QFile file(root);
        file.open(QIODevice::WriteOnly);
        file.write(("import \"file://" ZV_TEST_QML_DIR "\"\nHostFilterRoot { ending: \"" + program.rootQml + "\" }\n")
                       .c_str());
    }
    env.apply(host, root);
    if (!program.path.empty())
        host.setEnv("ZV_HOSTFILTER_PROGRAM", program.path);
    host.setEnv("ZV_FAKEPROGRAM_REPORT", fakeReport);
    EXPECT_TRUE(host.start());
    const ProcessResult result = host.wait(180000);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << "the test host itself failed:\n" << result.err;

    HostReport report;
    report.log = result.err;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            report.values.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return report;
}

std::string hex(const std::vector<unsigned char>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// What every run leaves behind: balanced locks, no segment name, and no
// child once the host's later calls have collected it.
void expectCleanEnd(const HostReport& r, const std::string& what, const std::string& prefix = std::string())
{
    EXPECT_EQ(r.number(prefix + "lockedAfter"), 0) << what;
    EXPECT_EQ(r.number(prefix + "leftover"), 0) << what;
    EXPECT_EQ(r.number("settled.children"), 0) << what;
}

bool isGreyMode(int mode)
{
    return mode == 1 || mode == 10;
}

struct Image
{
    const std::string* photo;
    int mode;
    bool selection;
    bool profile;
};

// The photo and a selection inside it.
std::vector<std::string> imageArgs(const Image& c)
{
    std::vector<std::string> args = {"--image", *c.photo, "--mode", std::to_string(c.mode), "--big"};
    if (c.selection)
        args.insert(args.end(), {"--selection", "40,30,250,333"});
    if (c.profile)
        args.push_back("--profile");
    return args;
}

std::string describe(const Image& c)
{
    return *c.photo + " mode " + std::to_string(c.mode) + (c.selection ? " selection" : " whole")
        + (c.profile ? " profile" : "");
}

} // namespace

TEST(HostFilterRoundTrip, PhotosThroughTheProgramComeBackAsTheyWent)
{
    std::vector<Image> images;
    for (const std::string* photo : {&coffee, &chelsea})
        for (int mode : {3, 11, 1, 10})
            for (int variant = 0; variant < 4; ++variant)
                images.push_back({photo, mode, (variant & 1) != 0, (variant & 2) != 0});
    for (const Image& c : images) {
        const HostReport r = runHost(imageArgs(c), testRoot("done"));
        const std::string what = describe(c);
        EXPECT_EQ(r.at("result.start"), "0") << what << "\n" << r.log;
        EXPECT_EQ(r.at("result.finish"), "0") << what;
        EXPECT_TRUE(r.logHas("ImageIOManager::saveToPS() - written")) << what << ": the program wrote nothing";
        EXPECT_TRUE(r.alerts().empty()) << what;
        EXPECT_LE(r.number("maxDiff8"), isGreyMode(c.mode) ? 2 : 1) << what;
        EXPECT_EQ(r.number("outsideChanged"), 0) << what;
        EXPECT_EQ(r.at("zvmk"), "round-trip-preset") << what;
        const int height = c.selection ? 210 : (c.photo == &coffee ? 400 : 300);
        const std::string rows = std::to_string(c.selection ? 1 : height);
        EXPECT_EQ(r.at("reads"), isGreyMode(c.mode) ? rows + ",0,0" : rows + "," + rows + "," + rows) << what;
        EXPECT_EQ(r.at("writes"), isGreyMode(c.mode) ? "1,0,0" : "1,1,1") << what;
        EXPECT_EQ(r.number("unprepared"), 0) << what;
        expectCleanEnd(r, what);
    }
}

TEST(HostFilterRoundTrip, CancelAndErrorInTheProgramLeaveTheImage)
{
    const struct
    {
        const char* ending;
        std::vector<std::string> alerts;
    } cases[] = {
        {"cancel", {}},
        {"error", {"Cannot Proceed: unknown error from GUI"}},
    };
    for (const auto& c : cases) {
        const HostReport r = runHost({"--image", chelsea, "--mode", "3", "--descriptor", "start-id"},
                                     testRoot(c.ending));
        EXPECT_EQ(r.at("result.start"), "-128") << c.ending << "\n" << r.log;
        EXPECT_EQ(r.alerts(), c.alerts) << c.ending;
        EXPECT_EQ(r.number("changed"), 0) << c.ending;
        EXPECT_EQ(r.at("zvmk"), "start-id") << c.ending;
        EXPECT_EQ(r.at("writes"), "0,0,0") << c.ending;
        expectCleanEnd(r, c.ending);
    }
}

TEST(HostFilterRoundTrip, ScriptedRunWithoutDialogIsSilent)
{
    const HostReport r = runHost({"--image", coffee, "--mode", "3", "--descriptor", "scripted-id", "--play-info", "0"},
                                 testRoot("done"));
    EXPECT_TRUE(r.logHas("silentMode=true presetId=scripted-id")) << r.log;
    EXPECT_EQ(r.at("result.start"), "0");
    EXPECT_EQ(r.at("zvmk"), "round-trip-preset");
}

TEST(HostFilterRoundTrip, SilentRunOfTheRealProgramWithoutPresetIsAnError)
{
    const HostReport r =
        runHost({"--image", chelsea, "--mode", "3", "--descriptor", "", "--play-info", "0"}, ownMainQml());
    EXPECT_EQ(r.at("result.start"), "-128") << r.log;
    EXPECT_EQ(r.alerts(), std::vector<std::string>{"Cannot Proceed: unknown error from GUI"}) << r.log;
    EXPECT_EQ(r.number("changed"), 0);
    EXPECT_EQ(r.at("zvmk"), "");
    expectCleanEnd(r, "silent run");
}

TEST(HostFilterRoundTrip, RecordAsTheFakeProgramFindsIt)
{
    const std::string path = ::testing::TempDir() + "zv_roundtrip_fake.txt";
    const std::vector<unsigned char> profile = srgbProfileBytes();
    const struct
    {
        int mode;
        std::vector<std::string> extra;
        int width;
        int height;
        int showDialog;
        bool profile;
    } cases[] = {
        {3, {}, 600, 400, 1, false},
        {11, {"--profile", "--plip", "1"}, 600, 400, 2, true},
        {1, {"--selection", "10,20,30,28", "--descriptor", "silent-id", "--play-info", "0"}, 8, 20, 0, false},
        {10, {"--selection", "10,20,30,27", "--profile", "--no-padding-support"}, 7, 20, 1, true},
        {3, {"--selection", "0,599,400,600", "--big"}, 1, 400, 1, false},
    };
    for (const auto& c : cases) {
        std::remove(path.c_str());
        std::vector<std::string> args = {"--image", coffee, "--mode", std::to_string(c.mode), "--fake", "report"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const HostReport r = runHost(args, fakeProgram(), path);
        const auto record = readReportFile(path);
        const std::string what = "mode " + std::to_string(c.mode) + " width " + std::to_string(c.width);
        ASSERT_FALSE(record.empty()) << what << "\n" << r.log;
        const int rowBytes = ipcRowBytes(c.width);
        const std::map<std::string, std::string> expected = {
            {"argv0", "Zanther_Velarte"},
            {"showDialog", std::to_string(c.showDialog)},
            {"status", "255"},
            {"message0", "0"},
            {"width", std::to_string(c.width)},
            {"height", std::to_string(c.height)},
            {"rowBytes", std::to_string(rowBytes)},
            {"sampleBytes", "2"},
            {"reserved", "0"},
            {"gray", isGreyMode(c.mode) ? "1" : "0"},
            {"iccSize", c.profile ? std::to_string(profile.size()) : "0"},
            {"piParam", c.showDialog == 0 ? "silent-id" : ""},
            {"guard.param", "1"},
            {"guard.plane0", "1"},
            {"guard.plane1", "1"},
            {"guard.plane2", "1"},
            {"guard.srcIcc", "1"},
            {"count.plane0", std::to_string(rowBytes * c.height + 64)},
            {"count.plane2", std::to_string(rowBytes * c.height + 64)},
            {"count.srcIcc", c.profile ? std::to_string(profile.size() + 100) : "16"},
            {"spareFill.plane0", "1"},
            {"fill.plane1", isGreyMode(c.mode) ? "1" : "0"},
            {"fill.plane2", isGreyMode(c.mode) ? "1" : "0"},
        };
        for (const auto& field : expected)
            EXPECT_EQ(record.at(field.first), field.second) << what << ": " << field.first;
        // The segments carry the run's own names, handed to the program.
        EXPECT_TRUE(ZnIpcNameSet::validTag(record.at("runTag"))) << what << ": " << record.at("runTag");
        std::vector<unsigned char> icc = c.profile ? profile : std::vector<unsigned char>();
        icc.resize(c.profile ? profile.size() + 100 : 16, 0);
        EXPECT_EQ(record.at("icc"), hex(icc)) << what;

        // The program wrote nothing: the planes come back exactly.
        EXPECT_EQ(r.at("result.start"), "0") << what;
        EXPECT_EQ(r.number("changed"), 0) << what;
        const std::string rows = std::to_string(c.width == 600 ? 400 : 1);
        EXPECT_EQ(r.at("reads"), isGreyMode(c.mode) ? rows + ",0,0" : rows + "," + rows + "," + rows) << what;
        EXPECT_EQ(r.at("writes"), isGreyMode(c.mode) ? "1,0,0" : "1,1,1") << what;
        EXPECT_EQ(r.number("unprepared"), 0) << what;
        expectCleanEnd(r, what);
    }
}

TEST(HostFilterRoundTrip, ProgramFailuresBecomeAlerts)
{
    const std::string crashed = "Cannot Proceed: Error: plug-in has crashed.";
    const struct
    {
        const char* what;
        Program program;
        const char* fake;
        std::string alert;
    } cases[] = {
        {"immediate exit", fakeProgram(), "exit", crashed},
        {"cannot be executed", {"/nonexistent/Zanther Velarte 2", ""}, "exit", crashed},
        {"over-long message", fakeProgram(), "longmessage", "Cannot Proceed: " + std::string(257, 'M')},
    };
    for (const auto& c : cases) {
        const HostReport r = runHost({"--image", chelsea, "--mode", "3", "--descriptor", "start-id", "--fake", c.fake},
                                     c.program);
        EXPECT_EQ(r.at("result.start"), "-128") << c.what << "\n" << r.log;
        EXPECT_EQ(r.alerts(), std::vector<std::string>{c.alert}) << c.what;
        EXPECT_EQ(r.number("changed"), 0) << c.what;
        EXPECT_EQ(r.at("writes"), "0,0,0") << c.what;
        EXPECT_EQ(r.at("zvmk"), "start-id") << c.what;
        if (c.alert == crashed)
            EXPECT_EQ(r.number("children"), 0) << c.what << ": the wait collects a program that ended";
        expectCleanEnd(r, c.what);
    }
}

TEST(HostFilterRoundTrip, RefusedModesThroughTheBuiltPlugIn)
{
    const std::string path = ::testing::TempDir() + "zv_roundtrip_refused.txt";
    for (const char* mode : {"0", "4", "9"}) {
        std::remove(path.c_str());
        const HostReport r = runHost({"--image", chelsea, "--mode", mode, "--fake", "report"}, fakeProgram(), path);
        EXPECT_EQ(r.at("result.start"), "-30101") << mode << "\n" << r.log;
        EXPECT_TRUE(r.alerts().empty()) << mode;
        EXPECT_FALSE(std::ifstream(path).good()) << mode << ": the program ran";
        EXPECT_EQ(r.number("changed"), 0) << mode;
        expectCleanEnd(r, mode);
    }
}

TEST(HostFilterRoundTrip, IdWrittenUnderTheHeldLockArrivesWhole)
{
    const HostReport r = runHost({"--image", chelsea, "--mode", "1", "--fake", "heldlock"}, fakeProgram());
    EXPECT_EQ(r.at("result.start"), "0") << r.log;
    EXPECT_EQ(r.at("zvmk"), "held-lock-preset-" + std::string(82, 'h'));
    expectCleanEnd(r, "held lock");
}

TEST(HostFilterRoundTrip, LingeringProgramIsReapedByALaterCall)
{
    const HostReport r = runHost({"--image", chelsea, "--mode", "3", "--fake", "linger"}, fakeProgram());
    EXPECT_EQ(r.at("result.start"), "0") << r.log;
    EXPECT_EQ(r.number("leftover"), 0);
    EXPECT_EQ(r.number("children"), 1) << "the program outlived the run";
    EXPECT_EQ(r.number("settled.children"), 0);
}

TEST(HostFilterRoundTrip, RunAfterAFailedOneSucceeds)
{
    const HostReport r = runHost({"--image", chelsea, "--mode", "11", "--fake", "exit", "--fake", "report"},
                                 fakeProgram());
    EXPECT_EQ(r.at("result.start"), "-128") << r.log;
    EXPECT_EQ(r.at("run2.result.start"), "0");
    EXPECT_TRUE(r.alerts("run2.").empty());
    EXPECT_EQ(r.number("run2.changed"), 0);
    expectCleanEnd(r, "second run", "run2.");
}
