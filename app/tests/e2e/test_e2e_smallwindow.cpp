// Every box a person opens in the smallest window (705 x 335, remembered
// from the last run), on a desktop with a window manager, in both editions;
// the same at the default size (1024 x 572).
// On the painterly screen of "Zanther Velarte 2": the welcome box, the
// tour's call-outs, About, Preferences, the Save dialog, the JPEG, PNG and
// TIFF options, Save Effect, the login box, a message box and an error box.
// In "Filter Mosarco": the welcome box and Preferences of its chooser, the
// Lumora screen's tour, About, Preferences, Save Effect and login box, and
// the light-flare editor's Preferences. Each lies inside the window with its
// buttons, and one of its buttons closes it at a click. SmallWindowDriver.qml
// plays the person; this side closes the Save dialog and the message box
// with keys and checks where everything was drawn.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

const QSize smallest(705, 335);
// The screen of the test's own display.
const QRect screen(0, 0, 1600, 1200);

struct Logged
{
    QString tag;
    QRect rect;
};

// Every "e2e: <kind> <name> [<n>] x y w h" line of the log.
std::vector<Logged> loggedParts(const std::string& log, const QString& kind)
{
    std::vector<Logged> parts;
    QRegularExpressionMatchIterator it =
        QRegularExpression("e2e: (" + kind + " \\S+(?: \\d+)?) (-?\\d+) (-?\\d+) (\\d+) (\\d+)\n")
            .globalMatch(QString::fromStdString(log));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        parts.push_back({m.captured(1), QRect(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                                              m.captured(5).toInt())});
    }
    return parts;
}

// Within a pixel: edges of scaled boxes are rounded.
bool liesIn(const QRect& part, const QRect& frame)
{
    return frame.adjusted(-1, -1, 1, 1).contains(part);
}

} // namespace

struct Edition
{
    const char* name;
    const char* application;
    const char* program;
    QSize window;
    // The boxes in the order opened, then the other steps to be seen.
    std::vector<QString> boxes;
    std::vector<const char*> steps;
    // The other windows the test program answers with keys.
    std::vector<FileDialogTyper::Entry> answered;
};

std::ostream& operator<<(std::ostream& out, const Edition& edition)
{
    return out << edition.name;
}

class SmallWindow : public ::testing::TestWithParam<Edition>
{
};

TEST_P(SmallWindow, EveryBoxInsideTheWindowWithItsButtons)
{
    const Edition& edition = GetParam();
    const QString application = QString::fromUtf8(edition.application);
    ProgramEnvironment env(application);
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg"), pictures + "/photo.jpg"));
    {
        QSettings settings(env.root() + "/config/Zanther/" + application + ".conf", QSettings::IniFormat);
        settings.setValue("appMain/znMain_width", edition.window.width());
        settings.setValue("appMain/znMain_height", edition.window.height());
    }
    FileDialogTyper dialogs(edition.answered, pictures + "/dialog-");
    ProcessResult result;
    {
        ZvProcess process(edition.program, {edition.program});
        env.apply(process, "SmallWindowDriver.qml");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    dialogs.stop();
    keepArtefacts(pictures, QStringLiteral("smallwindow-") + edition.name);

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    for (const QString& box : edition.boxes) {
        EXPECT_TRUE(contains(result.err, "e2e: " + box.toStdString() + " closed\n") || box == "welcome")
            << box.toStdString() << " not closed by its button\n" << result.err;
    }
    for (const char* step : edition.steps)
        EXPECT_TRUE(contains(result.err, std::string("e2e: ") + step + "\n")) << step << "\n" << result.err;
    EXPECT_TRUE(qmlFaults(result.err).empty()) << result.err;

    const QRect window = loggedRect(result.err, "main");
    // The menu bar comes on top of the content's height.
    ASSERT_EQ(window.width(), edition.window.width()) << result.err;
    ASSERT_GE(window.height(), edition.window.height()) << result.err;

    // Each box whole inside the window, each button inside its box.
    const std::vector<Logged> boxes = loggedParts(result.err, "box");
    EXPECT_EQ(boxes.size(), edition.boxes.size()) << result.err;
    for (const Logged& box : boxes)
        EXPECT_TRUE(liesIn(box.rect, window)) << box.tag.toStdString() << " outside the window\n" << result.err;
    for (const Logged& button : loggedParts(result.err, "button")) {
        const QRect box = loggedRect(result.err, "box " + button.tag.section(' ', 1, 1));
        EXPECT_TRUE(liesIn(button.rect, box) && liesIn(button.rect, window))
            << button.tag.toStdString() << " outside its box or the window\n" << result.err;
    }

    // The widget boxes, no larger than the window, on the screen; the window
    // manager puts their frames, not their contents, where they are placed.
    EXPECT_EQ(dialogs.typed(), int(edition.answered.size()));
    for (const QRect& placed : dialogs.placements()) {
        EXPECT_TRUE(placed.width() <= window.width() && placed.height() <= window.height()
                    && screen.contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    }
}

// The painterly screen's boxes, and those of the node-editor edition.
const std::vector<QString> painterlyBoxes{"welcome", "about", "preferences", "jpeg", "png", "tiff", "saveeffect",
                                          "login", "error"};
const std::vector<const char*> painterlySteps{"tour closed", "save dialog closed", "message box closed", "exit"};
const std::vector<FileDialogTyper::Entry> painterlyAnswers{{"Save File", "", {"Escape"}}, {"Warning", "", {"Return"}}};
const std::vector<QString> mosarcoBoxes{"welcome",    "chooser-preferences", "about",            "module-preferences",
                                        "saveeffect", "login",               "flare-preferences"};

// The smallest window, and the default one, where nothing may be worse.
INSTANTIATE_TEST_SUITE_P(
    BothEditions, SmallWindow,
    ::testing::Values(Edition{"Painterly", "Zanther Velarte 2", ZV_PROGRAM, smallest, painterlyBoxes, painterlySteps,
                              painterlyAnswers},
                      Edition{"PainterlyDefault", "Zanther Velarte 2", ZV_PROGRAM, QSize(1024, 572), painterlyBoxes,
                              painterlySteps, painterlyAnswers},
                      Edition{"Mosarco", "Filter Mosarco", ZV_NODE_EDITOR_PROGRAM, smallest, mosarcoBoxes,
                              {"tour closed", "exit"}, {}},
                      Edition{"MosarcoDefault", "Filter Mosarco", ZV_NODE_EDITOR_PROGRAM, QSize(1024, 572),
                              mosarcoBoxes, {"tour closed", "exit"}, {}}),
    [](const ::testing::TestParamInfo<Edition>& info) { return std::string(info.param.name); });
