// A person's path to the photo-lab screen on the node-editor edition
// "Filter Mosarco": a photo opened through the open dialog, the chooser's
// "fotrix (test)" card, the screen's panels, its buttons whole at the default
// window size, the node tree's long "Add.." menu inside the window and its
// last entry and the V200 Group Node added with their rows' texts whole, the
// empty "MASK" panel opened
// and closed, a number typed into a text field of the layout page, and Apply
// back to the top-level screen, whose Exit then asks about the unsaved
// result (Cancel stays). At the chooser Ctrl+O then opens the same photo
// again, after the question about the applied result (No), which starts
// over from the file, and then another photo; the window title names the
// photo opened each time. FotrixDriver.qml plays the person inside the
// program; this side types into the file dialog, answers the questions, plays the pointer and keys
// and checks what the run left behind.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace e2e;
// At the program's default window size.
class FotrixPath : public NodeEditorPath
{
protected:
    FotrixPath() { windowSize = {1024, 572}; }
};

} // namespace

TEST_F(FotrixPath, ChooserOpensThePhotoLabScreenWhoseFieldsChangeNothingAndApplyKeepsThePhoto)
{
    for (const char* name : {"coffee.png", "chelsea.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/") + name, pictures() + "/" + name));
    const cv::Mat original = readColour(pictures() + "/coffee.png");
    const cv::Mat another = readColour(pictures() + "/chelsea.png");
    ASSERT_FALSE(original.empty() || another.empty());

    // The exit question after Apply: Escape (Cancel); the open question: No.
    FileDialogTyper dialogs({{"Open an Image", "coffee.png"},
                             {"Warning", "", {"Escape"}},
                             {"Warning", "", {"alt+n"}},
                             {"Open an Image", "coffee.png"},
                             {"Open an Image", "chelsea.png"}},
                            pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("FotrixDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "fotrix");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "opened 600", "title \"Filter Mosarco V2.0.5 - coffee.png\"",
                             "photo-lab screen",
                             "LAYERS with the node tree and the text-field page", "whole: ClearAll, Undo, Reset",
                             "the add menu inside the window", "last entry Straight Line Bursts added",
                             "row texts whole: V2StrainghtLineBursts", "row texts whole: V2GroupRelativeToOnePxl",
                             "ClearAll empties the tree", "MASK opens with 0 items",
                             "MASK closes", "typed: 0 previews, parameters unchanged", "image text applied", "exit",
                             "asked Image changed. Do you want to save the change before exit?", "cancel", "stayed",
                             "asked Image changed. Do you want to save the change?", "no",
                             "opened again coffee.png, 1 entry", "opened chelsea.png",
                             "title \"Filter Mosarco V2.0.5 - chelsea.png\"", "leave"});
    // The frame's look for a welcome screen the module does not have is not a fault.
    const auto faults = qmlFaults(result.err, QStringLiteral("/TStartup.qml"));
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(dialogs.typed(), 5) << "the three open dialogs, the exit question and the open question are answered";
    EXPECT_EQ(result.err.find("e2e: asked", result.err.find("e2e: opened again")), std::string::npos)
        << "after the photo was opened again nothing is unsaved";

    const QRect view = loggedRect(result.err);
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const cv::Mat atStart = shown("default", view);
    const cv::Mat typed = shown("typed", view);
    ASSERT_FALSE(atStart.empty() || typed.empty());
    EXPECT_LT(meanDifference(atStart, original), 2.0) << "the photo-lab effect shows the photo";
    EXPECT_EQ(cv::norm(typed, atStart, cv::NORM_INF), 0.0) << "typing changes nothing shown";

    const QRect topView = loggedRect(result.err, "top view");
    ASSERT_FALSE(topView.isEmpty()) << result.err;
    const cv::Mat applied = shown("applied", topView);
    ASSERT_FALSE(applied.empty());
    EXPECT_LT(meanDifference(blurred(applied), blurred(original)), 2.0) << "Apply hands the photo back unchanged";
    const QRect anotherView = loggedRect(result.err, "another view");
    ASSERT_FALSE(anotherView.isEmpty()) << result.err;
    const cv::Mat reopened = shown("reopened", topView);
    const cv::Mat shownAnother = shown("another", anotherView);
    ASSERT_FALSE(reopened.empty() || shownAnother.empty());
    EXPECT_LT(meanDifference(blurred(reopened), blurred(original)), 2.0) << "the photo opened again is shown";
    EXPECT_LT(meanDifference(blurred(shownAnother), blurred(another)), 2.0) << "the other photo is shown";
}
