// Applying the painterly effect to an 8000 x 6000 photo on the node-editor
// edition: while the output renders on the image server the window stays the
// person's; after one more Apply, Undo back to the photo brings its pixels
// back from the run's cache. BigApplyDriver.qml plays the person; this side
// makes the photo, types into the open dialog, plays the pointer and checks
// the run.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using namespace e2e;

using BigApplyPath = NodeEditorPath;

} // namespace

TEST_F(BigApplyPath, StripShowsWhileTheOutputRendersAndUndoBringsThePhotoBack)
{
    ASSERT_TRUE(writeBigPhoto());

    FileDialogTyper dialogs({{"Open an Image", "big.jpg"}}, pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("BigApplyDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "big-apply");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "opened 8000", "painted 8000", "strip within 0.5 s",
                             "File menu open while rendering", "image text applied 8000", "entries 3",
                             "undone to big.jpg", "exit"});
    EXPECT_EQ(dialogs.typed(), 1) << "the open dialog is answered";
    EXPECT_EQ(result.err.find("e2e: asked"), std::string::npos) << "back at the opened photo nothing is unsaved";

    const QRect view = loggedRect(result.err, "top view");
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const cv::Mat opened = shown("opened", view);
    const cv::Mat applied = shown("applied", view);
    const cv::Mat undone = shown("undone", view);
    ASSERT_FALSE(opened.empty() || applied.empty() || undone.empty());
    EXPECT_GT(meanDifference(applied, opened), 2.0) << "the painterly result differs from the photo";
    EXPECT_EQ(cv::norm(undone, opened, cv::NORM_INF), 0.0) << "Undo shows the opened photo's pixels";
}
