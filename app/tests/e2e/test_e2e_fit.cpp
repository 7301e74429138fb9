// Photos opened on the top-level screen of the node-editor edition lie wholly
// inside its view, centred, fitted to the view as the modules' previews are:
// a portrait, a square and a landscape photo, each framed by a red band,
// as they open and after In then Fit, at the window's default size and a
// larger one. FitDriver.qml plays the person; this side makes the photos,
// types their names into the open dialog and looks at the grabs.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace e2e;

struct Photo
{
    const char* name;
    cv::Size size;
};

const Photo photos[] = {{"portrait", {2000, 3000}}, {"square", {2400, 2400}}, {"landscape", {3000, 2000}}};
// The frame's width in photo pixels.
constexpr int band = 60;

bool writeFramedPhoto(const QString& folder, const Photo& photo)
{
    const cv::Mat source = readColour(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"));
    if (source.empty())
        return false;
    cv::Mat framed;
    cv::resize(source, framed, photo.size, 0, 0, cv::INTER_CUBIC);
    cv::rectangle(framed, cv::Rect(cv::Point(0, 0), photo.size), cv::Scalar(0, 0, 255), 2 * band);
    const std::string path = (folder + "/" + photo.name + ".jpg").toStdString();
    return cv::imwrite(path, framed, {cv::IMWRITE_JPEG_QUALITY, 95});
}

bool isRed(const cv::Vec3b& bgr)
{
    return bgr[2] > 190 && bgr[1] < 70 && bgr[0] < 70;
}

// How many lines from one edge of the box inward are red along most of their
// length (the middle 80 %): rows from the top or bottom, columns from the
// left or right.
int redLines(const cv::Mat& shown, const cv::Rect& box, bool rows, bool fromEnd)
{
    const int lines = rows ? box.height : box.width;
    const int length = rows ? box.width : box.height;
    int count = 0;
    for (int i = 0; i < lines; ++i) {
        const int line = fromEnd ? lines - 1 - i : i;
        int red = 0, looked = 0;
        for (int j = length / 10; j < length - length / 10; ++j, ++looked) {
            const cv::Point p = rows ? cv::Point(box.x + j, box.y + line) : cv::Point(box.x + line, box.y + j);
            red += isRed(shown.at<cv::Vec3b>(p));
        }
        if (red < looked * 9 / 10)
            break;
        ++count;
    }
    return count;
}

// The box of the pixels that differ from the view's background (its corner).
cv::Rect imageBox(const cv::Mat& shown)
{
    cv::Mat diff, mask;
    cv::absdiff(shown, cv::Scalar(shown.at<cv::Vec3b>(0, 0)), diff);
    cv::cvtColor(diff, mask, cv::COLOR_BGR2GRAY);
    cv::threshold(mask, mask, 12, 255, cv::THRESH_BINARY);
    return cv::boundingRect(mask);
}

class FitPath : public NodeEditorPath, public ::testing::WithParamInterface<QSize>
{
protected:
    FitPath() { windowSize = GetParam(); }

    // The photo in a grab of the view: all of it, centred, at the fit zoom.
    void expectWhollyShown(const QString& step, const QRect& view, const Photo& photo) const
    {
        SCOPED_TRACE(step.toStdString());
        const cv::Mat shownPart = shown(step, view);
        ASSERT_FALSE(shownPart.empty());
        const double zoom = std::min({1.0, double(view.width()) / photo.size.width,
                                      double(view.height()) / photo.size.height});
        const cv::Rect box = imageBox(shownPart);
        EXPECT_NEAR(box.width, photo.size.width * zoom, 2.0) << "fitted to the view";
        EXPECT_NEAR(box.height, photo.size.height * zoom, 2.0) << "fitted to the view";
        EXPECT_LE(std::abs(box.x - (view.width() - box.br().x)), 2) << "centred across";
        EXPECT_LE(std::abs(box.y - (view.height() - box.br().y)), 2) << "centred down";

        // Each edge's red band is drawn whole: no row or column of the photo is hidden.
        const int bandShown = int(std::floor(band * zoom)) - 2;
        EXPECT_GE(redLines(shownPart, box, true, false), bandShown) << "top rows";
        EXPECT_GE(redLines(shownPart, box, true, true), bandShown) << "bottom rows";
        EXPECT_GE(redLines(shownPart, box, false, false), bandShown) << "left columns";
        EXPECT_GE(redLines(shownPart, box, false, true), bandShown) << "right columns";
    }
};

TEST_P(FitPath, OpenedAndFittedPhotosLieWhollyInsideTheView)
{
    std::vector<FileDialogTyper::Entry> entries;
    for (const Photo& photo : photos) {
        ASSERT_TRUE(writeFramedPhoto(pictures(), photo));
        entries.push_back({"Open an Image", std::string(photo.name) + ".jpg"});
    }
    FileDialogTyper dialogs(entries, pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("FitDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("fit-%1x%2").arg(windowSize.width()).arg(windowSize.height()));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "opened portrait", "fit portrait",
                             "opened square", "fit square", "opened landscape", "fit landscape", "exit"});
    EXPECT_EQ(dialogs.typed(), 3);

    const QRect view = loggedRect(result.err, "top view");
    ASSERT_FALSE(view.isEmpty()) << result.err;
    for (const Photo& photo : photos) {
        expectWhollyShown(QStringLiteral("opened-") + photo.name, view, photo);
        expectWhollyShown(QStringLiteral("fit-") + photo.name, view, photo);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FitPath, ::testing::Values(QSize(1024, 572), QSize(1400, 900)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
