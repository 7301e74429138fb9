// A cut-out on the real program: a 512 x 512 PNG whose corners are
// transparent (black under them, as a person's cut-outs often are), opened
// through the open dialog, painted, compared with "Original", then saved with
// Apply (PNG), Save As (TIFF) and Save As (JPEG); and as the external editor
// of the cut-out, applied over it. CutOutDriver.qml plays the person inside
// the program; this side types the file names and checks the screen and the
// files: the view shows the transparent corners as a checkerboard, the PNG and
// TIFF keep the alpha (four channels, corners transparent, strokes inside the
// cut-out only), the JPEG shows the cut-out over white.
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
    void SetUp() override
    {
        ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
        ASSERT_TRUE(writeCutOut(path()));
        original = readColour(path());
        ASSERT_FALSE(original.empty());
        if (original.depth() == CV_16U)
            original.convertTo(original, CV_8U, 1.0 / 257.0);
    }

    QString pictures() const { return env.root() + "/Pictures"; }
    QString path() const { return pictures() + "/cutout.png"; }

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
    cv::Mat original;
};

} // namespace

TEST_F(CutOut, StandaloneShowsAndSavesTheTransparency)
{
    FileDialogTyper dialogs({{"Open an Image", "cutout.png"},
                             {"Save File", "cutout-apply.png"},
                             {"Save File", "cutout-saved.tif"},
                             {"Save File", "cutout-saved.jpg"}},
                            pictures() + "/filedialog-");
    const ProcessResult result = run({});
    dialogs.stop();
    keepArtefacts(pictures(), "cutout-standalone");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "open dialog", "painted", "before", "exported cutout-apply.png",
                             "exported cutout-saved.tif", "exported cutout-saved.jpg", "exit"});
    EXPECT_EQ(dialogs.typed(), 4) << "the open dialog and the three save dialogs are answered";

    // The view at 100 % (a little of it cut by the window's height): the
    // transparent corners over a checkerboard, painted and under "Original".
    const QRect view = loggedRect(result.err);
    ASSERT_GT(view.width(), kCutOutSide - 32) << result.err;
    expectCheckerboard(viewCorner(pictures() + "/painted.png", view, 48), "painted");
    expectCheckerboard(viewCorner(pictures() + "/before.png", view, 48), "Original");

    for (const char* name : {"cutout-apply.png", "cutout-saved.tif"}) {
        expectAlphaKept(pictures() + "/" + name);
        EXPECT_GT(discDifference(pictures() + "/" + name, original), 5.0) << name << ": the disc must be painted";
    }

    // The JPEG has no alpha: the cut-out over white.
    expectOverWhite(pictures() + "/cutout-saved.jpg");
}

TEST_F(CutOut, ExternalEditorWritesTheTransparencyBack)
{
    const ProcessResult result = run({"-edit", path().toStdString()});
    keepArtefacts(pictures(), "cutout-external-editor");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "painted", "apply"});
    const QRect view = loggedRect(result.err);
    ASSERT_GT(view.width(), kCutOutSide - 32) << result.err;
    expectCheckerboard(viewCorner(pictures() + "/painted.png", view, 48), "painted");
    expectAlphaKept(path());
    EXPECT_GT(discDifference(path(), original), 5.0) << "the disc must be painted";
}
