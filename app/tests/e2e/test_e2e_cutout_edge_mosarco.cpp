// A cut-out with a soft edge through Lumora on the node-editor edition
// "Filter Mosarco", as a person does it (LumoraCutOutDriver.qml: open
// dialog, the Lumora card and its tour, Lumora Strength 1.00, Apply, Save
// Image as a PNG), once with black and once with mid grey stored under its
// transparent pixels, each in a profile of its own. The saved edges are the
// same whatever was hidden, and the PNG keeps the soft alpha.
#include "CutOutPhoto.h"
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

namespace {

using namespace e2e;

// One run of the path in a profile of its own.
class LumoraCutOutRun : public NodeEditorPath
{
public:
    void TestBody() override {}

    // The saved PNG (8-bit BGRA) of the cut-out over `hidden`.
    cv::Mat paintAndSave(int hidden)
    {
        SetUp();
        EXPECT_TRUE(writeSoftCutOut(pictures() + "/cutout.png", hidden));
        FileDialogTyper dialogs({{"Open an Image", "cutout.png"},
                                 {"Save Image", "lumora-cutout.png"},
                                 {"PNG Options", "", depthKeys(8)}},
                                pictures() + "/dialog-");
        const zvtest::ProcessResult result = run("LumoraCutOutDriver.qml");
        dialogs.stop();
        keepArtefacts(pictures(), QStringLiteral("lumora-cutout-hidden-%1").arg(hidden));
        EXPECT_FALSE(result.timedOut) << result.err;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        expectSteps(result.err, {"opened 512", "lumora screen", "tour closed", "strength", "image text applied",
                                 "exported lumora-cutout.png", "exit"});
        return cv::imread((pictures() + "/lumora-cutout.png").toStdString(), cv::IMREAD_UNCHANGED);
    }
};

} // namespace

TEST(LumoraCutOutEdge, SavesTheSameEdgeWhateverIsHiddenUnderTheTransparentPixels)
{
    LumoraCutOutRun black, grey;
    const cv::Mat overBlack = black.paintAndSave(0);
    const cv::Mat overGrey = grey.paintAndSave(128);
    expectSoftAlpha(overBlack, "over black");
    expectSoftAlpha(overGrey, "over grey");
    EXPECT_LE(softEdgeDifference(overBlack, overGrey), 0.02);
}
