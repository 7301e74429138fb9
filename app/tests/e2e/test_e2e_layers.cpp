// A person's path through an effect's node tree on the node-editor edition
// "Filter Mosarco": a photo opened, the "Image/Raw Adjust" card, an image
// layer added from "Add..", a second photo opened into it, its Size dragged
// to half, undo; a gallery preset of a first-generation layer stack stored
// through the preset store and clicked, its vignette's Strength dragged up;
// Apply back to the top-level screen, Save Image as a JPEG and Ctrl+Q, which
// leaves without a question.
// LayersDriver.qml plays the person inside the program; this side types into
// the file dialogs, plays the pointer and keys and checks what the run left.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "NodeEditorPath.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

// The image's four corners, each `share` of its width and height, side by side.
cv::Mat corners(const cv::Mat& image, double share)
{
    const int w = int(image.cols * share), h = int(image.rows * share);
    cv::Mat out;
    cv::hconcat(std::vector<cv::Mat>{image(cv::Rect(0, 0, w, h)), image(cv::Rect(image.cols - w, 0, w, h)),
                                     image(cv::Rect(0, image.rows - h, w, h)),
                                     image(cv::Rect(image.cols - w, image.rows - h, w, h))},
                out);
    return out;
}

// The two right-hand corners, away from the light leak's left edge.
cv::Mat rightCorners(const cv::Mat& image, double share)
{
    const int w = int(image.cols * share), h = int(image.rows * share);
    cv::Mat out;
    cv::vconcat(image(cv::Rect(image.cols - w, 0, w, h)), image(cv::Rect(image.cols - w, image.rows - h, w, h)), out);
    return out;
}

// Mean red minus mean blue of the left band, `share` of the width.
double leftWarmth(const cv::Mat& image, double share)
{
    const cv::Scalar mean = cv::mean(image(cv::Rect(0, 0, int(image.cols * share), image.rows)));
    return mean[2] - mean[0];
}

double meanBrightness(const cv::Mat& image)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    return cv::mean(grey)[0];
}

using LayersPath = NodeEditorPath;

} // namespace

TEST_F(LayersPath, ImageLayerAddedSizedUndonePresetStackStrengthenedAppliedSaved)
{
    for (const char* name : {"coffee.png", "chelsea.png"})
        ASSERT_TRUE(QFile::copy(QString(ZV_TESTDATA_DIR "/") + name, pictures() + "/" + name));
    const cv::Mat original = readColour(pictures() + "/coffee.png");
    ASSERT_FALSE(original.empty());

    // The layer's dialog starts in no particular folder: it gets the full path.
    const std::string second = (pictures() + "/chelsea.png").toStdString();
    FileDialogTyper dialogs({{"Open an Image", "coffee.png"}, {"Please choose an image", second},
                             {"Save Image", "layers.jpg"}},
                            pictures() + "/filedialog-");
    ProcessResult result;
    {
        ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
        env.apply(process, "LayersDriver.qml");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    dialogs.stop();
    keepArtefacts(pictures(), "node-editor");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"adjust screen", "image layer added", "gallery lists Faded Corners", "strength now",
                             "exported layers.jpg", "exit"});
    EXPECT_EQ(result.err.find("e2e: asked"), std::string::npos) << "the saved result leaves without a question";
    // The adjust module has no welcome screen: the frame's look for its
    // "TStartup.qml" is not one.
    const auto faults = qmlFaults(result.err, QStringLiteral("/TStartup.qml"));
    EXPECT_EQ(result.err.find("cannot load texture"), std::string::npos) << "every layer finds its texture";
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(dialogs.typed(), 3) << "the open, image and save dialogs are answered";

    const QRect view = loggedRect(result.err);
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const cv::Mat atDefault = shown("default", view);
    const cv::Mat layered = shown("layer", view);
    const cv::Mat half = shown("half", view);
    const cv::Mat undone = shown("undone", view);
    ASSERT_FALSE(atDefault.empty() || layered.empty() || half.empty() || undone.empty());

    EXPECT_LT(meanDifference(atDefault, original), 2.0) << "the adjust effect at its defaults shows the photo";
    EXPECT_GT(meanDifference(centre(layered, 0.5), centre(atDefault, 0.5)), 10.0) << "the second photo shows";
    EXPECT_LT(meanDifference(corners(half, 0.1), corners(atDefault, 0.1)), 3.0)
        << "at half size the first photo shows around the layer";
    EXPECT_GT(meanDifference(centre(half, 0.3), centre(atDefault, 0.3)), 10.0) << "the layer stays in the middle";
    EXPECT_EQ(cv::norm(undone, layered, cv::NORM_INF), 0.0) << "undo restores the previous frame exactly";

    // The preset's stack: darker corners, a warm left edge, thumbnails on
    // every row.
    const cv::Mat preset = shown("preset", view);
    const cv::Mat stronger = shown("stronger", view);
    ASSERT_FALSE(preset.empty() || stronger.empty());
    EXPECT_LT(meanBrightness(rightCorners(preset, 0.1)), meanBrightness(rightCorners(atDefault, 0.1)) - 10.0)
        << "the vignette darkens the corners";
    EXPECT_GT(leftWarmth(preset, 0.15), leftWarmth(atDefault, 0.15) + 20.0) << "the light leak warms the left edge";
    for (int row = 0; row < 4; ++row) {
        const cv::Mat thumbnail = shown("rows", loggedRect(result.err, QStringLiteral("thumb %1").arg(row)));
        ASSERT_FALSE(thumbnail.empty()) << "row " << row;
        EXPECT_GT(greyDeviation(thumbnail), 5.0) << "row " << row << " shows its thumbnail";
    }
    EXPECT_LT(meanBrightness(rightCorners(stronger, 0.1)), meanBrightness(rightCorners(preset, 0.1)) - 3.0)
        << "a stronger vignette darkens the corners further";

    const cv::Mat jpeg = readColour(pictures() + "/layers.jpg");
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(jpeg.size(), original.size());
    EXPECT_LT(meanBrightness(rightCorners(jpeg, 0.1)), meanBrightness(rightCorners(original, 0.1)) - 10.0)
        << "the file holds the darkened corners";
}
