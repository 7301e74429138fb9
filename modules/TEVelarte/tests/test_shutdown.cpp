// Imagecore::shutDown() while a large painting is being drawn: the painter
// stops between its batches and the run leaves the later stages out, so the
// program can quit whatever the worker is doing. Shut-down is once per
// process: this program holds this one test.
#include "VelarteServerFixture.h"

using namespace velartetest;

class VelarteShutDown : public VelarteServerTest
{
};

TEST_F(VelarteShutDown, EndsAPaintingBetweenBatches)
{
    TVelarte effect;
    effect.setdensity_level(0);
    effect.setstroke_brush_size(1.f);
    setInput(effect, photo("rocket.jpg", cv::Size(3000, 2250)));
    effect.procOutput("out");
    ASSERT_TRUE(waitFor([] { return LogRecorder::countStartingWith(kPainting) > 0; }, 300000));
    Imagecore::shutDown();
    EXPECT_EQ(LogRecorder::countStartingWith("painting finish."), 1) << "the painting stage returns";
    EXPECT_EQ(LogRecorder::countStartingWith(kSmudge), 0) << "nothing runs after it";
    EXPECT_EQ(LogRecorder::countStartingWith("All done"), 0);
}
