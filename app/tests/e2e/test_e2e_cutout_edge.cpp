// A cut-out with a soft edge on the real program, painted and saved as a
// person does it (CutOutDriver.qml: open dialog, painting, Apply to a PNG,
// Save As a TIFF and a JPEG), once with black and once with mid grey stored
// under its transparent pixels. The saved edges are the same whatever was
// hidden (the filters weight colour by alpha); the PNG and TIFF keep the
// soft alpha; the JPEG shows no dark ring round the subject over white.
#include "ProgramEnvironment.h"
#include "CutOutPhoto.h"
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"

#include <QDir>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using namespace e2e;

struct Saved
{
    cv::Mat png, tif, jpg; // 8-bit BGR(A) as read
};

// Paints the soft cut-out over `hidden` and reads back what was saved.
Saved paintAndSave(int hidden)
{
    ProgramEnvironment env;
    const QString pictures = env.root() + "/Pictures";
    EXPECT_TRUE(QDir(env.root()).mkpath("Pictures"));
    EXPECT_TRUE(writeSoftCutOut(pictures + "/cutout.png", hidden));
    const std::vector<std::string> eightBits = depthKeys(8);
    FileDialogTyper dialogs({{"Open an Image", "cutout.png"},
                             {"Save File", "cutout-apply.png"},
                             {"PNG Options", "", eightBits},
                             {"Save File", "cutout-saved.tif"},
                             {"TIFF Options", "", eightBits},
                             {"Save File", "cutout-saved.jpg"},
                             {"JPEG Options", "", {"Return"}}},
                            pictures + "/filedialog-");
    zvtest::ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
    env.apply(process, "CutOutDriver.qml");
    PointerPlayer pointer;
    zvtest::ProcessResult result;
    if (process.start())
        result = process.wait(600000);
    dialogs.stop();
    keepArtefacts(pictures, QStringLiteral("cutout-edge-hidden-%1").arg(hidden));
    EXPECT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"painted", "exported cutout-apply.png", "exported cutout-saved.tif",
                                    "exported cutout-saved.jpg", "exit"});
    const auto read = [&](const char* name) {
        return cv::imread((pictures + "/" + name).toStdString(), cv::IMREAD_UNCHANGED);
    };
    return {read("cutout-apply.png"), read("cutout-saved.tif"), read("cutout-saved.jpg")};
}

} // namespace

TEST(CutOutEdge, SavesTheSameEdgeWhateverIsHiddenUnderTheTransparentPixels)
{
    const Saved overBlack = paintAndSave(0);
    const Saved overGrey = paintAndSave(128);
    for (const Saved* saved : {&overBlack, &overGrey}) {
        expectSoftAlpha(saved->png, "PNG");
        expectSoftAlpha(saved->tif, "TIFF");
        ASSERT_EQ(saved->jpg.type(), CV_8UC3);
    }
    EXPECT_LE(softEdgeDifference(overBlack.png, overGrey.png), 0.02) << "PNG";
    EXPECT_LE(softEdgeDifference(overBlack.tif, overGrey.tif), 0.02) << "TIFF";
    // The JPEG is the painting over white: the same, where the edge shows.
    EXPECT_LE(softEdgeDifference(overBlack.jpg, overGrey.jpg), 0.03) << "JPEG";
}
