// A cut-out on the node-editor edition "Filter Mosarco": the 512 x 512 PNG
// with transparent corners opened through the open dialog and saved as JPEG,
// TIFF and PNG on each save path, the top-level Save Image, the Image/Raw
// Adjust screen's Ctrl+Shift+S, the light-flare editor's and the node
// editor's Ctrl+S (the editor's own open dialog answered with the cut-out), at
// 8 and at 16 bits (MosarcoCutOutDriver.qml plays the person, this side types the
// names and answers the options boxes with keys). The path's view shows the
// transparent corners as a checkerboard; the TIFF and PNG keep the alpha and
// the photo at the chosen depth, the JPEG shows the cut-out over white.
#include "CutOutPhoto.h"
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <gtest/gtest.h>

namespace {

using namespace e2e;

struct SavePath
{
    const char* name;   // as MosarcoSavingMemoryDriver.qml knows it
    const char* dialog; // the title of the save dialog
    int bits;           // chosen in the PNG and TIFF options boxes
};

class CutOutOnTheNodeEdition : public NodeEditorPath, public ::testing::WithParamInterface<SavePath>
{
};

} // namespace

TEST_P(CutOutOnTheNodeEdition, SavesKeepTheTransparency)
{
    const SavePath path = GetParam();
    ASSERT_TRUE(writeCutOut(pictures() + "/cutout.png"));
    cv::Mat original = readColour(pictures() + "/cutout.png");
    ASSERT_FALSE(original.empty());
    QFile named(pictures() + "/path.txt");
    ASSERT_TRUE(named.open(QIODevice::WriteOnly) && named.write(path.name) > 0);
    named.close();

    const char* const formats[] = {"jpg", "tif", "png"};
    const char* const optionBoxes[] = {"JPEG Options", "TIFF Options", "PNG Options"};
    const auto saved = [&](int i) { return pictures() + QString("/cutout-%1.%2").arg(i).arg(formats[i - 1]); };
    std::vector<FileDialogTyper::Entry> entries{{"Open an Image", "cutout.png"}};
    if (path.name == std::string("nodes"))
        entries.push_back({"Open an Image", (pictures() + "/cutout.png").toStdString()});
    for (int i = 1; i <= 3; ++i) {
        entries.push_back({path.dialog, saved(i).toStdString()});
        entries.push_back({optionBoxes[i - 1], "", i == 1 ? std::vector<std::string>{"Return"} : depthKeys(path.bits)});
    }
    FileDialogTyper dialogs(entries, pictures() + "/dialog-");
    const zvtest::ProcessResult result = run("MosarcoCutOutDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("cutout-%1-%2").arg(path.name).arg(path.bits));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), int(entries.size())) << "every dialog and box is answered";
    expectSteps(result.err, {"shown", "saved cutout-1.jpg", "saved cutout-2.tif", "saved cutout-3.png", "exit"});
    const QRect view = loggedRect(result.err);
    ASSERT_GT(view.width(), 100) << result.err;
    expectCheckerboard(viewCorner(pictures() + "/shown.png", view, 24), "the path's view");
    expectOverWhite(saved(1));
    for (int i : {2, 3}) {
        expectAlphaKept(saved(i), path.bits);
        // Nothing was changed: the disc holds the photo.
        const double difference = discDifference(saved(i), original);
        EXPECT_GE(difference, 0.0) << i;
        EXPECT_LT(difference, 2.0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, CutOutOnTheNodeEdition,
                         ::testing::Values(SavePath{"top", "Save Image", 8}, SavePath{"top", "Save Image", 16},
                                           SavePath{"module", "Save File", 8}, SavePath{"module", "Save File", 16},
                                           SavePath{"flare", "Save Image", 8}, SavePath{"flare", "Save Image", 16},
                                           SavePath{"nodes", "Save Image", 8}, SavePath{"nodes", "Save Image", 16}),
                         [](const ::testing::TestParamInfo<SavePath>& info) {
                             return std::string(info.param.name) + std::to_string(info.param.bits) + "Bits";
                         });
