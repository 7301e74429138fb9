// A person's path through the node editor of the node-editor edition
// "Filter Mosarco": the "Node Editor" card (the open dialog shows at start),
// the add-node menu's groups opened by the pointer at rest and by a click,
// a V200 Group and a North Star added from the menus, the star's Scale
// dragged, undo and redo, its box off and on, its row deleted, the image
// saved as a JPEG into a folder that does not exist (the box says so), then
// saved, the tree saved as a preset with its gallery cell, Clear,
// the preset clicked back and undone, the start-up image chosen in the
// preferences, and a second start on it. NodeEditorDriver.qml and
// NodeEditorStartDriver.qml play the person inside the program; this side
// types into the file dialogs, plays the pointer and keys and checks what
// the runs left and where each dialog opened. TextureImportDriver.qml
// imports a picture beyond the pixel budget and a JPEG in the texture
// manager, TextureImportDrawsDriver.qml an 8000 x 8000 PNG while the window
// draws on, TextureImportCancelDriver.qml cancels an import while its picture
// reader works.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "GreyPngBomb.h"
#include "NodeEditorPath.h"
#include "XDoTool.h"
#include "XScreenGrabber.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <iostream>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using namespace e2e;
using zvtest::ProcessResult;

// The share of pixels whose colour differs by more than 40 levels in some
// channel: a flare element lights a small part of the photo.
double changedShare(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat resized, diff, channelMax;
    cv::resize(b, resized, a.size(), 0, 0, cv::INTER_AREA);
    cv::absdiff(a, resized, diff);
    std::vector<cv::Mat> channels;
    cv::split(diff, channels);
    channelMax = cv::max(cv::max(channels[0], channels[1]), channels[2]);
    return double(cv::countNonZero(channelMax > 40)) / double(a.total());
}

// The shown window without a title of that size.
QRect untitledWindow(int width, int height)
{
    const QStringList shown =
        QString::fromStdString(xdotool({"search", "--onlyvisible", "--name", "^$"})).split('\n', Qt::SkipEmptyParts);
    for (const QString& window : shown) {
        const QRect at = windowGeometry(window.toStdString());
        if (at.size() == QSize(width, height))
            return at;
    }
    return {};
}

// The window as a person left it, away from the screen's corner.
class NodeEditorPersonPath : public NodeEditorPath
{
protected:
    NodeEditorPersonPath() { windowPlace = {100, 50}; }

    // "untitled <w> <h> click <x> <y>": where the box without a title of that
    // size is (the screen kept as "untitled.png"), then a click at x y.
    void untitledThenClick(const std::string& command)
    {
        const QStringList words = QString::fromStdString(command).split(' ');
        if (words.size() != 6 || words[0] != "untitled" || words[3] != "click")
            return;
        untitled = untitledWindow(words[1].toInt(), words[2].toInt());
        XScreenGrabber().grab().save(pictures() + "/untitled.png");
        xdotool({"mousemove", words[4].toStdString(), words[5].toStdString()});
        xdotool({"click", "1"});
    }

    QRect untitled; // written by the pointer's thread, read after the run
};

} // namespace

TEST_F(NodeEditorPersonPath, TreeBuiltEditedSavedAsImageAndPresetThenStartsOnTheChosenPhoto)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"), pictures() + "/astronaut.png"));
    const cv::Mat original = readColour(pictures() + "/astronaut.png");
    ASSERT_FALSE(original.empty());

    // The dialogs start in no particular folder: they get paths from the
    // home folder, which keeps the dialog from listing the busy /tmp while
    // the names are typed.
    const std::string photo = "~/Pictures/astronaut.png";
    // "Save Preset" is only watched (where it opened): the driver types its name.
    FileDialogTyper dialogs({{"Open an Image", photo},
                             {"Save Image", "~/Pictures/gone/nodes.jpg"},
                             {"Warning", "", {"Escape"}},
                             {"Save Image", "~/Pictures/nodes.jpg"},
                             {"Save Preset", "", {}, {}, true},
                             {"Open an Image", photo}},
                            pictures() + "/filedialog-");
    const ProcessResult result =
        run("NodeEditorDriver.qml", [this](const std::string& command) { untitledThenClick(command); });
    dialogs.stop();
    keepArtefacts(pictures(), "nodeeditor");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"cards 8", "node editor", "opened 512 512", "editing pane with the root's panel",
                             "the pointer at rest opens A2 Zorud Odori",
                             "a click opens V2 LightFlare Developer, which stays open", "group added", "north star added, row shown", "undone", "redone", "star off", "star on",
                             "mask shows the root's panel", "star deleted", "deletion undone", "save refused", "saved nodes.jpg",
                             "preset named", "gallery", "cleared, Clear disabled", "the preset brings its tree back",
                             "undo empties the tree", "start-up image astronaut.png", "exit",
                             "asked Image changed. Do you want to save the change before exit?", "cancel", "stayed",
                             "asked Image changed. Do you want to save the change before exit?", "no"});
    for (const std::string menu : {"&Edit", "&File"}) {
        EXPECT_TRUE(contains(result.err, "e2e: keyboard opens " + menu)
                    || contains(result.err, "e2e: no keyboard path to " + menu + ": the pointer opens it"))
            << menu << " is opened by a person";
    }
    // The writer's own line about the refused file is no fault.
    const auto faults = qmlFaults(result.err, "Pictures/gone/nodes.jpg");
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_FALSE(contains(result.err, "Cannot assign")) << result.err;
    EXPECT_EQ(dialogs.typed(), 6) << "the open, both save, refusal, preset and start-up image dialogs are answered";
    EXPECT_TRUE(contains(result.err, "e2e: save refused: Cannot save the image you selected: The folder does not "
                                     "exist. | This is usually due to corrupted image or the image format is not "
                                     "supported by this program"))
        << result.err;
    // Every dialog and box opens centred on the main window.
    const QRect mainWindow = loggedRect(result.err, "box Save Preset window");
    ASSERT_TRUE(mainWindow.isValid()) << result.err;
    ASSERT_EQ(mainWindow, loggedRect(result.err, "box Preference window"));
    const std::vector<QRect> placed = dialogs.placements();
    ASSERT_EQ(placed.size(), 6u);
    const std::pair<const char*, QRect> boxes[] = {{"Open an Image", placed[0]}, {"Save Image", placed[1]},
                                                   {"Warning", placed[2]},       {"Save Image", placed[3]},
                                                   {"Save Preset", placed[4]},   {"Preference...", untitled},
                                                   {"Open an Image", placed[5]}};
    for (const auto& box : boxes) {
        EXPECT_LE(offCentre(box.second, mainWindow), 4)
            << box.first << " at " << box.second.x() << "," << box.second.y() << " " << box.second.width() << "x"
            << box.second.height();
    }

    const QRect view = loggedRect(result.err);
    ASSERT_FALSE(view.isEmpty()) << result.err;
    std::map<std::string, cv::Mat> at;
    for (const char* step : {"editing", "star", "scaled", "undone", "redone", "star off", "star on", "deleted",
                             "deletion undone", "cleared", "preset back", "preset undone"}) {
        at[step] = shown(step, view);
        ASSERT_FALSE(at[step].empty()) << step;
    }
    const auto same = [&](const char* a, const char* b) { return changedShare(at[a], at[b]) < 0.0005; };
    EXPECT_GT(changedShare(at["star"], at["editing"]), 0.001) << "the star shows";
    EXPECT_GT(changedShare(at["scaled"], at["star"]), 0.002) << "the drag changes the preview";
    EXPECT_TRUE(same("undone", "star")) << "undo brings back the earlier preview";
    EXPECT_TRUE(same("redone", "scaled")) << "redo the changed one";
    EXPECT_TRUE(same("star off", "editing")) << "unchecked, the star is gone";
    EXPECT_TRUE(same("star on", "scaled")) << "checked, it is back";
    EXPECT_TRUE(same("deleted", "editing")) << "deleted with its row";
    EXPECT_TRUE(same("deletion undone", "scaled"));
    EXPECT_TRUE(same("cleared", "editing"));
    EXPECT_TRUE(same("preset back", "scaled")) << "the preset's tree and preview";
    EXPECT_TRUE(same("preset undone", "editing"));

    const QRect cellRect = loggedRect(result.err, "cell");
    ASSERT_FALSE(cellRect.isEmpty()) << result.err;
    const cv::Mat cell = shown("gallery", cellRect);
    ASSERT_FALSE(cell.empty()) << cellRect.x() << " " << cellRect.y() << " " << cellRect.width() << " "
                               << cellRect.height();
    EXPECT_GT(greyDeviation(cell), 10.0) << "the new cell shows its rendered thumbnail";

    const cv::Mat saved = readColour(pictures() + "/nodes.jpg");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.size(), original.size()) << "the photo's size";
    EXPECT_GT(changedShare(saved, original), 0.002) << "with the flare";

    FileDialogTyper none({}, pictures() + "/filedialog-second-");
    const ProcessResult second = run("NodeEditorStartDriver.qml");
    none.stop();
    keepArtefacts(pictures(), "nodeeditor");
    ASSERT_FALSE(second.timedOut) << second.err;
    EXPECT_EQ(second.exitCode, 0) << second.err;
    expectSteps(second.err, {"node editor", "opened without a dialog astronaut.png", "exit"});
    EXPECT_EQ(second.err.find("Ambiguous shortcut overload"), std::string::npos) << "Ctrl+Q has one owner";
}

// A start on a stored photo at the default window size and a larger one:
// the preview's title, "Pack/Categary/Preset name*", ends inside the preview,
// left of the right pane, elided at its start where the tool bar is short,
// so its unsaved-change mark shows.
class NodeEditorWindowSize : public NodeEditorPath, public ::testing::WithParamInterface<QSize>
{
protected:
    NodeEditorWindowSize() { windowSize = GetParam(); }
};

TEST_P(NodeEditorWindowSize, PreviewTitleEndsWithItsMarkInsideThePreview)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"), pictures() + "/astronaut.png"));
    QFile settings(env.root() + "/config/Zanther/Filter Mosarco.conf");
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write(("[Preference]\ninitialExampleImage=" + QUrl::fromLocalFile(pictures() + "/astronaut.png").toString()
                    + "\n").toUtf8());
    settings.close();

    FileDialogTyper none({}, pictures() + "/filedialog-");
    const ProcessResult result = run("NodeEditorStartDriver.qml");
    none.stop();
    keepArtefacts(pictures(), QStringLiteral("nodeeditor-title-%1").arg(windowSize.width()));
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"node editor", "opened without a dialog astronaut.png", "exit"});
    const QRegularExpressionMatch title = QRegularExpression("e2e: title (.*) ends (-?\\d+) of (\\d+) (whole|elided)")
                                              .match(QString::fromStdString(result.err));
    ASSERT_TRUE(title.hasMatch()) << result.err;
    EXPECT_EQ(title.captured(1).toStdString(), "Pack/Categary/Preset name*");
    EXPECT_LE(title.captured(2).toInt(), title.captured(3).toInt()) << "the title runs under the right pane";
    EXPECT_EQ(title.captured(4).toStdString(), windowSize.width() > 1024 ? "whole" : "elided");
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLarge, NodeEditorWindowSize, ::testing::Values(QSize(1024, 572), QSize(1600, 1000)),
                         [](const ::testing::TestParamInfo<QSize>& size) {
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

// "Dlg Texture", Import of a grey PNG whose complete image data holds 60000 x
// 60000 pixels, then of a JPEG, then of a PNG whose picture reader aborts:
// none is imported, each box names the file and why, the process's peak
// resident size hardly grows, nothing is written into the resource folder
// and the program goes on.
TEST_F(NodeEditorPersonPath, TextureImportRefusesAPictureBeyondThePixelBudgetAndSaysWhy)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"), pictures() + "/astronaut.png"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg"), pictures() + "/rocket.jpg"));
    ASSERT_TRUE(zvtest::writeGreyPngBomb(pictures() + "/bomb.png", 60000, 60000));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/coffee.png"), pictures() + "/crash.png"));

    // The import dialog has no title.
    FileDialogTyper dialogs({{"Open an Image", "~/Pictures/astronaut.png"}, {"", "~/Pictures/bomb.png"},
                             {"", "~/Pictures/rocket.jpg"}, {"", "~/Pictures/crash.png"}},
                            pictures() + "/filedialog-");
    const ProcessResult result = run("TextureImportDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "textureimport");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err,
                {"node editor", "opened 512 512", "texture manager", "import box 1", "import box 2", "import box 3", "exit"});
    EXPECT_EQ(dialogs.typed(), 4) << "the open dialog and the three import dialogs are answered";
    for (const char* box :
         {"e2e: box 1 Successfully imported 0 textures. | With 1 error. | Cannot import \"bomb.png\": the image is too "
          "large (60000 \u00d7 60000 pixels).",
          "e2e: box 2 Successfully imported 0 textures. | With 1 error. | Cannot import \"rocket.jpg\": its file type is "
          "JPG, and textures are made from PNG files.",
          "e2e: box 3 Successfully imported 0 textures. | With 1 error. | Cannot import \"crash.png\": its reader "
          "stopped while reading \"crash.png\"."})
        EXPECT_TRUE(contains(result.err, box)) << box << "\n" << result.err;

    const QString log = QString::fromStdString(result.err);
    const QRegularExpressionMatch peak = QRegularExpression("e2e: peak growth kB (-?\\d+)").match(log);
    ASSERT_TRUE(peak.hasMatch()) << result.err;
    EXPECT_LT(peak.captured(1).toInt(), 256 * 1024) << "the pixels are never decoded";
    const QRegularExpressionMatch files = QRegularExpression("e2e: resource files (\\d+) then (\\d+)").match(log);
    ASSERT_TRUE(files.hasMatch()) << result.err;
    EXPECT_EQ(files.captured(2), files.captured(1));
    const QString zmrc = env.root() + "/data/Zanther/Filter Mosarco/zmrc";
    EXPECT_EQ(QDir(zmrc).entryList(QDir::Files).size(), files.captured(1).toInt()) << "nothing written there";

    for (const char* grab : {"import box 1", "import box 2", "import box 3"}) {
        const cv::Mat box = readColour(pictures() + "/" + grab + ".png");
        ASSERT_FALSE(box.empty()) << grab;
        EXPECT_GT(box.rows, 150) << grab << ": the box grows to hold its reason";
    }
}

// "Dlg Texture", Import of an 8000 x 8000 PNG: the progress box draws frame
// after frame while the picture is read and its texture files are written,
// then names the texture imported.
TEST_F(NodeEditorPersonPath, TextureImportOfALargePictureLeavesTheWindowDrawing)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"), pictures() + "/astronaut.png"));
    cv::Mat large;
    cv::resize(readColour(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png")), large, cv::Size(8000, 8000), 0, 0,
               cv::INTER_LINEAR);
    ASSERT_TRUE(cv::imwrite((pictures() + "/large.png").toStdString(), large));

    FileDialogTyper dialogs({{"Open an Image", "~/Pictures/astronaut.png"}, {"", "~/Pictures/large.png"}},
                            pictures() + "/filedialog-");
    const ProcessResult result = run("TextureImportDrawsDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "textureimport-draws");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), 2);
    expectSteps(result.err, {"node editor", "opened 512 512", "texture manager",
                             "box Successfully imported 1 textures.", "imported", "new textures 1", "exit"});
    const QRegularExpression frames("e2e: frames while importing (\\d+), longest gap (\\d+) ms");
    const QRegularExpressionMatch drawn = frames.match(QString::fromStdString(result.err));
    ASSERT_TRUE(drawn.hasMatch()) << result.err;
    EXPECT_GE(drawn.captured(1).toInt(), 20) << "the box's strip moves while the picture is read";
    EXPECT_LT(drawn.captured(2).toInt(), 2000) << "no frame waits for the picture reader";
    std::cout << drawn.captured(0).toStdString() << "\n";
}

// "Dlg Texture", Import of a picture whose reader holds it, cancelled while it
// reads: the box closes, the reader serving the import is ended with it (none
// runs a moment later, where a held one would for seconds yet) and nothing
// is written into the resource folder.
TEST_F(NodeEditorPersonPath, TextureImportCancelEndsItsPictureReader)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"), pictures() + "/astronaut.png"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/coffee.png"), pictures() + "/held.png"));

    FileDialogTyper dialogs({{"Open an Image", "~/Pictures/astronaut.png"}, {"", "~/Pictures/held.png"}},
                            pictures() + "/filedialog-");
    const ProcessResult result = run("TextureImportCancelDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "textureimport-cancel");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), 2);
    expectSteps(result.err, {"node editor", "opened 512 512", "texture manager", "import reading", "cancelled",
                             "picture readers 0", "exit"});
    const QRegularExpressionMatch files =
        QRegularExpression("e2e: resource files (\\d+) then (\\d+)").match(QString::fromStdString(result.err));
    ASSERT_TRUE(files.hasMatch()) << result.err;
    EXPECT_EQ(files.captured(2), files.captured(1));
}
