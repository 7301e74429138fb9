// The draw log reads only as the image server's draw observer: a log that
// another replaced ends the test program instead of reading no draws.
#include "DrawLog.h"
#include "TImpServerThread.h"

#include <gtest/gtest.h>

TEST(DrawLogDeathTest, OnlyTheObserverReadsAndTheLastToGoLeavesNone)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const zvtest::DrawLog first;
    ASSERT_EQ(TImpServerThread::drawObserver(), &first);
    EXPECT_EQ(first.record(7).count, 0);
    {
        const zvtest::DrawLog second;
        EXPECT_EQ(TImpServerThread::drawObserver(), &second);
        EXPECT_DEATH(first.record(7), "not the image server's draw observer");
    }
    EXPECT_EQ(TImpServerThread::drawObserver(), nullptr);
}
