// Opens through the reader process in the painterly program, by real keys
// and clicks (ReaderOpenDriver.qml): an open held 10 s in the reader keeps
// the window drawing, shows "Opening" with the file's name, and its Cancel
// ends it with the photo kept; a reader that aborts is told in an error box
// naming the file, and the program and the photo stay; a second open asked
// while one reads ends it, with no box and its photo never shown: Cancel then
// ends the second, and otherwise the notice names the second file until its
// photo is shown; a reader slowed to 40 s, twice the time a reader may go
// without progress, opens its photo with the window drawing. A program
// killed during an open leaves none of its readers running a second later.
// The first open finds a photo reader started with the program waiting.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "PointerPlayer.h"
#include "ProgramEnvironment.h"
#include "ReaderProcesses.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>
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
    cv::Mat slow;
    cv::resize(photo, slow, cv::Size(320, 320 * photo.rows / photo.cols), 0, 0, cv::INTER_AREA);
    ASSERT_TRUE(cv::imwrite((pictures + "/slow.jpg").toStdString(), slow));

    FileDialogTyper dialogs({{"Open an Image", "held.jpg"},
                             {"Open an Image", "held.jpg"},
                             {"Open an Image", "held.jpg"},
                             {"Open an Image", "second.jpg"},
                             {"Open an Image", "held.jpg"},
                             {"Open an Image", "second.jpg"},
                             {"Open an Image", "slow.jpg"}},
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
    EXPECT_EQ(dialogs.typed(), 7) << result.err;
    expectStepsInOrder(result.err,
                       {"welcome closed", "example", "opening held.jpg", "frames while opening",
                        "cancelled, photo kept",
                        "error held.jpg: The photo could not be read: its reader stopped while reading \"held.jpg\".",
                        "kept after abort", "opening held.jpg again", "opening second.jpg",
                        "second cancelled, photo kept", "opening held.jpg again", "opening second.jpg",
                        "second.jpg shown, the notice on until then", "opening slow.jpg",
                        "slow.jpg shown, the notice on until then", "slow.jpg opened past the time limit", "exit"});
}

TEST(ReaderOpen, FirstOpenFindsAReaderWaiting)
{
    ProgramEnvironment env;
    QFile settings(env.root() + "/config/Zanther/Zanther Velarte 2.conf");
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write("[appMain]\nuseExampleImage=false\n"); // the open dialog shows at start
    settings.close();
    ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
    env.apply(process, QString());
    EXPECT_GT(photoReaderBeforeFirstOpen(process, 120000), 0);
}

TEST(ReaderOpen, ProgramKilledDuringAnOpenLeavesNoReader)
{
    ProgramEnvironment env;
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    const cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"));
    ASSERT_TRUE(cv::imwrite((pictures + "/held.jpg").toStdString(), photo));
    FileDialogTyper dialogs({{"Open an Image", "held.jpg"}}, pictures + "/dialog-");
    ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
    env.apply(process, "ReaderProgramEndDriver.qml");
    PointerPlayer pointer;
    ASSERT_TRUE(process.start());
    const bool opening = process.waitForError("e2e: opening held.jpg", 600000);
    const std::vector<int> readers = zvtest::runningReaders(process.pid());
    if (opening)
        ::kill(process.pid(), SIGKILL);
    const ProcessResult result = process.wait(60000);
    dialogs.stop();
    ASSERT_TRUE(opening) << result.err;
    // The one reading, its spare and the picture readers.
    ASSERT_FALSE(readers.empty());
    QThread::msleep(1000);
    for (const int reader : readers)
        EXPECT_FALSE(zvtest::runs(reader)) << "reader " << reader << " runs on";
}

} // namespace
