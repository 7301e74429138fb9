// Escape pressed as a person presses it on the painterly screen of "Zanther
// Velarte 2", on a desktop with a window manager: to close the welcome box,
// the File menu, the gallery's category list, its filter menu and search field, a slider's
// number field, the open dialog and a message box. Each Escape closes its own thing and never
// reaches the screen's Exit, so the program stays; a last Escape with nothing
// open is the Exit and ends the program. EscapeDriver.qml plays the person
// inside the program; this side presses Escape into the open dialog and the box.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

TEST(Escape, ClosesWhatIsOpenAndOnlyThenExits)
{
    ProgramEnvironment env;
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    FileDialogTyper dialogs({{"Open an Image", "", {"Escape"}}, {"Warning", "", {"Escape"}}}, pictures + "/dialog-");
    ProcessResult result;
    {
        ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
        env.apply(process, "EscapeDriver.qml");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(300000);
    }
    dialogs.stop();
    keepArtefacts(pictures, QStringLiteral("escape"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectStepsInOrder(result.err, {"module", "escape closed the welcome box", "the File menu open",
                                    "escape closed the File menu", "the category list open",
                                    "escape closed the category list", "the filter menu open",
                                    "escape closed the filter menu", "escape closed the search field",
                                    "escape closed the number field",
                                    "escape closed the open dialog", "escape closed the box", "exit", "exit asked"});
    EXPECT_EQ(countOf(result.err, "e2e: exit asked"), 1u) << result.err;
    EXPECT_EQ(dialogs.typed(), 2) << "the open dialog and the box are answered";
}
