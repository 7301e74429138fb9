// The boxes of the node editor of "Filter Mosarco", each choice picked with
// the pointer and the keys, Undo and Redo clicked; then a second photo
// opened. NodeEditorChoicesDriver.qml plays the person inside the program;
// this side types into the open dialogs and checks what the run logged.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace e2e;
using zvtest::ProcessResult;

// The window as a person left it, away from the screen's corner.
class NodeEditorChoices : public NodeEditorPath
{
protected:
    NodeEditorChoices() { windowPlace = {100, 50}; }
};

} // namespace

// The boxes of the node editor, each choice picked with the pointer and the
// keys: on the root's panel every "Selection:" choice is an undo step of its
// own, and one made after an Undo drops the Redo; a Streak Combo's box shows
// its node's kind after Undo, Redo and Reset. Then Ctrl+O of a second photo
// of another size: the title names it and it is shown fitted.
TEST_F(NodeEditorChoices, EveryChoiceIsAStepEachBoxShowsItsValueAndASecondPhotoIsNamedAndFitted)
{
    ASSERT_TRUE(writeBigPhoto(cv::Size(4000, 3000)));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"), pictures() + "/astronaut.png"));
    FileDialogTyper dialogs({{"Open an Image", "~/Pictures/big.jpg"}, {"Open an Image", "~/Pictures/astronaut.png"}},
                            pictures() + "/filedialog-");
    const ProcessResult result = run("NodeEditorChoicesDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), "nodeeditor-choices");

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), 2) << result.err;
    // "<what> <value> shows <text>, undo <lit|grey>, redo <lit|grey>"
    const std::vector<std::string> shown{
        "selection COLOR 1 shows COLOR, undo lit, redo grey",
        "selection LUM 2 shows LUM, undo lit, redo grey",
        "selection undone 1 shows COLOR, undo lit, redo lit",
        "selection undone again 0 shows None, undo grey, redo lit",
        "selection redone 1 shows COLOR, undo lit, redo lit",
        "selection SPOT 3 shows SPOT, undo lit, redo grey",
        "selection SPOT undone 1 shows COLOR, undo lit, redo lit",
        "streak sharp 1 shows Streak Sharp, undo lit, redo grey",
        "streak undone 0 shows Streak Smooth, undo lit, redo lit",
        "streak redone 1 shows Streak Sharp, undo lit, redo grey",
    };
    for (const std::string& line : shown)
        EXPECT_TRUE(contains(result.err, "e2e: " + line + "\n")) << line << "\n" << result.err;
    const QRegularExpressionMatch reset =
        QRegularExpression("e2e: streak reset (\\d) shows (Streak \\w+),").match(QString::fromStdString(result.err));
    ASSERT_TRUE(reset.hasMatch()) << result.err;
    EXPECT_EQ(reset.captured(2), reset.captured(1) == "0" ? "Streak Smooth" : "Streak Sharp") << result.err;

    const QRegularExpressionMatch second = QRegularExpression("e2e: second photo 512 512 zoom ([0-9.]+) fit ([0-9.]+)")
                                               .match(QString::fromStdString(result.err));
    ASSERT_TRUE(second.hasMatch()) << result.err;
    EXPECT_GT(second.captured(2).toDouble(), 0.5) << result.err;
    EXPECT_EQ(second.captured(1), second.captured(2)) << "the second photo is shown fitted\n" << result.err;
    EXPECT_TRUE(QRegularExpression("e2e: title Filter Mosarco V[0-9.]+ - astronaut.png\n")
                    .match(QString::fromStdString(result.err)).hasMatch())
        << "the title names the photo shown\n" << result.err;
}
