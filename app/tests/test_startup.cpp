// Start-up of the real program: the order of its steps (read from the log),
// the editor mode chosen from argv, and a root that is not a window.
#include "LogOrder.h"
#include "ProgramEnvironment.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

ProcessResult runProgram(const ProgramEnvironment& env, std::vector<std::string> argv, const QString& rootQml)
{
    ZvProcess process(ZV_PROGRAM, std::move(argv));
    env.apply(process, rootQml);
    EXPECT_TRUE(process.start());
    return process.wait(60000);
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(ProgramStartup, StepsRunInOrder)
{
    ProgramEnvironment env;
    const ProcessResult result = runProgram(env, {ZV_PROGRAM}, "StartupRoot.qml");
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(inOrder(result.err, {
                                        "main() - default surface format OpenGL 3.3 core",
                                        "main() - shared OpenGL contexts",
                                        "main() - application \"Zanther Velarte 2\" \"2.0.5\"",
                                        "LAST_AUTOUPD, ",
                                        "ZnUpdateManager::checkForUpdate(), current version =  \"2.0.5\"",
                                        "preferenceDir: ",
                                        "main() - QML engine created",
                                        "main() - Imagecore::init",
                                        "main() - application delegate installed",
                                        "Arguments: ",
                                        "main() - editor mode",
                                        "main() - loading",
                                        "root: editorMode=0",
                                        "app.exec() execReturn= 0",
                                    }));
    EXPECT_TRUE(contains(result.err, "fontScale=1 "));
}

TEST(ProgramStartup, EditorModeComesFromTheCommandLine)
{
    const std::string program = ZV_PROGRAM;
    const struct
    {
        const char* what;
        std::vector<std::string> argv;
        bool hostFilter;
        bool installs;
        const char* rootLine; // what the test root reports, for the standalone modes
    } cases[] = {
        {"no arguments", {program}, false, true, "root: editorMode=0 fileName= silentMode=false"},
        {"one argument", {program, "-x"}, false, false, "root: editorMode=0 fileName= "},
        {"two arguments", {program, "-edit", "/photos/a b.tif"}, false, false,
         "root: editorMode=2 fileName=/photos/a b.tif silentMode=false"},
        {"three arguments", {program, "a", "b", "c"}, false, false, "root: editorMode=0 fileName= "},
        {"marker", {"Zanther_Velarte"}, true, false, nullptr},
        {"marker with arguments", {"Zanther_Velarte", "a", "b"}, true, false, nullptr},
        {"marker with a blank", {"Zanther Velarte"}, true, true, nullptr},
        {"marker as a path", {"/x/Zanther_Velarte"}, false, true, "root: editorMode=0"},
    };
    for (const auto& c : cases) {
        ProgramEnvironment env;
        const ProcessResult result = runProgram(env, c.argv, "StartupRoot.qml");
        ASSERT_FALSE(result.timedOut) << c.what;
        EXPECT_EQ(contains(result.err, "preferenceDir: "), c.installs) << c.what << "\n" << result.err;
        EXPECT_EQ(env.installerRan(), c.installs) << c.what;
        EXPECT_EQ(contains(result.err, "Invoked as PS Plugin"), c.hostFilter) << c.what;
        if (c.hostFilter) {
            // No host segments exist: the run ends without a window.
            EXPECT_EQ(result.exitCode, 255) << c.what;
            EXPECT_FALSE(contains(result.err, "main() - loading")) << c.what;
        } else {
            EXPECT_EQ(result.exitCode, 0) << c.what << "\n" << result.err;
            EXPECT_TRUE(contains(result.err, c.rootLine)) << c.what << "\n" << result.err;
            EXPECT_TRUE(contains(result.err, "psImageData=false")) << c.what;
        }
    }
}

TEST(ProgramStartup, RootThatIsNotAWindowEndsTheRun)
{
    ProgramEnvironment env;
    const ProcessResult result = runProgram(env, {ZV_PROGRAM, "a"}, "ItemRoot.qml");
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 255);
    EXPECT_TRUE(contains(result.err, "Warning: Error: Your root item has to be a Window.")) << result.err;
    EXPECT_FALSE(contains(result.err, "app.exec()"));
}

// A fresh profile brings up the real preset store, which synchronises once
// with the community stand-in.
TEST(ProgramStartup, FreshProfileSyncsOnceWithTheCommunity)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const int port = probe.serverPort();
    probe.close();
    ZvProcess standin(ZV_CLOUD_STANDIN, {ZV_CLOUD_STANDIN, "--port", std::to_string(port)});
    ASSERT_TRUE(standin.start());

    ProgramEnvironment env(QStringLiteral("Zanther Velarte 2"), port);
    const ProcessResult result = runProgram(env, {ZV_PROGRAM}, "CommunityRoot.qml");
    const ProcessResult service = standin.wait(200);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(contains(result.err, "root: endSync data")) << result.err;
    EXPECT_FALSE(contains(result.err, "TCloudTransport::send(): request to")) << result.err;
    const std::string& lines = service.out;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
    EXPECT_TRUE(contains(lines, "GET /v3/pull/")) << lines;
    EXPECT_TRUE(contains(lines, "GET /v3/setSync/")) << lines;
}
