// The stroke placement on its own thread: a placement that throws ends the
// run with an error and a log line, never with an abort.
#include "LogRecorder.h"
#include "StrokePlacementRun.h"

#include <QScopeGuard>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <stdexcept>

namespace {

using zvtest::LogRecorder;

class StrokePlacementRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LogRecorder::install();
        LogRecorder::clear();
    }
    void TearDown() override { LogRecorder::uninstall(); }
};

// The placement's own failure: a line image of a kind it cannot read.
void placeOnTwoChannels()
{
    cv::Mat grey;
    cv::cvtColor(cv::Mat(4, 4, CV_8UC2, cv::Scalar::all(0)), grey, cv::COLOR_RGBA2GRAY);
}

} // namespace

TEST_F(StrokePlacementRunTest, FinishHandsBackWhatThePlacementDid)
{
    StrokePlacementRun run;
    EXPECT_EQ(run.finish(), QString()) << "nothing ran";

    std::atomic<bool> placed{false};
    run.start([&] { placed = true; });
    EXPECT_EQ(run.finish(), QString());
    EXPECT_TRUE(placed);
    EXPECT_FALSE(run.isRunning());

    run.start(placeOnTwoChannels);
    const QString error = run.finish();
    EXPECT_TRUE(error.startsWith("stroke placement failed: ")) << error.toStdString();
    EXPECT_EQ(LogRecorder::count("StrokePlacementRun::finish() - ERROR: stroke placement failed"), 1);
    EXPECT_EQ(run.finish(), QString()) << "a failure is handed back once";

    run.start([] { throw 42; });
    EXPECT_EQ(run.finish(), QString("stroke placement failed"));
}

TEST_F(StrokePlacementRunTest, AFailedPlacementLeftByAnExceptionIsLoggedNotRethrown)
{
    // The run's scope is left by another failure while the placement fails too.
    StrokePlacementRun run;
    try {
        run.start(placeOnTwoChannels);
        const auto placed = qScopeGuard([&] { run.settle(); });
        throw std::runtime_error("the adjustment failed");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the adjustment failed");
    }
    EXPECT_FALSE(run.isRunning());
    EXPECT_EQ(LogRecorder::count("stroke placement failed"), 1);

    // A worker that goes while its placement fails.
    {
        StrokePlacementRun going;
        going.start([] { throw std::runtime_error("out of strokes"); });
    }
    EXPECT_EQ(LogRecorder::count("stroke placement failed: out of strokes"), 1);
}
