// A cut-out with a soft edge through Lumora on the node-editor edition
// "Filter Mosarco", as a person does it (LumoraCutOutDriver.qml: open
// dialog, the Lumora card and its tour, Lumora Strength 1.00, Apply, Save
// Image as a PNG), once with black and once with mid grey stored under its
// transparent pixels, and once as a TIFF with associated alpha (colour
// stored premultiplied), each in a profile of its own. The saved edges are
// the same whatever was hidden or however the alpha was stored, and the PNG
// keeps the soft alpha.
#include "CutOutPhoto.h"
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <QFile>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <tiffio.h>

#include <functional>

namespace {

using namespace e2e;

// The soft cut-out over black as an 8-bit TIFF with associated alpha
// (ExtraSamples 1): its colour stored multiplied by the alpha.
bool writeAssociatedCutOut(const QString& path)
{
    const QString straight = path + ".png";
    if (!writeSoftCutOut(straight, 0))
        return false;
    cv::Mat rgba = cv::imread(straight.toStdString(), cv::IMREAD_UNCHANGED);
    QFile::remove(straight);
    cv::cvtColor(rgba, rgba, cv::COLOR_BGRA2RGBA);
    for (int y = 0; y < rgba.rows; ++y)
        for (int x = 0; x < rgba.cols; ++x) {
            cv::Vec4b& p = rgba.at<cv::Vec4b>(y, x);
            for (int c = 0; c < 3; ++c)
                p[c] = uchar((p[c] * p[3] + 127) / 255);
        }
    TIFF* tiff = TIFFOpen(path.toLocal8Bit().constData(), "w");
    if (!tiff)
        return false;
    const uint16_t extra[] = {EXTRASAMPLE_ASSOCALPHA};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(rgba.cols));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(rgba.rows));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    bool written = true;
    for (int y = 0; y < rgba.rows && written; ++y)
        written = TIFFWriteScanline(tiff, rgba.ptr(y), uint32_t(y), 0) == 1;
    TIFFClose(tiff);
    return written;
}

// One run of the path in a profile of its own.
class LumoraCutOutRun : public NodeEditorPath
{
public:
    void TestBody() override {}

    // The saved PNG (8-bit BGRA) of the cut-out `source` (in the Pictures
    // folder) that `write` makes there.
    cv::Mat paintAndSave(const QString& source, const std::function<bool(const QString&)>& write)
    {
        SetUp();
        EXPECT_TRUE(write(pictures() + "/" + source));
        FileDialogTyper dialogs({{"Open an Image", source.toStdString()},
                                 {"Save Image", "lumora-cutout.png"},
                                 {"PNG Options", "", depthKeys(8)}},
                                pictures() + "/dialog-");
        const zvtest::ProcessResult result = run("LumoraCutOutDriver.qml");
        dialogs.stop();
        keepArtefacts(pictures(), "lumora-" + source);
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
    LumoraCutOutRun black, grey, associated;
    const cv::Mat overBlack = black.paintAndSave("black.png", [](const QString& p) { return writeSoftCutOut(p, 0); });
    const cv::Mat overGrey = grey.paintAndSave("grey.png", [](const QString& p) { return writeSoftCutOut(p, 128); });
    const cv::Mat premultiplied = associated.paintAndSave("associated.tif", writeAssociatedCutOut);
    expectSoftAlpha(overBlack, "over black");
    expectSoftAlpha(overGrey, "over grey");
    expectSoftAlpha(premultiplied, "associated alpha");
    EXPECT_LE(softEdgeDifference(overBlack, overGrey), 0.02) << "hidden black or grey";
    EXPECT_LE(softEdgeDifference(premultiplied, overGrey), 0.02) << "associated or straight alpha";
}
