// The on/off box of a node's row in the node editor of "Filter Mosarco"
// shows its node's flag after a click, an Undo and a Redo.
// NodeTreeBoxDriver.qml plays the person inside the program; this side types
// into the open dialog and checks what the run logged.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace e2e;
using zvtest::ProcessResult;

using NodeTreeBox = NodeEditorPath;

} // namespace

// The star's box clicked off, its Scale dragged, Undo and Redo clicked: the
// box shows the star's flag each time.
TEST_F(NodeTreeBox, TheBoxShowsItsNodeAfterAClickAnUndoAndARedo)
{
    ASSERT_TRUE(writeBigPhoto(cv::Size(2000, 1500)));
    FileDialogTyper dialogs({{"Open an Image", "~/Pictures/big.jpg"}}, pictures() + "/filedialog-");
    const ProcessResult result = run("NodeTreeBoxDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "nodetree-box");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), 1) << result.err;
    const std::vector<std::string> shown{
        "box off active false shows unchecked",
        "scaled active false shows unchecked",
        "undone active true shows checked",
        "redone active false shows unchecked",
    };
    for (const std::string& line : shown)
        EXPECT_TRUE(contains(result.err, "e2e: " + line + "\n")) << line << "\n" << result.err;
    expectStepsInOrder(result.err, {"box off", "scaled", "undone", "redone", "exit"});
}
