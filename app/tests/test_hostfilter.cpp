// Host-filter mode end to end: zv_testhost creates and fills the segments as
// the plug-in does, starts the real program as "Zanther_Velarte" and reads the
// result back.
#include "IPCParams.h"
#include "LogOrder.h"
#include "ProgramEnvironment.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

// Tests load this picture again from disk and compare it with what came back, so the program's
// input must be the unchanged file.
const std::string photo = ZV_TESTDATA_DIR "/chelsea.png";

struct HostRun
{
    // Filled from the "key=value" lines on the test host's standard output. The accessors below
    // use at(), which throws std::out_of_range when a key is missing instead of inventing a
    // default, and std::stoi throws on text that is no number.
    std::map<std::string, std::string> report; // exit, status, message, piParam, planesChanged
    std::string log;
    // Null when the result file was not written or cannot be read.
    QImage result;

    // The code the program ended with, as the host reports it. The host's own exit code is a
    // separate value and is checked in finish().
    int exitCode() const { return std::stoi(report.at("exit")); }
    int status() const { return std::stoi(report.at("status")); }
    bool planesChanged() const { return report.at("planesChanged") == "1"; }
    bool logHas(const std::string& text) const { return log.find(text) != std::string::npos; }
};

// One zv_testhost run in a private home: started at construction, its report
// collected by finish().
class StartedHost
{
public:
    // arguments() reads m_resultPath, and m_resultPath is built from m_env, so the members must
    // stay declared in the order environment, path, process: C++ initialises them in that order
    // whatever this list says.
    StartedHost(const std::vector<std::string>& hostArgs, const std::string& ending, const std::string& image)
        : m_resultPath((m_env.root() + "/result.png").toStdString())
        , m_host(ZV_TESTHOST, arguments(hostArgs, ending, image))
    {
        m_env.apply(m_host, "HostFilterRoot.qml");
        // EXPECT and not ASSERT, because the ASSERT macros contain a return with a value, which a
        // constructor cannot have.
        EXPECT_TRUE(m_host.start());
    }

    // Blocks until the host has ended, then turns its output into a HostRun. The image is decoded
    // into memory here, so the returned value stays usable after this object and its private home
    // are gone.
    HostRun finish()
    {
        const ProcessResult result = m_host.wait(120000);
        EXPECT_FALSE(result.timedOut);
        // The host has to exit with 0 even in tests where the program is expected to fail; the
        // program's failure arrives as data in the report.
        EXPECT_EQ(result.exitCode, 0) << "the test host itself failed:\n" << result.err;
        HostRun run;
        run.log = result.err;
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            // Splits at the first '=', so "message=a=b" gives the key "message" and the value
            // "a=b". Lines without '=' are skipped, and a repeated key keeps its last value.
            const auto eq = line.find('=');
            if (eq != std::string::npos)
                run.report[line.substr(0, eq)] = line.substr(eq + 1);
        }
        run.result = QImage(QString::fromStdString(m_resultPath));
        // Names a missing key together with the whole output here, before an accessor of HostRun
        // throws without that context.
        for (const char* key : {"exit", "status", "message", "piParam", "planesChanged"})
            EXPECT_TRUE(run.report.count(key)) << "no " << key << " in:\n" << result.out << result.err;
        return run;
    }

private:
    std::vector<std::string> arguments(const std::vector<std::string>& hostArgs, const std::string& ending,
                                       const std::string& image) const
    {
        // The program name comes first, as in any argv. With hostArgs {"--gray"} and the ending
        // "done" the list closes with: --gray -- done. What follows "--" is handed on to the
        // program, what stands before it steers the host.
        std::vector<std::string> argv = {ZV_TESTHOST, "--program", ZV_PROGRAM, "--image", image, "--result", m_resultPath};
        argv.insert(argv.end(), hostArgs.begin(), hostArgs.end());
        argv.insert(argv.end(), {"--", ending});
        return argv;
    }

    // Declared first and therefore destroyed last, so the environment outlives the process object
    // that was set up with it.
    ProgramEnvironment m_env;
    std::string m_resultPath;
    ZvProcess m_host;
};

// Starts a run and waits for its end in one step. Runs that must overlap need StartedHost objects
// of their own, with finish() called after all of them are constructed.
HostRun runHost(const std::vector<std::string>& hostArgs, const std::string& ending = "done",
                const std::string& image = photo)
{
    return StartedHost(hostArgs, ending, image).finish();
}

// Largest difference between two corresponding colour bytes, 0 to 255. Both sides are converted to
// RGB888 first, so a grey image can be compared with a colour one and alpha plays no part.
int maxDifference(const QImage& a, const QImage& b)
{
    // 256 is more than two bytes can differ, so a size mismatch fails whatever tolerance the
    // caller uses. A null result compared with the photo ends here too.
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    int worst = 0;
    // Goes row by row over width * 3 bytes because QImage pads its scan lines to a multiple of
    // four: a row of 451 pixels has 1353 bytes of colour in 1356 bytes of memory, and the padding
    // has no defined content.
    for (int row = 0; row < x.height(); ++row)
        for (int i = 0; i < x.width() * 3; ++i)
            worst = std::max(worst, std::abs(int(x.constScanLine(row)[i]) - int(y.constScanLine(row)[i])));
    return worst;
}

} // namespace

TEST(HostFilter, PhotoGoesThroughSharedMemoryAndBack)
{
    const HostRun run = runHost({"--preset-id", "host-preset"});
    EXPECT_EQ(run.exitCode(), 0) << run.log;
    EXPECT_EQ(run.status(), ZnIpcStatus::done);
    EXPECT_EQ(run.report.at("message"), "");
    // The program replaced the id that the host sent, "host-preset". The cancel and error endings
    // below leave it as it was.
    EXPECT_EQ(run.report.at("piParam"), "round-trip-preset");
    // Follows one complete run: arguments, parameter record, planes, window, writing, return. The
    // preset id in the "root:" line shows that the value travelled through the record, and 451 x
    // 300 is the size of the photo.
    EXPECT_TRUE(inOrder(run.log, {
                                     "Arguments:  (\"Zanther_Velarte\", \"done\", \"--ipc-run=",
                                     "Invoked as PS Plugin",
                                     "CZNIPC<IPCParams>     paramShMem(IPCPARAM, 0)",
                                     "got PS image planar data!",
                                     "main() - loading",
                                     "root: editorMode=1 silentMode=false presetId=host-preset",
                                     "ImageIOManager::saveToPS() - written 451 x 300",
                                     "Program returns back to Photoshop.",
                                 }));
    ASSERT_FALSE(run.result.isNull());
    const QImage original = QImage(QString::fromStdString(photo)).convertToFormat(QImage::Format_RGB888);
    // The pixels are converted to plane samples and back, so one level of rounding is accepted
    // where equality would be too strict.
    EXPECT_LE(maxDifference(run.result, original), 1);
}

TEST(HostFilter, TwoRunsAtOnceEachGetTheirOwnImageBack)
{
    // Started together, with images of other sizes and contents.
    const std::string second = ZV_TESTDATA_DIR "/coffee.png";
    // Both processes are running before the first finish() blocks, which is what makes the runs
    // overlap. Calling runHost() twice would run them one after the other.
    StartedHost first({"--preset-id", "first-run"}, "done", photo);
    StartedHost other({"--preset-id", "second-run"}, "done", second);
    const HostRun a = first.finish();
    const HostRun b = other.finish();
    const std::pair<const HostRun*, std::string> runs[] = {{&a, photo}, {&b, second}};
    for (const auto& run : runs) {
        EXPECT_EQ(run.first->status(), ZnIpcStatus::done) << run.second << "\n" << run.first->log;
        EXPECT_EQ(run.first->report.at("piParam"), "round-trip-preset") << run.second;
        const QImage original = QImage(QString::fromStdString(run.second)).convertToFormat(QImage::Format_RGB888);
        // With pictures of different sizes, an image delivered to the wrong run shows up as 256.
        EXPECT_LE(maxDifference(run.first->result, original), 1) << run.second;
    }
    // The ids tell the two parameter records apart, as the pictures do for the planes.
    EXPECT_TRUE(a.logHas("presetId=first-run")) << a.log;
    EXPECT_TRUE(b.logHas("presetId=second-run")) << b.log;
}

TEST(HostFilter, HostWithoutRunArgumentUsesTheFixedNames)
{
    const HostRun run = runHost({"--fixed-names", "--preset-id", "old-host"});
    EXPECT_EQ(run.status(), ZnIpcStatus::done) << run.log;
    // The closing parenthesis directly after "done" is part of the check: it shows that no run
    // argument was passed.
    EXPECT_TRUE(run.logHas("Arguments:  (\"Zanther_Velarte\", \"done\")")) << run.log;
    EXPECT_TRUE(run.logHas("presetId=old-host")) << run.log;
    const QImage original = QImage(QString::fromStdString(photo)).convertToFormat(QImage::Format_RGB888);
    EXPECT_LE(maxDifference(run.result, original), 1);
}

TEST(HostFilter, RunArgumentNamingNoValidRunTouchesNothing)
{
    // The program takes the first run argument; the test host's own comes after it.
    const HostRun run = runHost({}, "--ipc-run=../other");
    EXPECT_EQ(run.exitCode(), 255) << run.log;
    // The record still holds the status of a run in progress, so the program ended without
    // reporting through the host's segments.
    EXPECT_EQ(run.status(), ZnIpcStatus::running);
    EXPECT_FALSE(run.planesChanged());
    EXPECT_TRUE(run.logHas("the run argument names no valid run")) << run.log;
}

TEST(HostFilter, GreyImageRoundTrips)
{
    const HostRun run = runHost({"--gray"});
    EXPECT_EQ(run.status(), ZnIpcStatus::done) << run.log;
    EXPECT_TRUE(run.logHas("root: loadPSImage true")) << run.log;
    ASSERT_FALSE(run.result.isNull());
    // The reference is reduced to grey in the same way for all three channels, since
    // maxDifference() expands it to RGB888 again.
    const QImage original = QImage(QString::fromStdString(photo)).convertToFormat(QImage::Format_Grayscale8);
    EXPECT_LE(maxDifference(run.result, original), 2);
}

TEST(HostFilter, SilentWhenTheHostShowsNoDialog)
{
    // The first test shows the opposite case, silentMode=false, without this option. The run still
    // has to end as done.
    const HostRun run = runHost({"--show-dialog", "0"});
    EXPECT_TRUE(run.logHas("silentMode=true")) << run.log;
    EXPECT_EQ(run.status(), ZnIpcStatus::done);
}

TEST(HostFilter, CancelAndErrorEndings)
{
    // Neither ending writes pixels or a preset id; the host learns the outcome from status and
    // message.
    const struct
    {
        const char* ending;
        int status;
        const char* message;
        const char* piParam;
    } cases[] = {
        {"cancel", ZnIpcStatus::cancelled, "", "host-preset"},
        {"error", ZnIpcStatus::error, "unknown error from GUI", "host-preset"},
    };
    for (const auto& c : cases) {
        const HostRun run = runHost({"--preset-id", "host-preset"}, c.ending);
        // The exit code is 0 even for the error ending, so a host cannot tell these outcomes apart
        // by the exit code and has to read the status.
        EXPECT_EQ(run.exitCode(), 0) << c.ending << "\n" << run.log;
        EXPECT_EQ(run.status(), c.status) << c.ending;
        EXPECT_EQ(run.report.at("message"), c.message) << c.ending;
        EXPECT_EQ(run.report.at("piParam"), c.piParam) << c.ending;
        EXPECT_FALSE(run.planesChanged()) << c.ending;
    }
}

TEST(HostFilter, CorruptedGuardIsAnErrorBeforeAnyWindow)
{
    // One run per plane, so a check that looked at the first plane alone would fail here.
    for (const char* plane : {"0", "1", "2"}) {
        const HostRun run = runHost({"--corrupt-guard", plane});
        EXPECT_EQ(run.exitCode(), 255) << "plane " << plane << "\n" << run.log;
        EXPECT_EQ(run.status(), ZnIpcStatus::error) << "plane " << plane;
        EXPECT_EQ(run.report.at("message"), "IPC memory verify fail");
        EXPECT_FALSE(run.planesChanged());
        // The missing line proves that the run stopped before the user interface was loaded.
        EXPECT_FALSE(run.logHas("main() - loading"));
    }
}

// Each case breaks one rule. Width 1000 needs 2000 bytes in a row of 912. Height 301 needs 912 *
// 301 = 274512 bytes where the segment has 273664, so the 64 spare bytes do not hide an extra row.
// One-byte samples would fit, yet are refused. In the last case width * 2 does not fit a 32-bit
// int, so the size check must not wrap round.
TEST(HostFilter, RecordThatDoesNotFitItsSegmentsIsAnError)
{
    // chelsea.png is 451 x 300: rowBytes 912, planes of 912 * 300 + 64 bytes.
    const std::vector<std::vector<std::string>> records = {
        {"--set", "width=1000"},
        {"--set", "height=301"},
        {"--set", "rowBytes=16"},
        {"--set", "rowBytes=1000"},
        {"--set", "sampleBytes=1"},
        {"--set", "sampleBytes=4"},
        {"--set", "width=0"},
        {"--set", "height=-3"},
        {"--set", "iccSize=50"},
        {"--set", "iccSize=-1"},
        {"--set", "width=2147483647", "--set", "rowBytes=2147483647"},
    };
    for (const auto& record : records) {
        const HostRun run = runHost(record);
        const std::string what = record.back();
        EXPECT_EQ(run.exitCode(), 255) << what << "\n" << run.log;
        EXPECT_EQ(run.status(), ZnIpcStatus::error) << what;
        // rfind() with position 0 tries just the start of the text, which makes this a prefix
        // test; the rest of the message may differ from case to case.
        EXPECT_EQ(run.report.at("message").rfind("IPC parameter record invalid", 0), 0u)
            << what << ": " << run.report.at("message");
        EXPECT_FALSE(run.planesChanged()) << what;
        EXPECT_FALSE(run.logHas("main() - loading")) << what;
    }
}

TEST(HostFilter, VanishedHostEndsWithoutWriting)
{
    // In each case something the program needs is gone or stays locked; it has to give up by
    // itself instead of waiting for ever.
    const struct
    {
        const char* what;
        std::vector<std::string> args;
    } cases[] = {
        {"segments gone", {"--vanish"}},
        {"record lock held", {"--hold-lock", "param"}},
        {"plane lock held", {"--hold-lock", "plane2"}},
    };
    for (const auto& c : cases) {
        const HostRun run = runHost(c.args);
        EXPECT_NE(run.exitCode(), 0) << c.what << "\n" << run.log;
        // -1000 is the report's value for a program that did not exit normally. It would pass the
        // check for a nonzero code above, so it is excluded separately.
        EXPECT_NE(run.exitCode(), -1000) << c.what << ": the program did not exit normally";
        EXPECT_EQ(run.status(), ZnIpcStatus::running) << c.what;
        EXPECT_EQ(run.report.at("message"), "") << c.what;
        EXPECT_FALSE(run.planesChanged()) << c.what;
        EXPECT_FALSE(run.logHas("main() - loading")) << c.what;
    }
}

// Touching a mapped page that lies beyond the end of a shrunken segment raises SIGBUS, which by
// default kills the process. The program must turn this into an ordinary failing exit.
TEST(HostFilter, SegmentsShrunkAfterTheChecksEndTheRunWithoutASignal)
{
    const struct
    {
        const char* what;
        const char* shrink;
        // When the record has shrunk along with the planes, the report gives -1 in place of a
        // status from the program.
        int status;
    } cases[] = {
        {"planes", "planes", ZnIpcStatus::error},
        {"planes and record", "all", -1},
    };
    for (const auto& c : cases) {
        const HostRun run = runHost({"--shrink", c.shrink});
        EXPECT_NE(run.exitCode(), -1000) << c.what << ": the program did not exit normally\n" << run.log;
        EXPECT_NE(run.exitCode(), 0) << c.what << "\n" << run.log;
        EXPECT_EQ(run.status(), c.status) << c.what << "\n" << run.log;
        if (c.status == ZnIpcStatus::error)
            EXPECT_EQ(run.report.at("message").rfind("IPC ", 0), 0u) << c.what << ": " << run.report.at("message");
        EXPECT_FALSE(run.planesChanged()) << c.what;
    }
}
