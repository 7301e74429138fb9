// A person's path through the light-flare editor of "Filter Mosarco" on the
// rocket photo: elements tried and kept on a new effect, reordered, edited
// and trashed, the light source moved, the effect saved as a preset with its
// picture, deleted and brought back from its cell, Ctrl+S as a PNG, Apply
// and the top-level Save Image as a JPEG; a second start in the same home
// lists the preset. Then where a flare lands on photos the editor's view
// shows scaled (LightFlareGeometryDriver.qml): in the view, brought back as a
// preset, in the preset's picture and in the file saved after Apply.
// LightFlareDriver.qml plays the person; this side types into the file
// dialogs, plays the pointer and keys, and checks the grabs, the files and
// the logs.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <set>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

using namespace e2e;
using zvtest::ProcessResult;

// The text after "e2e: <tag> " in the log.
std::string logged(const std::string& log, const std::string& tag)
{
    const QRegularExpression line("e2e: " + QRegularExpression::escape(QString::fromStdString(tag)) + " ([^\\n]*)");
    const QRegularExpressionMatch match = line.match(QString::fromStdString(log));
    return match.hasMatch() ? match.captured(1).toStdString() : std::string();
}

// Where a grab differs from the photo: the centroid of the pixels that
// changed by more than 40 (0..1 of the grab's width and height), (-1, -1)
// when none did.
cv::Point2d changeCentre(const cv::Mat& photo, const cv::Mat& shown)
{
    cv::Mat resized, diff, gray, mask;
    cv::resize(photo, resized, shown.size(), 0, 0, cv::INTER_AREA);
    cv::absdiff(resized, shown, diff);
    cv::cvtColor(diff, gray, cv::COLOR_BGR2GRAY);
    cv::threshold(gray, mask, 40, 255, cv::THRESH_BINARY);
    const cv::Moments m = cv::moments(mask, true);
    if (m.m00 < 1)
        return {-1, -1};
    return {m.m10 / m.m00 / shown.cols, m.m01 / m.m00 / shown.rows};
}

double meanLuma(const cv::Mat& image)
{
    cv::Mat gray;
    cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    return cv::mean(gray)[0];
}

bool isJpeg(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == QByteArray("\xFF\xD8", 2);
}

// The light a flare adds to a picture: where the pixels that brightened by
// more than 40 lie, their centre and area as fractions of the picture.
struct FlareSpot
{
    cv::Point2d centre{-1, -1};
    double area = 0;
};

// The spot of shown over photo, both first brought to the size `at`.
FlareSpot flareSpot(const cv::Mat& photo, const cv::Mat& shown, const cv::Size& at)
{
    const auto grey = [&](const cv::Mat& image) {
        cv::Mat eight, resized, out;
        image.convertTo(eight, CV_8U, image.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
        cv::resize(eight, resized, at, 0, 0, cv::INTER_AREA);
        cv::cvtColor(resized, out, cv::COLOR_BGR2GRAY);
        out.convertTo(out, CV_32F);
        return out;
    };
    cv::Mat mask;
    cv::threshold(grey(shown) - grey(photo), mask, 40, 255, cv::THRESH_BINARY);
    const cv::Moments m = cv::moments(mask, true);
    if (m.m00 < 1)
        return {};
    return {{m.m10 / m.m00 / at.width, m.m01 / m.m00 / at.height}, m.m00 / at.area()};
}

std::ostream& operator<<(std::ostream& out, const FlareSpot& spot)
{
    return out << "centre (" << spot.centre.x << ", " << spot.centre.y << ") area " << spot.area;
}

// The same place within 0.03 of the picture's sides, the same area within a
// quarter of it.
void expectSameSpot(const FlareSpot& a, const FlareSpot& b, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_GT(a.area, 0.0) << "no flare in the first";
    ASSERT_GT(b.area, 0.0) << "no flare in the second";
    EXPECT_NEAR(a.centre.x, b.centre.x, 0.03) << a << " against " << b;
    EXPECT_NEAR(a.centre.y, b.centre.y, 0.03) << a << " against " << b;
    EXPECT_NEAR(a.area / b.area, 1.0, 0.25) << a << " against " << b;
}

using LightFlarePath = NodeEditorPath;

// A photo size and an element of the "Zorud Odori" category with its Scale
// (0: as it comes), in a window of that size.
struct FlareCase
{
    const char* name;
    cv::Size photo;
    const char* element;
    double scale;
    QSize window;
};

void PrintTo(const FlareCase& flareCase, std::ostream* out)
{
    *out << flareCase.name;
}

class FlareGeometry : public NodeEditorPath, public ::testing::WithParamInterface<FlareCase>
{
protected:
    FlareGeometry() { windowSize = GetParam().window; }
};

// The thumbnail resources of the six factory light-flare presets the store seeds.
const std::set<std::string> kFactoryThumbnails = {
    "23d9f599-1daf-450e-b6aa-ef7a87d68a3f", "4748c8a7-8f56-4f73-9161-7dd6397de7fe",
    "bfcbbeca-a8a8-4cf5-be23-c2e18fbbe021", "14e91ec1-fac7-4ddd-92c8-00c1011292bf",
    "bbb0504c-50d7-4b10-b9ce-03ddbfb98dae", "793c5b7d-9608-4ede-acfe-b15864695ce2"};

struct FactoryCell
{
    std::string guid;
    int pictureWidth = 0, pictureHeight = 0;
    QRect place;
};

// The "factory cell <name> <guid> <w> <h> <x> <y> <width> <height>" lines.
std::vector<FactoryCell> factoryCells(const std::string& log)
{
    std::vector<FactoryCell> cells;
    const QRegularExpression line("e2e: factory cell .+ ([0-9a-f-]{36}) (\\d+) (\\d+) (-?\\d+) (-?\\d+) (\\d+) (\\d+)\\n");
    for (auto it = line.globalMatch(QString::fromStdString(log)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        cells.push_back({m.captured(1).toStdString(), m.captured(2).toInt(), m.captured(3).toInt(),
                         QRect(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                               m.captured(7).toInt())});
    }
    return cells;
}

} // namespace

TEST_F(LightFlarePath, ElementsPresetSaveApplyAndASecondStart)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg"), pictures() + "/rocket.jpg"));
    const cv::Mat original = readColour(pictures() + "/rocket.jpg");
    ASSERT_FALSE(original.empty());

    FileDialogTyper dialogs({{"Open an Image", "rocket.jpg"}, {"Save Image", "flare.png"}, {"Save Image", "flare.jpg"}},
                            pictures() + "/filedialog-");
    const ProcessResult result = run("LightFlareDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "lightflare");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "welcome closed", "opened", "light-flare screen", "photo",
                             "factory cells", "new effect", "hovered", "left rows 0 children 0", "kept", "second kept",
                             "reordered", "slider", "trashed", "moved", "save effect", "saved Starry Rocket",
                             "cell picture 500 500", "deleted rows 0 children 0", "cell hovered", "cell left",
                             "applied preset Starry Rocket", "options tSavePngDialog", "saved flare.png",
                             "image text applied", "options tSaveJPegDialog", "exported flare.jpg", "exit"});
    EXPECT_EQ(dialogs.typed(), 3) << "the open dialog and both save dialogs are answered";
    EXPECT_TRUE(contains(logged(result.err, "new effect"), "Custom V2GroupRelativeToOnePxl elements view true"));
    EXPECT_TRUE(contains(logged(result.err, "kept"), "selected 0 panel true")) << "one row, selected, its panel";
    const std::string reordered = logged(result.err, "reordered");
    EXPECT_TRUE(contains(reordered, "children V2GlowRing,V2GlowDiscFading")) << reordered;
    EXPECT_TRUE(contains(logged(result.err, "trashed"), "children V2GlowDiscFading"));
    EXPECT_TRUE(contains(logged(result.err, "saved Starry Rocket"), "rows Starry Rocket name Starry Rocket"));
    // The category and attachment boxes show their texts whole, left of the arrow.
    for (const auto& [box, text] : {std::pair<std::string, std::string>{"category box", "A2 Zorud Odori"},
                                    {"attachment box", "Attach to Ray"}}) {
        SCOPED_TRACE(box);
        EXPECT_EQ(logged(result.err, box + " text"), text + " truncated false");
        const QRect label = loggedRect(result.err, QString::fromStdString(box + " label"));
        const QRect arrow = loggedRect(result.err, QString::fromStdString(box + " arrow"));
        ASSERT_FALSE(label.isEmpty() || arrow.isEmpty()) << result.err;
        EXPECT_LT(label.left() + label.width(), arrow.left());
    }

    const QRect view = loggedRect(result.err);
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const auto grab = [&](const char* name) {
        cv::Mat shownPart = shown(name, view);
        EXPECT_FALSE(shownPart.empty()) << name;
        return shownPart;
    };
    const cv::Mat photo = grab("photo");
    const cv::Mat hovered = grab("hovered");
    const cv::Mat left = grab("left");
    const cv::Mat beforeSlider = grab("before slider");
    const cv::Mat slider = grab("slider");
    const cv::Mat trashed = grab("trashed");
    const cv::Mat moved = grab("moved");
    const cv::Mat deleted = grab("deleted");
    const cv::Mat cellHovered = grab("cell hovered");
    const cv::Mat cellLeft = grab("cell left");
    ASSERT_FALSE(photo.empty() || hovered.empty() || moved.empty() || cellHovered.empty());

    // The photo carries a colour profile: the editor shows it converted, so the
    // grabs are compared with the editor's own first grab.
    EXPECT_GT(meanLuma(photo), 5.0) << "the editor shows the photo";
    double sourceX = -1, sourceY = -1;
    ASSERT_EQ(std::sscanf(logged(result.err, "light source").c_str(), "%lf %lf", &sourceX, &sourceY), 2);
    const cv::Point2d trial = changeCentre(photo, hovered);
    EXPECT_NEAR(trial.x, sourceX, 0.15) << "a hovered element shows around the light source";
    EXPECT_NEAR(trial.y, sourceY, 0.15);
    EXPECT_GT(meanDifference(hovered, photo), 1.0);
    EXPECT_LT(meanDifference(left, photo), 0.5) << "leaving restores the photo";
    EXPECT_GT(meanDifference(slider, beforeSlider), 0.5) << "the slider changes the preview";
    EXPECT_GT(meanDifference(trashed, slider), 0.3) << "the trash changes the preview";
    const cv::Point2d before = changeCentre(photo, trashed);
    const cv::Point2d followed = changeCentre(photo, moved);
    EXPECT_NEAR(before.x, sourceX, 0.15);
    EXPECT_NEAR(before.y, sourceY, 0.15);
    EXPECT_NEAR(followed.x, 0.25, 0.15) << "the flare follows the light source where it was dragged";
    EXPECT_NEAR(followed.y, 0.3, 0.15);

    // The factory presets' cells show the pictures the build drew for them.
    const QRegularExpression missing("Cannot open[^\\n]*_thumb\\.jpg");
    EXPECT_FALSE(missing.match(QString::fromStdString(result.err)).hasMatch()) << "a cell without its picture";
    const std::vector<FactoryCell> cells = factoryCells(result.err);
    std::set<std::string> pictured;
    for (const FactoryCell& cell : cells) {
        SCOPED_TRACE(cell.guid);
        pictured.insert(cell.guid);
        EXPECT_GE(cell.pictureWidth, 175) << "at least the cell's size";
        EXPECT_GE(cell.pictureHeight, 120);
        const cv::Mat shownCell = shown("factory cells", cell.place);
        ASSERT_FALSE(shownCell.empty());
        EXPECT_GT(greyDeviation(shownCell), 12.0) << "a picture, not the bare cell";
    }
    EXPECT_EQ(pictured, kFactoryThumbnails);

    const QString thumbnail = QString::fromStdString(logged(result.err, "thumbnail"));
    ASSERT_FALSE(thumbnail.isEmpty());
    EXPECT_TRUE(isJpeg(thumbnail)) << thumbnail.toStdString();
    const cv::Mat picture = readColour(thumbnail);
    EXPECT_EQ(picture.size(), cv::Size(500, 500));

    EXPECT_LT(meanDifference(deleted, photo), 0.5) << "the deleted effect leaves the photo";
    EXPECT_LT(meanDifference(blurred(cellHovered), blurred(moved)), 2.0) << "the preset brings the flare back";
    EXPECT_LT(meanDifference(cellLeft, photo), 0.5) << "leaving the cell removes it";

    const cv::Mat png = readColour(pictures() + "/flare.png");
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(png.size(), original.size()) << "the photo's size";
    EXPECT_GT(meanDifference(png, original), 1.0) << "with the flare";
    EXPECT_LT(meanDifference(blurred(cellHovered), blurred(png)), 4.0) << "the file holds what the preview showed";

    const QRect topView = loggedRect(result.err, "top view");
    ASSERT_FALSE(topView.isEmpty()) << result.err;
    const cv::Mat applied = shown("applied", topView);
    const cv::Mat jpeg = readColour(pictures() + "/flare.jpg");
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(jpeg.size(), original.size());
    // 8-bit JPEG through the apply history beside the 16-bit PNG.
    EXPECT_LT(meanDifference(blurred(jpeg), blurred(png)), 5.0) << "the top-level file holds the flared photo";
    EXPECT_LT(meanDifference(blurred(applied), blurred(jpeg)), 4.0) << "the top-level screen shows it";

    // The same home again: the preset and its picture are listed.
    FileDialogTyper again({{"Open an Image", "rocket.jpg"}}, pictures() + "/second-filedialog-");
    const ProcessResult second = run("LightFlareSecondStartDriver.qml");
    again.stop();
    keepArtefacts(pictures(), "lightflare");
    ASSERT_FALSE(second.timedOut) << second.err;
    EXPECT_EQ(second.exitCode, 0) << second.err;
    expectSteps(second.err, {"light-flare screen", "listed Starry Rocket picture 500 500",
                             "applied preset Starry Rocket", "exit",
                             "asked Image changed. Do you want to save the change before exit?", "no"});
    EXPECT_EQ(second.err.find("Ambiguous shortcut overload"), std::string::npos) << "Ctrl+Q has one owner";
}

// The flare where the editor shows it, where the preset brings it back, where
// Apply and the saved file put it, and in the preset's picture: the same
// place and size relative to the picture, at sizes where the editor's view
// shows the photo scaled.
TEST_P(FlareGeometry, TheFlareLandsWhereTheEditorShowsIt)
{
    const FlareCase& flareCase = GetParam();
    const cv::Mat astronaut = readColour(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"));
    ASSERT_FALSE(astronaut.empty());
    cv::Mat photo;
    // Darker, so that the light the flare adds shows everywhere.
    cv::resize(astronaut * 0.5, photo, flareCase.photo, 0, 0, cv::INTER_AREA);
    ASSERT_TRUE(cv::imwrite((pictures() + "/photo.jpg").toStdString(), photo, {cv::IMWRITE_JPEG_QUALITY, 95}));
    const cv::Mat original = readColour(pictures() + "/photo.jpg");
    QFile caseFile(pictures() + "/flare-case.txt");
    ASSERT_TRUE(caseFile.open(QIODevice::WriteOnly));
    caseFile.write(QByteArray(flareCase.element) + " " + QByteArray::number(flareCase.scale));
    caseFile.close();

    FileDialogTyper dialogs({{"Open an Image", "photo.jpg"}, {"Save Image", "flare.png"}}, pictures() + "/filedialog-");
    const ProcessResult result = run("LightFlareGeometryDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("flaregeometry-") + flareCase.name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"opened", "light-flare screen", "kept", "editor", "saved Starry Rocket",
                             "applied preset Starry Rocket", "applied", "exported flare.png", "exit"});
    EXPECT_TRUE(contains(logged(result.err, "new effect"), "V2GroupRelativeToOnePxl category Zorud Odori"));
    EXPECT_TRUE(contains(logged(result.err, "kept"), std::string("children ") + flareCase.element));
    if (flareCase.scale > 0) {
        double scale = 0;
        ASSERT_EQ(std::sscanf(logged(result.err, "editor").c_str(), "scale %lf", &scale), 1);
        EXPECT_NEAR(scale, flareCase.scale, 0.005);
    }

    const QRect view = loggedRect(result.err);
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const cv::Mat shownPhoto = shown("photo", view);
    const cv::Mat editor = shown("editor", view);
    const cv::Mat presetApplied = shown("preset applied", view);
    ASSERT_FALSE(shownPhoto.empty() || editor.empty() || presetApplied.empty());
    const cv::Mat png = readColour(pictures() + "/flare.png");
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(png.size(), original.size());

    const cv::Size at = editor.size();
    const FlareSpot inEditor = flareSpot(shownPhoto, editor, at);
    const FlareSpot fromPreset = flareSpot(shownPhoto, presetApplied, at);
    const FlareSpot inFile = flareSpot(original, png, at);
    expectSameSpot(inEditor, inFile, "the editor's view and the saved file");
    expectSameSpot(fromPreset, inFile, "the preset brought back and the saved file");

    // The preset's picture holds the photo's middle, cropped square: the
    // flare lies where Apply puts it, relative to that picture.
    const QString thumbnail = QString::fromStdString(logged(result.err, "thumbnail"));
    const cv::Mat picture = readColour(thumbnail);
    ASSERT_FALSE(picture.empty()) << thumbnail.toStdString();
    const int side = std::min(original.cols, original.rows);
    const cv::Mat square = original(cv::Rect((original.cols - side) / 2, (original.rows - side) / 2, side, side));
    const FlareSpot inPicture = flareSpot(square, picture, picture.size());
    std::cout << flareCase.name << ": editor " << inEditor << "; preset " << fromPreset << "; file " << inFile
              << "; preset's picture " << inPicture << "\n";
    ASSERT_GT(inPicture.area, 0.0) << "no flare in the preset's picture";
    EXPECT_NEAR(inPicture.centre.x, inFile.centre.x, 0.05) << inPicture << " against the file's " << inFile;
    EXPECT_NEAR(inPicture.centre.y, inFile.centre.y, 0.05) << inPicture << " against the file's " << inFile;
}

INSTANTIATE_TEST_SUITE_P(
    PhotoSizes, FlareGeometry,
    // The program's first window size, where the editor's view is smaller
    // than both photos; a larger one, where the library shows the glow disc's
    // cell without scrolling.
    ::testing::Values(FlareCase{"small", {600, 400}, "GStarBurstSunRaysLong", 0, {1024, 572}},
                      FlareCase{"large", {3000, 2000}, "GStarBurstSunRaysLong", 0, {1024, 572}},
                      FlareCase{"largeDisc", {3000, 2000}, "GGlowDiscFading", 1.9, {1400, 1100}}),
    [](const ::testing::TestParamInfo<FlareCase>& info) { return std::string(info.param.name); });

namespace {

// What the light-flare editor leaves behind, played by
// FlareLeftBehindDriver.qml on a darker photo (the light a flare adds shows
// everywhere on it) in a home of its own; the path's name in
// "flare-path.txt".
class FlareLeftBehind : public NodeEditorPath
{
protected:
    void SetUp() override
    {
        NodeEditorPath::SetUp();
        const cv::Mat astronaut = readColour(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"));
        ASSERT_FALSE(astronaut.empty());
        cv::Mat photo;
        cv::resize(astronaut * 0.5, photo, cv::Size(600, 400), 0, 0, cv::INTER_AREA);
        ASSERT_TRUE(cv::imwrite((pictures() + "/photo.jpg").toStdString(), photo, {cv::IMWRITE_JPEG_QUALITY, 95}));
        original = readColour(pictures() + "/photo.jpg");
        ASSERT_FALSE(original.empty());
    }

    ProcessResult runPath(const char* path, std::vector<FileDialogTyper::Entry> dialogs)
    {
        QFile pathFile(pictures() + "/flare-path.txt");
        if (!pathFile.open(QIODevice::WriteOnly))
            return {};
        pathFile.write(path);
        pathFile.close();
        FileDialogTyper typer(std::move(dialogs), pictures() + "/" + path + "-filedialog-");
        const ProcessResult result = run("FlareLeftBehindDriver.qml");
        typer.stop();
        keepArtefacts(pictures(), QStringLiteral("flareleftbehind-") + path);
        return result;
    }

    cv::Mat original;
};

} // namespace

// The node editor opened from the chooser, its open dialog escaped, shows the
// photo open on the top-level screen with an empty tree and nothing to undo:
// on a fresh start, and after a flare made in the light-flare editor was
// cancelled there (its "Edit>" pane lists nothing and Undo brings nothing back).
TEST_F(FlareLeftBehind, TheNodeEditorShowsTheOpenPhotoAndNoCancelledFlare)
{
    for (const char* path : {"fresh", "cancelled"}) {
        SCOPED_TRACE(path);
        const ProcessResult result =
            runPath(path, {{"Open an Image", "photo.jpg"}, {"Open an Image", "", {"Escape"}}});
        ASSERT_FALSE(result.timedOut) << result.err;
        EXPECT_EQ(result.exitCode, 0) << result.err;
        expectSteps(result.err, {"node editor source", "node editor", "exit"});
        EXPECT_EQ(logged(result.err, "node editor source"), "600 400 children 0 undo false");
        EXPECT_EQ(result.err.find("e2e: asked"), std::string::npos) << "nothing changed in the node editor";

        const QRect view = loggedRect(result.err, "node view");
        ASSERT_FALSE(view.isEmpty()) << result.err;
        const cv::Mat shownPhoto = shown("node editor", view);
        ASSERT_FALSE(shownPhoto.empty());
        EXPECT_LT(meanDifference(blurred(shownPhoto), blurred(original)), 6.0) << "the open photo shows";
        EXPECT_LT(flareSpot(original, shownPhoto, shownPhoto.size()).area, 0.001) << "with no flare";
        if (std::string(path) == "cancelled") {
            expectSteps(result.err, {"kept", "cancelled", "editing", "after undo"});
            EXPECT_EQ(logged(result.err, "kept"), "Glow Disc");
            EXPECT_EQ(logged(result.err, "editing rows"), "0 undo enabled false");
            EXPECT_EQ(logged(result.err, "after undo rows"), "0 children 0");
            const cv::Mat afterUndo = shown("after undo", view);
            EXPECT_LT(meanDifference(afterUndo, shownPhoto), 0.5) << "Undo changes nothing";
        }
    }
}

// A preset only previewed under the pointer is no change: after a save,
// Ctrl+Q with the pointer resting on a cell clicked once quits unasked.
TEST_F(FlareLeftBehind, APresetPreviewedUnderThePointerIsNoChange)
{
    const ProcessResult result = runPath("hover", {{"Open an Image", "photo.jpg"}, {"Save Image", "saved.png"}});
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"light-flare screen", "saved", "resting", "exit"});
    EXPECT_EQ(logged(result.err, "saved unsaved"), "false");
    EXPECT_EQ(logged(result.err, "resting on the cell children"), "1 unsaved false");
    EXPECT_EQ(result.err.find("e2e: asked"), std::string::npos) << "no question on the way out";
    const cv::Mat saved = readColour(pictures() + "/saved.png");
    EXPECT_EQ(saved.size(), original.size()) << "the save was written";
}

// Preset cells hovered while the editor's save waits on a busy server, then
// Cancel (which waits for the save): of the renders asked meanwhile only the
// newest is left beside the save, and the editor opened again on another
// photo shows that photo with nothing of the old one's previews.
TEST_F(FlareLeftBehind, PreviewsAskedDuringASaveLeaveNothingForTheNextPhoto)
{
    cv::Mat second;
    cv::resize(readColour(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png")) * 0.5, second, cv::Size(900, 600), 0, 0,
               cv::INTER_AREA);
    cv::flip(second, second, 1);
    ASSERT_TRUE(cv::imwrite((pictures() + "/second.jpg").toStdString(), second, {cv::IMWRITE_JPEG_QUALITY, 95}));
    const ProcessResult result = runPath(
        "saving", {{"Open an Image", "photo.jpg"}, {"Save Image", "saved.png"}, {"Open an Image", "second.jpg"}});
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"renders queued during the save", "cancelled after the save", "second photo", "exit"});
    int queued = -1;
    ASSERT_EQ(std::sscanf(logged(result.err, "renders queued during the save").c_str(), "%d", &queued), 1);
    EXPECT_LE(queued, 2) << "the save and the newest preview";
    EXPECT_EQ(logged(result.err, "second photo"), "900 600 children 0");
    EXPECT_EQ(readColour(pictures() + "/saved.png").size(), original.size()) << "the save was written";

    const QRect view = loggedRect(result.err, "second view");
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const cv::Mat shownPhoto = shown("second photo", view);
    ASSERT_FALSE(shownPhoto.empty());
    const cv::Mat written = readColour(pictures() + "/second.jpg");
    EXPECT_LT(meanDifference(blurred(shownPhoto), blurred(written)), 6.0) << "the second photo shows";
    EXPECT_LT(flareSpot(written, shownPhoto, shownPhoto.size()).area, 0.001) << "with no flare";
}

// A save writes the flare chosen, never one only previewed: Ctrl+S with the
// pointer resting on a hovered preset cell writes what a save with the
// pointer away wrote, while the view shows the hovered preset.
TEST_F(FlareLeftBehind, ASaveUnderAHoveredCellWritesTheChosenFlare)
{
    const ProcessResult result = runPath(
        "hoversave", {{"Open an Image", "photo.jpg"}, {"Save Image", "chosen.png"}, {"Save Image", "hovered.png"}});
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"light-flare screen", "saved chosen.png", "hovered children 2", "saved hovered.png", "exit"});
    EXPECT_TRUE(contains(logged(result.err, "saved hovered.png"), "unsaved false")) << "a hover is no change";
    EXPECT_EQ(result.err.find("e2e: asked"), std::string::npos) << "no question on the way out";

    const QRect view = loggedRect(result.err);
    ASSERT_FALSE(view.isEmpty()) << result.err;
    const cv::Mat chosenShown = shown("chosen shown", view);
    const cv::Mat hoveredShown = shown("hovered shown", view);
    ASSERT_FALSE(chosenShown.empty() || hoveredShown.empty());
    EXPECT_GT(meanDifference(hoveredShown, chosenShown), 1.0) << "the view shows the hovered preset on top";

    const cv::Mat chosen = readColour(pictures() + "/chosen.png");
    const cv::Mat hovered = readColour(pictures() + "/hovered.png");
    ASSERT_EQ(chosen.size(), original.size());
    ASSERT_EQ(hovered.size(), original.size());
    EXPECT_GT(meanDifference(chosen, original), 1.0) << "the chosen flare is in the file";
    EXPECT_LT(meanDifference(hovered, chosen), 0.2) << "and nothing of the hovered one";
}
