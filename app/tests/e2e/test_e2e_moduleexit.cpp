// Leaving a changed effect module of the node-editor edition with Ctrl+Q and
// No to "save the change before exit?": the program ends, with status 0, in
// every module built on the module frame. With applied steps unsaved, the
// module's Cancel or Ctrl+Q and that No ask once more, about the steps: No
// ends the program, Yes saves them first. ModuleExitDriver.qml plays the
// person inside the program; the settings group "e2eModuleExit" tells it the
// card, the slider and the number typed, the rounds applied, the way out and
// the second answer. A recent file of the light-flare editor over applied
// steps asks about them as the open does: Cancel keeps them and Ctrl+Q still
// asks, No opens the file, Yes saves the steps first.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <QFile>
#include <QSettings>
#include <QVariantMap>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace e2e;

// The driver's path, in the settings group "e2eModuleExit" of the profile.
void writePath(const QString& root, const QVariantMap& path)
{
    // The QSettings destructor writes the file on return, so the path is on disk once this
    // function ends. Call it before run(), because the driver inside the program reads it from
    // there. The keys land under the group, for example "e2eModuleExit/card".
    QSettings settings(root + "/config/Zanther/Filter Mosarco.conf", QSettings::IniFormat);
    settings.beginGroup("e2eModuleExit");
    for (auto it = path.begin(); it != path.end(); ++it)
        settings.setValue(it.key(), it.value());
}

struct ExitCase
{
    // Also looked for in the log, and used for the artefact and test names, which each adapt it.
    const char* card;
    const char* panel;
    const char* slider;
    const char* typed;
};

// NodeEditorPath is already a test fixture, so WithParamInterface adds only GetParam();
// TestWithParam would bring in a second ::testing::Test base.
class ModuleExitPath : public NodeEditorPath, public ::testing::WithParamInterface<ExitCase>
{
};

TEST_P(ModuleExitPath, NoToTheExitQuestionQuits)
{
    const ExitCase row = GetParam();
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures() + "/chelsea.png"));
    // No "applied", "way" or "second" is written here; the two fixtures below add those keys.
    writePath(env.root(), {{"card", row.card}, {"panel", row.panel}, {"slider", row.slider}, {"typed", row.typed}});
    const zvtest::ProcessResult result = run("ModuleExitDriver.qml");
    // The slash in "Image/Raw Adjust" would read as a folder separator, so the name becomes
    // "moduleexit-Image-Raw Adjust". Keeping the artefacts before the first ASSERT means that a
    // failed run leaves them too.
    keepArtefacts(pictures(), QStringLiteral("moduleexit-") + QString(row.card).replace('/', '-'));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "changed",
                             "asked Image changed. Do you want to save the change before exit?", "no"});
    // Ties the run to this row: the driver must have reported the module it was told to open.
    EXPECT_NE(result.err.find(std::string("e2e: module ") + row.card), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(FrameModules, ModuleExitPath,
                         ::testing::Values(ExitCase{"Clarity", "", "blurSlider", "0.5"},
                                           ExitCase{"Color Tinctra", "", "color1Slider", "0.5"},
                                           ExitCase{"Image/Raw Adjust", "essentialPanel", "brightness", "0.3"}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so "Image/Raw Adjust" becomes "ImageRawAdjust".
                             std::string name;
                             for (const char* c = info.param.card; *c; ++c) {
                                 // isalnum is undefined for a negative char, hence the cast.
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             }
                             return name;
                         });

struct StepsCase
{
    const char* name;
    const char* way;
    // "yes" or "no": passed to the driver, expected back as a step in its log, and deciding
    // whether a saved file must exist.
    const char* second;
};

class AppliedStepsPath : public NodeEditorPath, public ::testing::WithParamInterface<StepsCase>
{
};

TEST_P(AppliedStepsPath, NoToTheModulesChangeAsksAboutTheAppliedSteps)
{
    const StepsCase row = GetParam();
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"), pictures() + "/chelsea.png"));
    writePath(env.root(), {{"card", "Image/Raw Adjust"}, {"panel", "essentialPanel"}, {"slider", "brightness"},
                           {"typed", "0.3"}, {"applied", 3}, {"way", row.way}, {"second", row.second}});
    const bool saves = std::string(row.second) == "yes";
    // The alt+n entry is the same in every row; the second answer reaches the driver through the
    // settings. A "yes" adds the save dialog and the JPEG options, so the list holds 3 entries,
    // otherwise 1.
    std::vector<FileDialogTyper::Entry> typed{{"Warning", "", {"alt+n"}}};
    if (saves) {
        typed.push_back({"Save Image", "steps.jpg"});
        typed.push_back({"JPEG Options", "", {"Return"}});
    }
    // Must exist before run(), which returns only when the program has ended or timed out, and is
    // stopped before its count is read.
    FileDialogTyper dialogs(typed, pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("ModuleExitDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("appliedsteps-") + row.name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"welcome closed", "applied 3", "changed",
                             "asked Image changed. Do you want to save the change before exit?", "no",
                             "asked again Image changed. Do you want to save the change before exit?", row.second});
    // Every listed dialog must have shown and been answered: 1 for "no", 3 for "yes".
    EXPECT_EQ(dialogs.typed(), int(typed.size())) << result.err;
    // readColour gives an empty picture when there is no file, which is the expected result for
    // "no".
    const cv::Mat saved = readColour(pictures() + "/steps.jpg");
    EXPECT_EQ(saved.empty(), !saves) << "the steps are written on Yes only";
    // Width comes first: 451 x 300 is the size of chelsea.png, so the steps were saved at the
    // photo's full size.
    if (saves)
        EXPECT_EQ(saved.size(), cv::Size(451, 300));
}

INSTANTIATE_TEST_SUITE_P(WaysOut, AppliedStepsPath,
                         ::testing::Values(StepsCase{"CancelNo", "cancel", "no"}, StepsCase{"CancelYes", "cancel", "yes"},
                                           StepsCase{"CtrlQNo", "ctrl+q", "no"}),
                         [](const ::testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

struct RecentCase
{
    const char* name;
    const char* answer;
    // Pressed in the first Warning box. They must agree with answer, which sets what the driver is
    // told and what the test expects.
    std::vector<std::string> keys;
};

class FlareRecentPath : public NodeEditorPath, public ::testing::WithParamInterface<RecentCase>
{
};

TEST_P(FlareRecentPath, ARecentFileOverAppliedStepsAsksFirst)
{
    const RecentCase row = GetParam();
    // The steps are applied over chelsea.png; coffee.png is the recent file opened over them.
    for (const char* photo : {"chelsea.png", "coffee.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/") + photo, pictures() + "/" + photo));
    writePath(env.root(), {{"card", "Image/Raw Adjust"}, {"panel", "essentialPanel"}, {"slider", "brightness"},
                           {"typed", "0.3"}, {"applied", 3}, {"way", "flare-recent"}, {"second", row.answer}});
    // For "no" both flags are false: the steps are dropped, coffee.png opens and nothing is
    // written.
    const bool kept = std::string(row.answer) == "cancel";
    const bool saves = std::string(row.answer) == "yes";
    // Entries follow the order in which the boxes appear. "cancel" gives Escape, then alt+n (2
    // entries); "no" gives alt+n alone (1); "yes" gives alt+y, the save dialog and the JPEG
    // options (3).
    std::vector<FileDialogTyper::Entry> typed{{"Warning", "", row.keys}};
    if (saves) {
        typed.push_back({"Save Image", "steps.jpg"});
        typed.push_back({"JPEG Options", "", {"Return"}});
    }
    // After Cancel the steps are still unsaved, so Ctrl+Q asks as well; this No lets the program
    // end.
    if (kept)
        typed.push_back({"Warning", "", {"alt+n"}});
    FileDialogTyper dialogs(typed, pictures() + "/filedialog-");
    const zvtest::ProcessResult result = run("ModuleExitDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("flarerecent-") + row.name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"welcome closed", "applied 3", "light-flare screen", "recent coffee.png",
                                    "asked Image changed. Do you want to save the change?", "photo", "exit"});
    // "steps saved" is expected after No too: the newly opened photo has no unsaved steps,
    // although no file was written. The closing newline pins the end of the log line.
    EXPECT_TRUE(contains(result.err, kept ? "e2e: photo chelsea.png steps unsaved\n"
                                          : "e2e: photo coffee.png steps saved\n"))
        << result.err;
    // Checked both ways: the exit question must appear after Cancel and must be absent after No
    // and Yes. The words "before exit?" tell it from the question asked on opening the recent
    // file.
    EXPECT_EQ(contains(result.err, "e2e: asked Image changed. Do you want to save the change before exit?"), kept)
        << "Ctrl+Q asks while the steps are unsaved\n" << result.err;
    EXPECT_EQ(dialogs.typed(), int(typed.size())) << result.err;
    const cv::Mat saved = readColour(pictures() + "/steps.jpg");
    // Cancel and No must both leave no steps.jpg behind.
    EXPECT_EQ(saved.empty(), !saves) << "the steps are written on Yes only";
    if (saves)
        EXPECT_EQ(saved.size(), cv::Size(451, 300));
}

INSTANTIATE_TEST_SUITE_P(Answers, FlareRecentPath,
                         ::testing::Values(RecentCase{"Cancel", "cancel", {"Escape"}},
                                           RecentCase{"No", "no", {"alt+n"}},
                                           RecentCase{"Yes", "yes", {"alt+y"}}),
                         [](const ::testing::TestParamInfo<RecentCase>& info) { return std::string(info.param.name); });

} // namespace
