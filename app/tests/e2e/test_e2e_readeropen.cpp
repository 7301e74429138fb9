// Opens through the reader process in the painterly program, by real keys
// and clicks (ReaderOpenDriver.qml): an open held 10 s in the reader keeps
// the window drawing, shows "Opening" with the file's name, and its Cancel
// ends it with the photo kept; a reader that aborts is told in an error box
// naming the file, and the program and the photo stay; a second open asked
// while one reads ends it, with no box and its photo never shown: Cancel then
// ends the second, and otherwise the notice names the second file until its
// photo is shown.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using namespace e2e;
using zvtest::ProcessResult;
using zvtest::ZvProcess;

TEST(ReaderOpen, HeldOpenDrawsAndCancelsAbortingReaderIsTold)
{
    ProgramEnvironment env;
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    const cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"));
    ASSERT_FALSE(photo.empty());
    ASSERT_TRUE(cv::imwrite((pictures + "/held.jpg").toStdString(), photo));
    cv::Mat second;
    cv::resize(photo, second, cv::Size(240, 240 * photo.rows / photo.cols), 0, 0, cv::INTER_AREA);
    ASSERT_TRUE(cv::imwrite((pictures + "/second.jpg").toStdString(), second));

    FileDialogTyper dialogs({{"Open an Image", "held.jpg"},
                             {"Open an Image", "held.jpg"},
                             {"Open an Image", "held.jpg"},
                             {"Open an Image", "second.jpg"},
                             {"Open an Image", "held.jpg"},
                             {"Open an Image", "second.jpg"}},
                            pictures + "/dialog-");
    ProcessResult result;
    {
        ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
        env.apply(process, "ReaderOpenDriver.qml");
        PointerPlayer pointer;
        ASSERT_TRUE(process.start());
        result = process.wait(600000);
    }
    dialogs.stop();
    keepArtefacts(pictures, QStringLiteral("readeropen"));

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), 6) << result.err;
    expectStepsInOrder(result.err,
                       {"welcome closed", "example", "opening held.jpg", "frames while opening",
                        "cancelled, photo kept",
                        "error held.jpg: The photo could not be read: its reader stopped while reading \"held.jpg\".",
                        "kept after abort", "opening held.jpg again", "opening second.jpg",
                        "second cancelled, photo kept", "opening held.jpg again", "opening second.jpg",
                        "second.jpg shown, the notice on until then", "exit"});
}

} // namespace
