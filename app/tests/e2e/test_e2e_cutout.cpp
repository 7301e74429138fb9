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

constexpr int kSide = 512;
constexpr int kRadius = 240; // of the opaque disc

// 8-bit alpha: opaque inside the disc, transparent outside.
cv::Mat discAlpha()
{
    cv::Mat alpha(kSide, kSide, CV_8UC1, cv::Scalar(0));
    cv::circle(alpha, {kSide / 2, kSide / 2}, kRadius, cv::Scalar(255), -1, cv::LINE_AA);
    return alpha;
}

// A test photo cut out to the disc, black under the transparent corners.
bool writeCutOut(const QString& path)
{
    cv::Mat photo = cv::imread(ZV_TESTDATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
    if (photo.empty())
        return false;
    cv::resize(photo, photo, cv::Size(kSide, kSide), 0, 0, cv::INTER_AREA);
    const cv::Mat alpha = discAlpha();
    photo.setTo(cv::Scalar::all(0), alpha == 0);
    cv::Mat bgra;
    cv::cvtColor(photo, bgra, cv::COLOR_BGR2BGRA);
    cv::insertChannel(alpha, bgra, 3);
    return cv::imwrite(path.toStdString(), bgra);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A corner square of the image, `side` pixels.
cv::Mat corner(const cv::Mat& image, int side) { return image(cv::Rect(0, 0, side, side)); }

// The top left square of the view in a window grab, `side` pixels.
cv::Mat viewCorner(const QString& grabPath, const QRect& view, int side)
{
    return partOf(grabPath, QRect(view.topLeft(), QSize(side, side)));
}

// The grab of a view over transparent parts: grey squares, light and dark,
// nothing black.
void expectCheckerboard(const cv::Mat& shownCorner, const char* what)
{
    ASSERT_FALSE(shownCorner.empty()) << what;
    cv::Mat grey;
    cv::cvtColor(shownCorner, grey, cv::COLOR_BGR2GRAY);
    const int light = cv::countNonZero(cv::abs(grey - 204) < 6);
    const int dark = cv::countNonZero(cv::abs(grey - 153) < 6);
    EXPECT_GT(light, int(grey.total()) / 3) << what << ": the light squares";
    EXPECT_GT(dark, int(grey.total()) / 3) << what << ": the dark squares";
}

// A file the program saved with the alpha: four channels, the corners
// transparent, the disc opaque; the colour inside the disc painted.
void expectAlphaKept(const QString& path, const cv::Mat& original)
{
    SCOPED_TRACE(path.toStdString());
    const cv::Mat saved = cv::imread(path.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(saved.channels(), 4);
    ASSERT_EQ(saved.size(), cv::Size(kSide, kSide));
    cv::Mat alpha;
    cv::extractChannel(saved, alpha, 3);
    const double full = saved.depth() == CV_16U ? 65535.0 : 255.0;
    alpha.convertTo(alpha, CV_8U, 255.0 / full);
    cv::Mat difference;
    cv::absdiff(alpha, discAlpha(), difference);
    EXPECT_LE(cv::norm(difference, cv::NORM_INF), 1.0) << "the source's alpha, as it was";
    cv::Mat colour;
    cv::cvtColor(saved, colour, cv::COLOR_BGRA2BGR);
    const cv::Rect inside(kSide / 2 - 150, kSide / 2 - 150, 300, 300);
    EXPECT_GT(meanDifference(colour(inside), original(inside)), 5.0) << "the disc must be painted";
}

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
    ASSERT_GT(view.width(), kSide - 32) << result.err;
    expectCheckerboard(viewCorner(pictures() + "/painted.png", view, 48), "painted");
    expectCheckerboard(viewCorner(pictures() + "/before.png", view, 48), "Original");

    // The PNG: colour type 6 (RGBA) in its header.
    const QByteArray png = bytesOf(pictures() + "/cutout-apply.png");
    ASSERT_GT(png.size(), 26);
    EXPECT_EQ(int(png.at(25)), 6);
    expectAlphaKept(pictures() + "/cutout-apply.png", original);
    expectAlphaKept(pictures() + "/cutout-saved.tif", original);

    // The JPEG has no alpha: the corners are white, the disc painted.
    const cv::Mat jpeg = readColour(pictures() + "/cutout-saved.jpg");
    ASSERT_EQ(jpeg.size(), cv::Size(kSide, kSide));
    cv::Mat grey;
    cv::cvtColor(corner(jpeg, 40), grey, cv::COLOR_BGR2GRAY);
    double darkest = 0;
    cv::minMaxLoc(grey, &darkest);
    EXPECT_GE(darkest, 245.0) << "the corners over white";
}

TEST_F(CutOut, ExternalEditorWritesTheTransparencyBack)
{
    const ProcessResult result = run({"-edit", path().toStdString()});
    keepArtefacts(pictures(), "cutout-external-editor");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "painted", "apply"});
    const QRect view = loggedRect(result.err);
    ASSERT_GT(view.width(), kSide - 32) << result.err;
    expectCheckerboard(viewCorner(pictures() + "/painted.png", view, 48), "painted");
    expectAlphaKept(path(), original);
}
