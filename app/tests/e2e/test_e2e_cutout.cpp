// A cut-out on the real program: a 512 x 512 PNG or TIFF whose corners are
// transparent (black under them, as a person's cut-outs often are). Opened
// through the open dialog, painted, compared with "Original", then saved with
// Apply (PNG), Save As (TIFF) and Save As (JPEG), at 8 and at 16 bits as the
// options boxes choose; and as the external editor of the cut-out, applied
// over it. CutOutDriver.qml plays the person inside the program; this side
// types the file names, answers the options boxes and checks the screen and
// the files: the view shows the transparent corners as a checkerboard, the
// PNG and TIFF keep the alpha at the chosen depth (four channels, corners
// transparent, strokes inside the cut-out only), the JPEG shows the cut-out
// over white.
#include "ProgramEnvironment.h"
#include "CutOutPhoto.h"
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <string>

namespace {

using zvtest::ProcessResult;
using zvtest::ZvProcess;

using namespace e2e;

class CutOut : public ::testing::Test
{
protected:
    // The cut-out as cutout.<suffix>.
    void writeSource(const char* suffix)
    {
        source = pictures() + "/cutout." + suffix;
        ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
        ASSERT_TRUE(writeCutOut(source));
        original = readColour(source);
        ASSERT_FALSE(original.empty());
        if (original.depth() == CV_16U)
            original.convertTo(original, CV_8U, 1.0 / 257.0);
    }

    QString pictures() const { return env.root() + "/Pictures"; }

    ProcessResult run(std::vector<std::string> args)
    {
        args.insert(args.begin(), ZV_PROGRAM);
        ZvProcess process(ZV_PROGRAM, args);
        env.apply(process, "CutOutDriver.qml");
        PointerPlayer pointer;
        if (!process.start())
            return {};
        return process.wait(600000);
    }

    ProgramEnvironment env;
    QString source;
    cv::Mat original;
};

// The bit depth chosen in the PNG and TIFF options boxes.
class StandaloneCutOut : public CutOut, public ::testing::WithParamInterface<int>
{
};

// The format of the file handed to the external editor.
class ExternalEditorCutOut : public CutOut, public ::testing::WithParamInterface<const char*>
{
};

} // namespace

TEST_P(StandaloneCutOut, ShowsAndSavesTheTransparency)
{
    const int bits = GetParam();
    writeSource("png");
    FileDialogTyper dialogs({{"Open an Image", "cutout.png"},
                             {"Save File", "cutout-apply.png"},
                             {"PNG Options", "", depthKeys(bits)},
                             {"Save File", "cutout-saved.tif"},
                             {"TIFF Options", "", depthKeys(bits)},
                             {"Save File", "cutout-saved.jpg"},
                             {"JPEG Options", "", {"Return"}}},
                            pictures() + "/filedialog-");
    const ProcessResult result = run({});
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("cutout-standalone-%1").arg(bits));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"welcome closed", "open dialog", "painted", "before", "exported cutout-apply.png",
                                    "exported cutout-saved.tif", "exported cutout-saved.jpg", "exit"});
    EXPECT_EQ(dialogs.typed(), 7) << "the open dialog, the three save dialogs and their options boxes are answered";

    // The view at 100 % (a little of it cut by the window's height): the
    // transparent corners over a checkerboard, painted and under "Original".
    const QRect view = loggedRect(result.err);
    ASSERT_GT(view.width(), kCutOutSide - 32) << result.err;
    expectCheckerboard(viewCorner(pictures() + "/painted.png", view, 48), "painted");
    expectCheckerboard(viewCorner(pictures() + "/before.png", view, 48), "Original");

    for (const char* name : {"cutout-apply.png", "cutout-saved.tif"}) {
        expectAlphaKept(pictures() + "/" + name, bits);
        EXPECT_GT(discDifference(pictures() + "/" + name, original), 5.0) << name << ": the disc must be painted";
    }

    // The JPEG has no alpha: the cut-out over white.
    expectOverWhite(pictures() + "/cutout-saved.jpg");
}

INSTANTIATE_TEST_SUITE_P(EveryDepth, StandaloneCutOut, ::testing::Values(8, 16),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Bits"; });

// The save back offers no depth: the file keeps its format and its alpha.
TEST_P(ExternalEditorCutOut, WritesTheTransparencyBack)
{
    writeSource(GetParam());
    const ProcessResult result = run({"-edit", source.toStdString()});
    keepArtefacts(pictures(), QStringLiteral("cutout-external-editor-") + GetParam());

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "painted", "apply"});
    const QRect view = loggedRect(result.err);
    ASSERT_GT(view.width(), kCutOutSide - 32) << result.err;
    expectCheckerboard(viewCorner(pictures() + "/painted.png", view, 48), "painted");
    expectAlphaKept(source, 0);
    EXPECT_GT(discDifference(source, original), 5.0) << "the disc must be painted";
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ExternalEditorCutOut, ::testing::Values("png", "tif"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
