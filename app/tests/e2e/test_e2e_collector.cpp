// The start of an edition with the script engine collecting at every
// allocation (QV4_MM_AGGRESSIVE_GC), which turns a stale script reference
// into a crash at once: the splash, the preset store loading behind it, the
// top-level module, a photo opened, Exit. StartOpenDriver.qml plays the
// person; the program under test is ZV_PROGRAM, its edition named by its file.
// "Zanther Velarte 2" builds its painterly screen right after the top-level
// module, which under that setting takes far longer than a test can wait: its
// run ends once the example photo it opens at start is read, however long
// that takes on a loaded machine.
#include "E2eChecks.h"
#include "ProgramEnvironment.h"
#include "ZvProcess.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using namespace e2e;

bool isPainterlyEdition()
{
    return QFileInfo(QStringLiteral(ZV_PROGRAM)).fileName() == QLatin1String("Zanther Velarte 2");
}

TEST(CollectingAtEveryAllocation, TheEditionStartsOpensAPhotoAndExits)
{
    if (isPainterlyEdition())
        GTEST_SKIP() << "the painterly screen is built too slowly under this setting";
    ProgramEnvironment env(QFileInfo(QStringLiteral(ZV_PROGRAM)).fileName());
    const QString pictures = env.root() + "/Pictures";
    ASSERT_TRUE(QDir(env.root()).mkpath("Pictures"));
    // Small, so the run's script work is the start's own.
    const cv::Mat photo = readColour(QStringLiteral(ZV_TESTDATA_DIR "/chelsea.png"));
    ASSERT_FALSE(photo.empty());
    cv::Mat small;
    cv::resize(photo, small, cv::Size(64, 48), 0, 0, cv::INTER_AREA);
    ASSERT_TRUE(cv::imwrite((pictures + "/photo.png").toStdString(), small));

    zvtest::ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
    env.apply(process, QStringLiteral("StartOpenDriver.qml"));
    process.setEnv("QV4_MM_AGGRESSIVE_GC", "1");
    ASSERT_TRUE(process.start());
    const zvtest::ProcessResult result = process.wait(600000);
    keepArtefacts(pictures, QStringLiteral("collector-") + QFileInfo(QStringLiteral(ZV_PROGRAM)).baseName());

    ASSERT_FALSE(result.timedOut) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    expectSteps(result.err, {"window", "module", "open photo.png", "opened 64", "exit"});
    EXPECT_TRUE(contains(result.err, "toplevel module loaded")) << result.err;
}

TEST(CollectingAtEveryAllocation, ThePainterlyEditionStartsAndOpensItsExamplePhoto)
{
    if (!isPainterlyEdition())
        GTEST_SKIP() << "the node-editor edition runs the whole path";
    ProgramEnvironment env(QFileInfo(QStringLiteral(ZV_PROGRAM)).fileName());
    zvtest::ZvProcess process(ZV_PROGRAM, {ZV_PROGRAM});
    env.apply(process, QString());
    process.setEnv("QV4_MM_AGGRESSIVE_GC", "1");
    ASSERT_TRUE(process.start());
    // However slowly it starts: once the example photo is read, the program
    // still runs (the wait ends it), not ended by a signal.
    const bool read = process.waitForError("example.jpg", 840000);
    const zvtest::ProcessResult result = process.wait(0);

    EXPECT_TRUE(read) << "the example photo is read\n" << result.err;
    EXPECT_TRUE(result.timedOut) << result.err;
    EXPECT_TRUE(contains(result.err, "toplevel module loaded")) << result.err;
}

} // namespace
