// A person's path through the preset gallery on the real program: the photo
// painted with a changed brush size is saved as an effect from the editing
// panel, shows selected in the gallery with a thumbnail of the painting, the
// heart marks it and the category "Favorite" lists it. PresetsDriver.qml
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

TEST(PresetsPath, SavedEffectShowsInTheGalleryAndIsFavoured)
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
                             "selected Cat Painting", "gallery", "favorite listed", "exit"});

    // The selected cell shows a thumbnail of the painting, not a flat area.
    const cv::Mat cell = partOf(pictures + "/gallery.png", loggedRect(result.err, "cell"));
    ASSERT_FALSE(cell.empty()) << result.err;
    cv::Mat grey;
    cv::cvtColor(cell(cv::Rect(0, 0, cell.cols, cell.rows - 44)), grey, cv::COLOR_BGR2GRAY);
    cv::Scalar mean, deviation;
    cv::meanStdDev(grey, mean, deviation);
    EXPECT_GT(deviation[0], 10.0) << "the cell's thumbnail must show the painting";
}

} // namespace
