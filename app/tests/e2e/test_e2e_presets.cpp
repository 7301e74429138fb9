// A person's path through the preset gallery on the real program: the photo
// painted with a changed brush size is saved as an effect from the editing
// panel, shows selected in the gallery with a thumbnail of the painting,
// Escape resets the effect and a click on the cell applies the preset again,
// the heart marks it and the category "Favorite" lists it. PresetsDriver.qml
// plays the person; this side types into the open dialog and checks the grabs.
#include "ProgramEnvironment.h"
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

using namespace e2e;

TEST(PresetsPath, SavedEffectShowsInTheGalleryAndAppliesAgain)
{
    ProgramEnvironment env;
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures + "/chelsea.png"));

    FileDialogTyper dialogs({{"Open an Image", "chelsea.png"}}, pictures + "/filedialog-");
    ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
    env.apply(process, "PresetsDriver.qml");
    PointerPlayer pointer;
    ASSERT_TRUE(process.start());
    const ProcessResult result = process.wait(600000);
    dialogs.stop();
    keepArtefacts(pictures, "presets");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "painted", "brushsize", "saved",
                             "selected Cat Painting", "gallery", "escaped", "applied", "favorite listed", "exit"});
    EXPECT_TRUE(contains(result.err, "e2e: favorite listed Cat Painting")) << result.err;

    // The selected cell shows a thumbnail of the painting, not a flat area.
    const cv::Mat cell = partOf(pictures + "/gallery.png", loggedRect(result.err, "cell"));
    ASSERT_FALSE(cell.empty()) << result.err;
    cv::Mat grey;
    cv::cvtColor(cell(cv::Rect(0, 0, cell.cols, cell.rows - 44)), grey, cv::COLOR_BGR2GRAY);
    cv::Scalar mean, deviation;
    cv::meanStdDev(grey, mean, deviation);
    EXPECT_GT(deviation[0], 10.0) << "the cell's thumbnail must show the painting";

    // Applying the preset again shows the painting that was saved.
    const QRect view = loggedRect(result.err);
    const cv::Mat saved = partOf(pictures + "/gallery.png", view);
    const cv::Mat escaped = partOf(pictures + "/escaped.png", view);
    const cv::Mat applied = partOf(pictures + "/applied.png", view);
    ASSERT_FALSE(saved.empty() || escaped.empty() || applied.empty()) << result.err;
    EXPECT_GT(meanDifference(blurred(escaped), blurred(saved)), 2.0) << "Escape must reset the effect";
    EXPECT_LT(meanDifference(blurred(applied), blurred(saved)), 3.0) << "the preset must paint as saved";
}

} // namespace
