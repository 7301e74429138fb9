// Opens through the reader process in the node editor of "Filter Mosarco",
// by real keys and clicks (NodeEditorReaderDriver.qml): an open held 10 s in
// the reader keeps the window drawing, shows "Opening" with the file's name,
// and its Cancel ends it with the photo, the person's node tree, its Undo and
// the recent list kept; a reader that aborts is told in an error box naming
// the file, and the program and all of them stay, as they do when a JPEG
// whose data ends before its image is told damaged; a second open asked while
// one reads ends it, with no box and its photo never the editor's: Cancel
// then ends the second with all of them kept, and otherwise the notice names
// the second file until its photo is the editor's. Its first open finds a
// photo reader started with the program waiting.
#include "E2eChecks.h"
#include "FileDialogTyper.h"
#include "NodeEditorPath.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using namespace e2e;
using zvtest::ProcessResult;

TEST_F(NodeEditorPath, HeldOpenDrawsAndCancelsAbortingReaderIsTold)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/astronaut.png"), pictures() + "/astronaut.png"));
    const cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"));
    ASSERT_TRUE(cv::imwrite((pictures() + "/held.jpg").toStdString(), photo));
    cv::Mat second;
    cv::resize(photo, second, cv::Size(240, 240 * photo.rows / photo.cols), 0, 0, cv::INTER_AREA);
    ASSERT_TRUE(cv::imwrite((pictures() + "/second.jpg").toStdString(), second));
    ASSERT_TRUE(QFile::copy(QStringLiteral(OUTSIDE_FILES "/jpeg-arithmetic-progressive-10000-square-cut-in-a-scan.jpg"),
                            pictures() + "/cut-progressive.jpg"));
    QFile settings(env.root() + "/config/Zanther/Filter Mosarco.conf");
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write(("[Preference]\ninitialExampleImage=" + QUrl::fromLocalFile(pictures() + "/astronaut.png").toString()
                    + "\n").toUtf8());
    settings.close();

    FileDialogTyper dialogs({{"Open an Image", "~/Pictures/held.jpg"},
                             {"Open an Image", "~/Pictures/held.jpg"},
                             {"Open an Image", "~/Pictures/cut-progressive.jpg"},
                             {"Open an Image", "~/Pictures/held.jpg"},
                             {"Open an Image", "~/Pictures/second.jpg"},
                             {"Open an Image", "~/Pictures/held.jpg"},
                             {"Open an Image", "~/Pictures/second.jpg"}},
                            pictures() + "/filedialog-");
    const ProcessResult result = run("NodeEditorReaderDriver.qml");
    dialogs.stop();
    keepArtefacts(pictures(), QStringLiteral("readeropen-nodeeditor"));

    const std::string kept = "astronaut.png 512x512, tree [V2GroupRelativeToOnePxl], undo true, recent [astronaut.png]";
    const std::string added = "group added: " + kept, cancelled = "cancelled, kept " + kept,
                      aborted = "kept after abort " + kept, damaged = "kept after damaged " + kept,
                      secondCancelled = "second cancelled, kept " + kept;
    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(dialogs.typed(), 7) << result.err;
    expectStepsInOrder(result.err,
                       {"node editor on astronaut.png 512x512", added.c_str(), "opening held.jpg", "frames while opening",
                        cancelled.c_str(),
                        "error held.jpg: The photo could not be read: its reader stopped while reading \"held.jpg\".",
                        aborted.c_str(),
                        "error cut-progressive.jpg: Cannot open \"cut-progressive.jpg\": the file is damaged or "
                        "incomplete.",
                        damaged.c_str(), "opening held.jpg again", "opening second.jpg", secondCancelled.c_str(),
                        "opening held.jpg again", "opening second.jpg", "second.jpg shown, the notice on until then",
                        "exit"});
}

TEST_F(NodeEditorPath, FirstOpenFindsAReaderWaiting)
{
    zvtest::ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
    env.apply(process, QString());
    EXPECT_GT(photoReaderBeforeFirstOpen(process, 120000), 0);
}

} // namespace
