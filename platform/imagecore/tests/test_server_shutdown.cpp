// Imagecore::shutDown() with the server busy: the running request finishes,
// queued ones are dropped (a dropped output ends failed), workers are destroyed on the server thread with
// its context current, the thread stops and nothing is queued afterwards.
#include "Imagecore.h"
#include "TEFactory.h"
#include "TEffectMask.h"
#include "TEffectMaskWorker.h"
#include "EffectTestSupport.h"
#include "TImpServer.h"
#include "TImpServerThread.h"

#include <QCoreApplication>
#include <QMap>
#include <QOpenGLContext>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

using effecttest::waitFor;

// One request is stopped inside its worker at a semaphore, two more are queued behind it, and then
// the server is shut down. The worker reports through these globals, written on the server thread
// and read by the test, because it no longer exists when the checks run. How each output ended is
// read from the effect's procDone signals, matched by tag. Shut-down is final, so the last steps
// check that a new output is refused and a new server stays down.
std::atomic<int> g_started{0};
std::atomic<int> g_finished{0};
std::atomic<bool> g_destroyedWithContext{false};
std::atomic<QThread*> g_destroyedOn{nullptr};
QSemaphore g_gate; // the running request waits here until the test opens it

class SlowEffect : public TEffectMask
{
public:
    SlowEffect() { finalizeConstructor("SlowEffect", ver(1, 0)); }
};

class SlowWorker : public TEffectMaskWorker
{
public:
    using TEffectMaskWorker::TEffectMaskWorker;
    ~SlowWorker() override
    {
        // Recorded in the destructor, since freeing GL objects needs the right thread and a
        // current context at that moment.
        g_destroyedOn = QThread::currentThread();
        g_destroyedWithContext = QOpenGLContext::currentContext() != nullptr;
    }
    QString doProc(TSFbo& out) override
    {
        // Counted before the wait, so the test can tell that the request is inside doProc().
        ++g_started;
        // The time limit keeps a failing test from blocking the server thread for good.
        g_gate.tryAcquire(1, 20000);
        out = inputFbo(decimation());
        ++g_finished;
        return QString();
    }
};

TEBase* createSlowEffect(TEBase*)
{
    return new SlowEffect;
}

TEBaseWorker* createSlowWorker(const QString& name, unsigned a, unsigned b)
{
    return new SlowWorker(name, a, b);
}

} // namespace

TEST(ServerShutDown, DrainsTheRunningRequestAndDropsTheQueue)
{
    TEFactory::registerClass("SlowEffect", createSlowEffect, createSlowWorker, {}, false);
    TImpServer server;
    server.componentComplete();
    ASSERT_TRUE(waitFor([&] { return server.isReady(); }));
    // Remembered now, because current() is null after the shut-down.
    QThread* serverThread = TImpServerThread::current();

    SlowEffect effect;
    effect.setInput(TSMat(cv::Mat(64, 64, CV_8UC3, cv::Scalar(1, 2, 3)), 5));
    QSignalSpy done(&effect, &TEffect::procDone);
    effect.procOutput("running");
    effect.procOutput("queued 1");
    effect.procOutput("queued 2");
    // From here the server thread is stuck in the first request, so the other two are certain to
    // be still queued.
    ASSERT_TRUE(waitFor([] { return g_started.load() == 1; }));

    // Opened while shutDown() already waits for the running request.
    std::thread opener([] {
        // shutDown() blocks the test's thread, so another one must open the gate. The delay lets
        // shutDown() begin first; opened too early, the queued requests could run as well.
        QThread::msleep(200);
        g_gate.release();
    });
    Imagecore::shutDown();
    opener.join();
    EXPECT_EQ(g_finished.load(), 1) << "the running request was waited for";
    EXPECT_EQ(g_started.load(), 1) << "queued requests were dropped";
    EXPECT_EQ(g_destroyedOn.load(), serverThread);
    EXPECT_TRUE(g_destroyedWithContext.load());
    EXPECT_EQ(TImpServerThread::current(), nullptr);
    EXPECT_TRUE(serverThread->isFinished());
    ASSERT_TRUE(waitFor([&] { return done.count() == 3; }));
    // Gives a surplus signal time to arrive before the count is checked again.
    QThread::msleep(50);
    QCoreApplication::processEvents();
    ASSERT_EQ(done.count(), 3) << "each output ends once";
    // Keyed by tag, so the order in which the outputs end does not matter.
    QMap<QString, QVariantList> byTag;
    for (const QVariantList& args : qAsConst(done))
        byTag.insert(args[0].toString(), args);
    // value() yields a default for a missing tag or argument, so the check fails instead of
    // reading out of range.
    EXPECT_TRUE(byTag.value("running").value(1).toBool());
    for (const QString tag : {"queued 1", "queued 2"}) {
        ASSERT_TRUE(byTag.contains(tag)) << "a dropped output still ends, under its own tag";
        EXPECT_FALSE(byTag[tag][1].toBool());
        EXPECT_EQ(byTag[tag][2].toString(), "The image server has stopped.");
    }
    EXPECT_FALSE(effect.isBusy());

    done.clear();
    effect.procOutput("after");
    QThread::msleep(100);
    QCoreApplication::processEvents();
    // Still 1: the refused output never reached a worker.
    EXPECT_EQ(g_started.load(), 1);
    QList<QVariantList> after;
    for (const QVariantList& args : qAsConst(done))
        if (args[0].toString() == "after")
            after << args;
    ASSERT_EQ(after.size(), 1) << "an output refused after shut-down still ends";
    EXPECT_FALSE(after[0][1].toBool());
    EXPECT_EQ(after[0][2].toString(), "The image server has stopped.");

    TImpServer late;
    late.componentComplete();
    QCoreApplication::processEvents();
    EXPECT_FALSE(late.isReady()) << "no server starts after shut-down";
}
