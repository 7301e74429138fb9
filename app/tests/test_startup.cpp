// Start-up of the real program: the order of its steps (read from the log),
// the editor mode chosen from argv, and a root that is not a window.
#include "LogOrder.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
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

// argv is the complete argument vector, argv[0] included, and is separate from the executable, so
// a test can start the same program under another name. A run over 60 s shows in timedOut, which
// callers check before they read the log.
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
    // The blank after the 1 matters: without it fontScale=1.5 or fontScale=10 would match too.
    EXPECT_TRUE(contains(result.err, "fontScale=1 "));
}

// argv alone decides here. A first entry of exactly Zanther_Velarte or Zanther Velarte selects the
// host filter; with a path in front, as in /x/Zanther_Velarte, the run stays standalone. Of the
// standalone cases, -edit plus a file gives editorMode=2 with the blank in the name kept, and the
// others give 0.
TEST(ProgramStartup, EditorModeComesFromTheCommandLine)
{
    const std::string program = ZV_PROGRAM;
    const struct
    {
        const char* what;
        std::vector<std::string> argv;
        bool hostFilter;
        // True when argv has a single entry, except for the marker with the underscore: that one
        // installs nothing even without arguments, while the marker with a blank does.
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
        // A new environment for each case, so that nothing one run installs carries over to the
        // next.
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
            // rootLine is null in the host filter cases. Building a std::string from null is
            // undefined, so this check has to stay in the standalone branch.
            EXPECT_TRUE(contains(result.err, c.rootLine)) << c.what << "\n" << result.err;
            EXPECT_TRUE(contains(result.err, "psImageData=false")) << c.what;
        }
    }
}

// The single argument makes this a standalone run without the installer, like the one-argument
// case above.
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
    // Collected after the program has ended, so the output covers its whole run. Only the
    // program's timedOut is checked, as the service may still be running after these 200 ms.
    const ProcessResult service = standin.wait(200);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(contains(result.err, "root: endSync data")) << result.err;
    EXPECT_FALSE(contains(result.err, "TCloudTransport::send(): request to")) << result.err;
    const std::string& lines = service.out;
    // Two lines in total, together with the two paths below, mean one pull and one setSync; a
    // second round would raise the count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
    EXPECT_TRUE(contains(lines, "GET /v3/pull/")) << lines;
    EXPECT_TRUE(contains(lines, "GET /v3/setSync/")) << lines;
}

// The overlay textures the build generates reach the user's resource folder
// at start, and a second start leaves a file the user changed alone.
TEST(ProgramStartup, InstallsTheGeneratedTexturesWithoutReplacingTheUsers)
{
    // One environment serves both runs: the second start has to find the folder as the first start
    // and the user left it.
    ProgramEnvironment env;
    ASSERT_EQ(runProgram(env, {ZV_PROGRAM}, "StartupRoot.qml").exitCode, 0);
    const QString leak = "9b3ec27e-a049-482e-a97c-64082c5b0c7d";
    // Searching the whole tree keeps the test independent of where the folder lies. The other
    // textures are then expected beside the file found.
    QDirIterator found(env.root(), {leak + ".tx"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(found.hasNext()) << "no light leak texture below " << env.root().toStdString();
    const QDir zmrc = QFileInfo(found.next()).dir();
    for (const char* guid : {"a9c29302-4612-443a-b32c-483de076f64d", "1ee61abc-b271-4f22-b556-35d2cd6b1252",
                             "bb3eba63-d108-48e4-bc56-826907dd1566", "6f225ce3-6e16-43e6-ae18-900ebb21698f",
                             "4ea66eed-51b6-4961-81c5-c46da14fa649", "9b3ec27e-a049-482e-a97c-64082c5b0c7d"}) {
        EXPECT_TRUE(zmrc.exists(QString(guid) + ".tx")) << guid;
        EXPECT_TRUE(zmrc.exists(QString(guid) + "_thumb.jpg")) << guid;
    }
    QFile own(zmrc.filePath(leak + ".tx"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
    own.write("the user's own light leak");
    // Closing flushes the text to disk before the second start and lets the same QFile be opened
    // again for reading.
    own.close();
    // Again without arguments, because that start runs the installer; with one argument the file
    // would stay untouched for another reason.
    ASSERT_EQ(runProgram(env, {ZV_PROGRAM}, "StartupRoot.qml").exitCode, 0);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("the user's own light leak"));
}
