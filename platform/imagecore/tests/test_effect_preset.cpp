// Preset thumbnails through the image server: replies matched by uid,
// withdrawal of queued and running requests, requests held while preset
// rendering is inactive, replacement by a newer request, and clearProcQueue.
#include "EffectTestSupport.h"
#include "TEFactory.h"
#include "TEffectMask.h"
#include "TEffectMaskWorker.h"

#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using effecttest::settle;
using effecttest::waitFor;

namespace {

// Runs preset requests on the image server and steers their timing with two shared objects: g_gate
// holds a gated request inside doProc, and g_calls records every call that really ran. A test
// usually blocks the server with a gated output, queues or withdraws presets behind it, releases
// the gate once, and then checks the replies and the number of calls. The blocking output counts
// as a call too.
QSemaphore g_gate;

struct Call
{
    QString procMode;
    int decimation = 0;
    float gain = 0.f;
};

// Guards g_calls, which doProc appends to on the server's side while the test thread polls it.
QMutex g_callsMutex;
QList<Call> g_calls;

QList<Call> calls()
{
    QMutexLocker lock(&g_callsMutex);
    // Returns a copy made under the lock, so the caller can inspect it while further calls come
    // in.
    return g_calls;
}

// An effect whose processed image is the grey level "gain"; "gated" makes
// doProc wait for the test.
class TPresetEffect : public TEffectMask
{
    Q_OBJECT

public:
    TPresetEffect()
    {
        defineParam<float>("gain", 0.5f, true);
        defineParam<bool>("gated", false, true);
        finalizeConstructor("TPresetEffect", ver(1, 0));
    }
};

class TPresetEffectWorker : public TEffectMaskWorker
{
public:
    using TEffectMaskWorker::TEffectMaskWorker;

    QString doProc(TSFbo& out) override
    {
        {
            // Recorded before the gate, so that a test can see a request running while it is still
            // held. The inner block gives the lock back before the wait; otherwise calls() would
            // hang along with it.
            QMutexLocker lock(&g_callsMutex);
            g_calls.append({procMode(), decimation(), paramValue<float>("gain")});
        }
        if (paramValue<bool>("gated"))
            g_gate.tryAcquire(1, 20000);
        const QSize size = inputFbo(decimation()).size();
        // A flat image of the gain makes a thumbnail traceable to the preset that asked for it.
        out = TSFbo(cv::Mat(size.height(), size.width(), CV_32FC3, cv::Scalar::all(paramValue<float>("gain"))),
                    GL_RGB16F);
        return QString();
    }
};

TEBase* createTPresetEffect(TEBase*)
{
    return new TPresetEffect;
}

TEBaseWorker* createTPresetEffectWorker(const QString& name, unsigned a, unsigned b)
{
    return new TPresetEffectWorker(name, a, b);
}

QVariantMap preset(float gain, bool gated = false)
{
    // The preset brings its own "gated" value, so one request can be held without changing the
    // effect's parameter.
    return {{"className", "TPresetEffect"}, {"version", TEBase::ver(1, 0)}, {"gain", gain}, {"gated", gated}};
}

class PresetThumbnailTest : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        TEFactory::registerClass("TPresetEffect", createTPresetEffect, createTPresetEffectWorker, {}, false);
    }

    void SetUp() override
    {
        effecttest::ServerTest::SetUp();
        {
            QMutexLocker lock(&g_callsMutex);
            // The list is global and outlives a test; cleared here, the counts in each test start
            // at 0.
            g_calls.clear();
        }
        cv::Mat rgb;
        // imread delivers BGR, while the effect is given RGB.
        cv::cvtColor(cv::imread(ZV_TESTDATA_DIR "/coffee.png", cv::IMREAD_COLOR), rgb, cv::COLOR_BGR2RGB);
        m_effect.setInput(TSMat(rgb, 101));
    }

    // Starts a gated output and waits until it runs, so that what follows queues.
    void blockServer()
    {
        // The wait is relative to this count, so the helper also works after earlier calls in the
        // same test.
        const int before = calls().size();
        m_effect.setParamValue<bool>("gated", true);
        m_effect.procOutput("blocker");
        ASSERT_TRUE(waitFor([&] { return calls().size() == before + 1; }));
        // Switched off only once the blocker is running, so that requests made afterwards do not
        // wait for the gate. The caller has to release g_gate once.
        m_effect.setParamValue<bool>("gated", false);
    }

    // The puids of the replies so far.
    static QStringList replied(const QSignalSpy& spy)
    {
        QStringList puids;
        for (const QList<QVariant>& reply : spy)
            puids.append(reply[0].toString());
        return puids;
    }

    TPresetEffect m_effect;
};

} // namespace

TEST_F(PresetThumbnailTest, RepliesCarryTheirUidAndThumbnail)
{
    QSignalSpy images(&m_effect, &TEffect::presetImage);
    QSignalSpy done(&m_effect, &TEffect::procDone);
    EXPECT_EQ(m_effect.procPreset("a", preset(0.2f)), "");
    EXPECT_EQ(m_effect.procPreset("b", {{"gain", 0.8}}), "") << "a map without class is taken as this class";
    ASSERT_TRUE(waitFor([&] { return images.count() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !m_effect.isBusy(); }));

    for (const QList<QVariant>& reply : images) {
        const TSMat image = reply[1].value<TSMat>();
        ASSERT_EQ(image.size(), QSize(300, 200)) << "long side brought to 300";
        ASSERT_EQ(image.mat().type(), CV_8UC4);
        const cv::Vec4b pixel = image.mat().at<cv::Vec4b>(100, 150);
        // The grey is gain * 255: 0.2 gives 51 and 0.8 gives 204. The tolerance of 2 covers
        // rounding on the way through 16-bit float and 8-bit.
        const int grey = reply[0].toString() == "a" ? 51 : 204;
        EXPECT_NEAR(pixel[0], grey, 2) << reply[0].toString().toStdString();
        EXPECT_NEAR(pixel[2], grey, 2);
        EXPECT_EQ(pixel[3], 255);
        EXPECT_NE(image.uid(), 0u);
    }
    // Compared as a set, because the order of the two replies is not part of the check.
    EXPECT_EQ(replied(images).toSet(), QSet<QString>({"a", "b"}));
    EXPECT_EQ(done.count(), 0) << "preset requests answer with presetImage only";
    ASSERT_EQ(calls().size(), 2);
    EXPECT_EQ(calls()[0].procMode, "PRESET");
    EXPECT_EQ(calls()[0].decimation, 2);
    EXPECT_FLOAT_EQ(m_effect.paramValue<float>("gain"), 0.5f) << "the effect's own parameters stay";
}

TEST_F(PresetThumbnailTest, RefusedRequestsSayWhy)
{
    EXPECT_EQ(m_effect.procPreset("m", {{"className", "TVelarte"}, {"gain", 0.1}}),
              "class mismatch: TPresetEffect TVelarte");
    TPresetEffect noInput;
    EXPECT_EQ(noInput.procPreset("n", preset(0.1f)), "no input image");
    noInput.cancelPreset("never asked"); // every cell cancels, also without a request
    // Leaves time for a request that was started by mistake to reach doProc before the list is
    // checked.
    settle();
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(PresetThumbnailTest, CancelWithdrawsQueuedAndSilencesRunning)
{
    QSignalSpy images(&m_effect, &TEffect::presetImage);
    blockServer();
    m_effect.procPreset("q1", preset(0.3f));
    m_effect.procPreset("q2", preset(0.4f));
    m_effect.cancelPreset("q1");
    // One permit is enough: it frees the blocker, and q2 is not gated.
    g_gate.release();
    ASSERT_TRUE(waitFor([&] { return images.count() == 1; }));
    EXPECT_EQ(replied(images), QStringList({"q2"}));
    // The blocker and q2.
    EXPECT_EQ(calls().size(), 2) << "the withdrawn request never ran";

    m_effect.procPreset("r", preset(0.5f, true));
    // Waits for the third call, so that the cancel below meets a running request and not a queued
    // one.
    ASSERT_TRUE(waitFor([] { return calls().size() == 3; })) << "r is running";
    m_effect.cancelPreset("r");
    // Released after the cancel, so the withdrawal is in place before the request can finish.
    g_gate.release();
    ASSERT_TRUE(waitFor([&] { return !m_effect.isBusy(); }));
    settle();
    EXPECT_EQ(replied(images), QStringList({"q2"})) << "a withdrawn running request sends nothing";
}

TEST_F(PresetThumbnailTest, InactiveRequestsWaitUntilActivation)
{
    QSignalSpy images(&m_effect, &TEffect::presetImage);
    m_effect.setIsProcPresetActive(false);
    EXPECT_EQ(m_effect.procPreset("w", preset(0.6f)), "") << "accepted while inactive";
    m_effect.procPreset("y", preset(0.7f));
    // Withdrawn while it is held back: activation must not bring it to life.
    m_effect.cancelPreset("y");
    settle();
    EXPECT_TRUE(calls().isEmpty());
    // Held requests do not make the effect busy.
    EXPECT_FALSE(m_effect.isBusy());
    m_effect.setIsProcPresetActive(true);
    ASSERT_TRUE(waitFor([&] { return images.count() == 1; }));
    EXPECT_EQ(replied(images), QStringList({"w"}));

    // Turning inactive takes back what has not started yet.
    blockServer();
    m_effect.procPreset("x", preset(0.2f));
    m_effect.setIsProcPresetActive(false);
    g_gate.release();
    ASSERT_TRUE(waitFor([&] { return !m_effect.isBusy(); }));
    settle();
    // The two calls are w and the blocker, so x was taken back from the queue although it had been
    // requested while active.
    EXPECT_EQ(calls().size(), 2) << "x waits";
    m_effect.setIsProcPresetActive(true);
    ASSERT_TRUE(waitFor([&] { return images.count() == 2; }));
    EXPECT_EQ(replied(images), QStringList({"w", "x"}));
}

TEST_F(PresetThumbnailTest, NewerRequestReplacesTheOlderOne)
{
    QSignalSpy images(&m_effect, &TEffect::presetImage);
    blockServer();
    m_effect.procPreset("z", preset(0.1f));
    m_effect.procPreset("z", preset(0.9f));
    g_gate.release();
    ASSERT_TRUE(waitFor([&] { return images.count() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !m_effect.isBusy(); }));
    settle();
    ASSERT_EQ(images.count(), 1);
    // 0.9 * 255 = 229.5, so this is the newer request; the older one would give about 26.
    EXPECT_NEAR(images[0][1].value<TSMat>().mat().at<cv::Vec4b>(0, 0)[0], 230, 2);
    // The blocker and the newer request: the older one was replaced before it ran.
    EXPECT_EQ(calls().size(), 2);
}

TEST_F(PresetThumbnailTest, ClearProcQueueDropsPresetRequests)
{
    QSignalSpy images(&m_effect, &TEffect::presetImage);
    blockServer();
    m_effect.procPreset("c", preset(0.3f));
    // Takes c back from the queue, and h is then requested while inactive. Activating again hands
    // over both, so the clearing has to drop a request of either kind.
    m_effect.setIsProcPresetActive(false);
    m_effect.procPreset("h", preset(0.3f));
    m_effect.setIsProcPresetActive(true);
    m_effect.clearProcQueue();
    g_gate.release();
    ASSERT_TRUE(waitFor([&] { return !m_effect.isBusy(); }));
    settle();
    EXPECT_EQ(images.count(), 0);
    // Only the blocker, which was already running when the queue was cleared.
    EXPECT_EQ(calls().size(), 1);
}

#include "test_effect_preset.moc"
