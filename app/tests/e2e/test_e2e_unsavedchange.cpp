// A slider changed by the wheel or by keys, as by a drag; leaving the
// program or opening another photo must ask about the change, in both
// editions at the window's default size: the painterly screen of "Zanther
// Velarte 2" and a frame module of "Filter Mosarco" from its chooser.
// UnsavedChangeDriver.qml plays the person inside the program and makes the
// tries of each row's plan; this side answers the questions, the save and
// the open dialogs with real keys, clicks the close button of the window's
// frame, and checks the questions asked and the picture saved.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"
#include "XDoTool.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPoint>
#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

// What must have been saved: no picture, a picture, one that shows the change.
enum class Saved { Nothing, Picture, ThePhoto, Darker };

struct UnsavedCase
{
    const char* name;
    const char* application;
    const char* program;
    const char* card;
    const char* panel;
    const char* slider;
    const char* change; // "wheel" or "key"
    int amount;
    const char* plan;
    int questions;
    Saved saved;
};

std::ostream& operator<<(std::ostream& out, const UnsavedCase& row)
{
    return out << row.name;
}

QStringList tries(const char* plan)
{
    return QString::fromUtf8(plan).split(' ');
}

// The answers a person types, in the order the plan's tries ask for them.
std::vector<FileDialogTyper::Entry> answers(const char* plan)
{
    std::vector<FileDialogTyper::Entry> typed;
    for (const QString& t : tries(plan)) {
        const bool opening = t.startsWith("open:");
        const QString answer = t.section(':', 1);
        if (answer == "cancel")
            typed.push_back({"Warning", "", {"Escape"}});
        if (answer == "no")
            typed.push_back({"Warning", "", {"alt+n"}});
        if (answer == "yes") {
            typed.push_back({"Warning", "", {"alt+y"}});
            typed.push_back({"Save File", "", {"Return"}});
            typed.push_back({"JPEG Options", "", {"Return"}});
        }
        if (opening && answer != "cancel")
            typed.push_back({"Open an Image", "", {"Escape"}});
        if (t == "saveas") {
            typed.push_back({"Save File", "", {"Return"}});
            typed.push_back({"JPEG Options", "", {"Return"}});
        }
    }
    return typed;
}

int count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

QString savedFile(const QString& root)
{
    QDirIterator it(root, {"*-Edit.jpg"}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

class UnsavedChange : public ::testing::TestWithParam<UnsavedCase>
{
};

TEST_P(UnsavedChange, EveryWayOutAsksOnce)
{
    const UnsavedCase& row = GetParam();
    ProgramEnvironment env{QString::fromUtf8(row.application)};
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures + "/chelsea.png"));
    {
        QSettings settings(env.root() + "/config/Zanther/" + row.application + ".conf", QSettings::IniFormat);
        settings.beginGroup("e2eUnsaved");
        settings.setValue("card", row.card);
        settings.setValue("panel", row.panel);
        settings.setValue("slider", row.slider);
        settings.setValue("change", row.change);
        settings.setValue("amount", row.amount);
        settings.setValue("plan", row.plan);
    }
    const std::vector<FileDialogTyper::Entry> typed = answers(row.plan);
    FileDialogTyper dialogs(typed, pictures + "/dialog-");
    ProcessResult result;
    {
        ZvProcess process(row.program, {row.program});
        env.apply(process, "UnsavedChangeDriver.qml");
        // The window's close ("close-main x y", a point of the main window):
        // a click on its frame's close button.
        PointerPlayer pointer([](const std::string& command) {
            std::istringstream words(command);
            std::string verb;
            QPoint inside;
            if (words >> verb >> inside.rx() >> inside.ry() && verb == "close-main" && !clickCloseButton(inside))
                ADD_FAILURE() << "no frame's close button for the window at " << inside.x() << " " << inside.y();
        });
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    dialogs.stop();
    keepArtefacts(pictures, QStringLiteral("unsaved-") + row.name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "window 1024 572", "changed"});
    EXPECT_EQ(dialogs.typed(), int(typed.size())) << "every question and dialog is answered\n" << result.err;
    EXPECT_EQ(count(result.err, "e2e: asked "), row.questions) << result.err;
    for (const QString& t : tries(row.plan)) {
        const bool opening = t.startsWith("open:");
        if (t.endsWith(":none") || !t.contains(':'))
            continue;
        const std::string question = opening ? "e2e: asked Image changed. Do you want to save the change?\n"
                                             : "e2e: asked Image changed. Do you want to save the change before exit?\n";
        EXPECT_TRUE(contains(result.err, question)) << t.toStdString() << "\n" << result.err;
    }
    EXPECT_EQ(count(result.err, "e2e: kept"), count(row.plan, ":cancel"));

    const QString file = savedFile(env.root());
    if (row.saved == Saved::Nothing) {
        EXPECT_TRUE(file.isEmpty()) << file.toStdString();
        return;
    }
    ASSERT_FALSE(file.isEmpty()) << "no picture saved\n" << result.err;
    EXPECT_TRUE(contains(result.err, "e2e: saved")) << result.err;
    const cv::Mat saved = readColour(file);
    const cv::Mat photo = readColour(pictures + "/chelsea.png");
    ASSERT_FALSE(saved.empty());
    ASSERT_EQ(saved.size(), photo.size());
    if (row.saved == Saved::ThePhoto) {
        // Opacity 0: the painting is gone, the photo shows as it is.
        EXPECT_LT(meanDifference(saved, photo), 3.0);
    } else if (row.saved == Saved::Darker) {
        EXPECT_LT(cv::mean(saved)[1], cv::mean(photo)[1] - 5.0);
    }
}

// The painterly screen's Opacity at the bottom of its panel: five turns take
// it to 0. The adjust module's Brightness: turns and keys make the photo darker.
INSTANTIATE_TEST_SUITE_P(
    BothEditions, UnsavedChange,
    ::testing::Values(
        UnsavedCase{"PainterlyWheelNoToTheClose", "Zanther Velarte 2", ZV_PROGRAM, "", "", "opacity", "wheel", 3,
                    "close:no", 1, Saved::Nothing},
        UnsavedCase{"PainterlyWheelCancelsThenSavesOnExit", "Zanther Velarte 2", ZV_PROGRAM, "", "", "opacity",
                    "wheel", 5, "ctrlq:cancel menu:cancel open:cancel ctrlq:yes", 4, Saved::ThePhoto},
        UnsavedCase{"PainterlyKeysSavedBeforeOpenCountAsSaved", "Zanther Velarte 2", ZV_PROGRAM, "", "", "opacity",
                    "key", 5, "open:yes ctrlq:none", 1, Saved::Picture},
        UnsavedCase{"PainterlyKeysNoToFileExit", "Zanther Velarte 2", ZV_PROGRAM, "", "", "opacity", "key", 3,
                    "menu:no", 1, Saved::Nothing},
        UnsavedCase{"AdjustWheelCancelsThenSavesOnExit", "Filter Mosarco", ZV_NODE_EDITOR_PROGRAM, "Image/Raw Adjust",
                    "essentialPanel", "brightness", "wheel", 3,
                    "ctrlq:cancel menu:cancel open:cancel ctrlq:yes", 4, Saved::Darker},
        UnsavedCase{"AdjustKeysNoToOpenThenNoToExit", "Filter Mosarco", ZV_NODE_EDITOR_PROGRAM, "Image/Raw Adjust",
                    "essentialPanel", "brightness", "key", 20, "open:no ctrlq:no", 2, Saved::Nothing},
        UnsavedCase{"AdjustWheelCancelsTheCloseThenSavesOnIt", "Filter Mosarco", ZV_NODE_EDITOR_PROGRAM,
                    "Image/Raw Adjust", "essentialPanel", "brightness", "wheel", 3, "close:cancel close:yes", 2,
                    Saved::Darker},
        // A slider dragged, undone, the photo saved, dragged again: the new
        // step takes the undone one's place, and the change is still asked for.
        UnsavedCase{"AdjustDragUndoSaveDragAsksOnOpen", "Filter Mosarco", ZV_NODE_EDITOR_PROGRAM, "Image/Raw Adjust",
                    "essentialPanel", "brightness", "drag", 0, "undo saveas drag open:cancel ctrlq:no", 2,
                    Saved::Picture},
        UnsavedCase{"PainterlyDragUndoSaveDragAsksOnCtrlQ", "Zanther Velarte 2", ZV_PROGRAM, "", "", "opacity", "drag",
                    0, "undo saveas drag ctrlq:no", 1, Saved::Picture}),
    [](const ::testing::TestParamInfo<UnsavedCase>& info) { return std::string(info.param.name); });

} // namespace
