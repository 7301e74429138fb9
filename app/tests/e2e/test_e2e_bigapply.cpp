// Applying the painterly effect to an 8000 x 6000 photo on the node-editor
// edition: while the output renders on the image server the window stays the
// person's. BigApplyDriver.qml plays the person; this side makes the photo,
// types into the open dialog, plays the pointer and checks the run.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace e2e;

using BigApplyPath = NodeEditorPath;

} // namespace

TEST_F(BigApplyPath, StripShowsAndFileMenuOpensWhileTheOutputRenders)
{
    ASSERT_TRUE(writeBigPhoto());

    FileDialogTyper dialogs({{"Open an Image", "big.jpg"}}, pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("BigApplyDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "big-apply");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "opened 8000", "painted 8000", "strip within 0.5 s",
                             "File menu open while rendering", "image text applied 8000", "exit",
                             "asked Image changed. Do you want to save the change before exit?", "no"});
    EXPECT_EQ(dialogs.typed(), 1) << "the open dialog is answered";
}
