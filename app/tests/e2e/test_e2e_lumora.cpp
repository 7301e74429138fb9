// A person's path on the node-editor edition "Filter Mosarco": the window
// without an effect module, the welcome box, a photo opened through the open
// dialog, the module chooser, the Lumora screen with its tour, the strength,
// sharpness and type controls, undo, before/after, Apply back to the
// top-level screen, Save Image as a JPEG and Exit. LumoraDriver.qml plays the
// person inside the program; this side types into the file dialogs, plays
// the pointer and checks what the run left behind.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "NodeEditorPath.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

using namespace e2e;

// Resource files the log says are missing.
std::vector<std::string> missingResources(const std::string& log)
{
    std::vector<std::string> missing;
    const QRegularExpression miss("(qrc:[^ :]*): No such file or directory");
    for (auto it = miss.globalMatch(QString::fromStdString(log)); it.hasNext();)
        missing.push_back(it.next().captured(1).toStdString());
    return missing;
}

using zvtest::ProcessResult;
using zvtest::ZvProcess;

double meanLuma(const cv::Mat& image)
{
    cv::Mat gray;
    cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    return cv::mean(gray)[0];
}

// Where the photo has edges: the dilated strong gradients of its grey image,
// at the size of `at`.
cv::Mat edgesOf(const cv::Mat& photo, const cv::Size& at)
{
    cv::Mat gray, resized, edges;
    cv::cvtColor(photo, gray, cv::COLOR_BGR2GRAY);
    cv::resize(gray, resized, at, 0, 0, cv::INTER_AREA);
    cv::Canny(resized, edges, 60, 150);
    cv::dilate(edges, edges, cv::Mat(), cv::Point(-1, -1), 2);
    return edges;
}

// Mean change from the photo on the edges and away from them.
std::pair<double, double> changeOnAndOffEdges(const cv::Mat& photo, const cv::Mat& shown)
{
    cv::Mat resized, diff, gray;
    cv::resize(photo, resized, shown.size(), 0, 0, cv::INTER_AREA);
    cv::absdiff(resized, shown, diff);
    cv::cvtColor(diff, gray, cv::COLOR_BGR2GRAY);
    const cv::Mat edges = edgesOf(photo, shown.size());
    cv::Mat flat;
    cv::bitwise_not(edges, flat);
    return {cv::mean(gray, edges)[0], cv::mean(gray, flat)[0]};
}

using LumoraPath = NodeEditorPath;

} // namespace

TEST_F(LumoraPath, ChooserOpensLumoraTourEditApplySave)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures() + "/chelsea.png"));
    const cv::Mat original = readColour(pictures() + "/chelsea.png");
    ASSERT_FALSE(original.empty());

    FileDialogTyper dialogs({{"Open an Image", "chelsea.png"}, {"Save Image", "lumora.jpg"}},
                            pictures() + "/filedialog-");
    ProcessResult result;
    {
        ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
        env.apply(process, "LumoraDriver.qml");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    dialogs.stop();
    keepArtefacts(pictures(), "lumora");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "title Filter Mosarco V2.0.5", "no effect module", "welcome closed",
                             "opened 451", "cards 8", "lumora screen", "tour 1 effect", "tour 3 lumora1 opens lumora1Panel",
                             "tour 4 lumora2 opens lumora2Panel", "tour 5 color opens colorPanel",
                             "tour 6 final opens finalPanel", "tour 7 masking opens maskingPanel", "tour 16 community4",
                             "tour closed", "default", "strength", "dark", "sharpness controls shown", "light",
                             "undone", "before", "after", "image text applied", "options tSaveJPegDialog",
                             "exported lumora.jpg", "exit"});
    EXPECT_TRUE(missingResources(result.err).empty()) << missingResources(result.err).front();
    EXPECT_EQ(dialogs.typed(), 2) << "the open dialog and the save dialog are answered";

    const QRect view = loggedRect(result.err);
    ASSERT_FALSE(view.isEmpty()) << result.err;
    cv::Mat grabs[7];
    const char* names[] = {"default", "strength", "dark", "light", "undone", "before", "after"};
    for (int i = 0; i < 7; ++i) {
        grabs[i] = shown(names[i], view);
        ASSERT_FALSE(grabs[i].empty()) << names[i];
    }
    const cv::Mat& atDefaults = grabs[0];
    const cv::Mat& strength = grabs[1];
    const cv::Mat& dark = grabs[2];
    const cv::Mat& light = grabs[3];
    const cv::Mat& undone = grabs[4];
    const cv::Mat& before = grabs[5];
    const cv::Mat& after = grabs[6];

    // The preview shows the photo at the view's zoom: the same tolerance as the
    // painterly run's before view.
    EXPECT_LT(meanDifference(atDefaults, original), 2.0) << "every parameter at its default shows the photo";
    EXPECT_LT(meanDifference(before, original), 2.0) << "before shows the photo";

    // Strokes along the photo's edges.
    const auto [onEdges, offEdges] = changeOnAndOffEdges(original, dark);
    EXPECT_GT(onEdges, 6.0) << "the edges must change";
    EXPECT_GT(onEdges, 1.5 * offEdges) << "the change lies along the edges: " << onEdges << " / " << offEdges;
    EXPECT_GT(meanDifference(strength, atDefaults), 1.0) << "the strength alone changes the preview";

    EXPECT_GT(meanDifference(light, dark), 2.0) << "Light and Dark differ";
    EXPECT_LT(meanLuma(dark), meanLuma(light)) << "Dark is darker";
    EXPECT_EQ(cv::norm(undone, dark, cv::NORM_INF), 0.0) << "undo restores the previous preview exactly";
    EXPECT_EQ(cv::norm(after, dark, cv::NORM_INF), 0.0) << "after shows the effect again";

    // The top-level screen shows the result, and the file holds it at the photo's size.
    const QRect topView = loggedRect(result.err, "top view");
    ASSERT_FALSE(topView.isEmpty()) << result.err;
    const cv::Mat applied = shown("applied", topView);
    ASSERT_FALSE(applied.empty());
    const cv::Mat jpeg = readColour(pictures() + "/lumora.jpg");
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(jpeg.size(), original.size());
    EXPECT_LT(meanDifference(blurred(jpeg), blurred(dark)), 3.0) << "the file holds the result shown";
    EXPECT_GT(meanDifference(original, jpeg), 3.0) << "the file holds the effect, not the photo";
    EXPECT_LT(meanDifference(blurred(applied), blurred(jpeg)), 4.0) << "the top-level screen shows the result";
}
