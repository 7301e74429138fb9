// The driver lock on llvmpipe: two threads never draw at once, a waiting
// thread comes in at the holder's next giveWay, and a Qt Quick window's frames
// (a grab's included) draw under it on the render thread and let go after.
#include "../TSceneGraphDriverLock.h"
#include "EffectTestSupport.h"
#include "GLTestContext.h"
#include "TGLDriverLock.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

// The races these tests look for need a render thread of the window's own.
const bool g_threadedRenderLoop = qputenv("QSG_RENDER_LOOP", "threaded");

using effecttest::waitFor;

bool onLlvmpipe()
{
    zvtest::GLTestContext gl;
    const auto* renderer = reinterpret_cast<const char*>(gl.context()->functions()->glGetString(GL_RENDERER));
    return renderer && QByteArray(renderer).contains("llvmpipe");
}

// One small clear and a wait for it: a GL call that reaches the driver.
void drawOnce(QOpenGLFunctions_3_3_Core* f)
{
    f->glClearColor(0.2f, 0.4f, 0.6f, 1.f);
    f->glClear(GL_COLOR_BUFFER_BIT);
    f->glFinish();
}

// Counts who is inside; a second one inside at once is an overlap.
struct Occupancy
{
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};

    void enter()
    {
        if (++inside != 1)
            overlapped = true;
    }
    void leave() { --inside; }
};

class GLDriverLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!onLlvmpipe())
            GTEST_SKIP() << "the lock is taken on llvmpipe only";
    }
};

TEST_F(GLDriverLockTest, AWaitingThreadDrawsAtTheHoldersNextGiveWayNeverAlongside)
{
    Occupancy gl;
    std::atomic<bool> otherStarted{false};
    std::atomic<int> otherTurns{0};
    constexpr int kTurns = 50;

    std::thread other([&] {
        zvtest::GLTestContext context;
        auto* f = context.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        otherStarted = true;
        for (int i = 0; i < kTurns; ++i) {
            const TGLDriverLock::Section section;
            EXPECT_TRUE(TGLDriverLock::held());
            gl.enter();
            drawOnce(f);
            gl.leave();
            ++otherTurns;
        }
    });

    std::thread holder([&] {
        zvtest::GLTestContext context;
        auto* f = context.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        const TGLDriverLock::Section section; // held from here to the end: only giveWay lets the other in
        while (!otherStarted)
            std::this_thread::yield();
        const QDeadlineTimer deadline(30000);
        while (otherTurns < kTurns && !deadline.hasExpired()) {
            gl.enter();
            drawOnce(f);
            gl.leave();
            TGLDriverLock::giveWay();
        }
    });

    holder.join();
    other.join();
    EXPECT_EQ(otherTurns, kTurns) << "the holder's giveWay did not let the waiting thread in";
    EXPECT_FALSE(gl.overlapped) << "two threads were inside the lock at once";
    EXPECT_FALSE(TGLDriverLock::held());
}

TEST_F(GLDriverLockTest, HoldIsAStateAndPauseGivesItBack)
{
    zvtest::GLTestContext context;
    TGLDriverLock::hold();
    TGLDriverLock::hold();
    EXPECT_TRUE(TGLDriverLock::held());
    {
        const TGLDriverLock::Section nested; // already held: leaves it held
    }
    EXPECT_TRUE(TGLDriverLock::held());
    {
        const TGLDriverLock::Pause waiting;
        EXPECT_FALSE(TGLDriverLock::held());
        std::atomic<bool> otherDrew{false};
        std::thread other([&] {
            zvtest::GLTestContext otherContext;
            const TGLDriverLock::Section section;
            otherDrew = true;
        });
        other.join();
        EXPECT_TRUE(otherDrew);
    }
    EXPECT_TRUE(TGLDriverLock::held());
    TGLDriverLock::release();
    TGLDriverLock::release();
    EXPECT_FALSE(TGLDriverLock::held());
}

TEST_F(GLDriverLockTest, AThreadThatEndsHoldingLetsGo)
{
    std::thread([] {
        zvtest::GLTestContext context;
        TGLDriverLock::hold();
    }).join();
    std::atomic<bool> drew{false};
    std::thread([&] {
        zvtest::GLTestContext context;
        const TGLDriverLock::Section section;
        drew = true;
    }).join();
    EXPECT_TRUE(drew);
}

// What the render thread saw at each step of its frames.
struct FrameRecord
{
    std::atomic<int> frames{0};
    std::atomic<int> unheld{0};

    void check()
    {
        if (!TGLDriverLock::held())
            ++unheld;
    }
};

TEST_F(GLDriverLockTest, EveryFrameOfAWindowAndItsGrabDrawUnderTheLockAndLetGo)
{
    TSceneGraphDriverLock::install();
    QQuickWindow window;
    window.resize(320, 200);
    auto* item = new QQuickItem(window.contentItem()); // owned by the window's content
    item->setSize(QSizeF(10, 10));
    FrameRecord record;
    window.show(); // the lock takes the window as it is shown
    // Connected after the lock's own slots, so they run inside its hold.
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, [&] { record.check(); });
    QObject::connect(&window, &QQuickWindow::beforeRendering, [&] { record.check(); });
    QObject::connect(&window, &QQuickWindow::afterRendering, [&] {
        record.check();
        ++record.frames;
    });

    // A server-like thread draws under the lock all along, giving way per draw.
    std::atomic<bool> stop{false};
    std::atomic<int> serverDraws{0};
    std::thread server([&] {
        zvtest::GLTestContext context;
        auto* f = context.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        const TGLDriverLock::Section section;
        while (!stop) {
            drawOnce(f);
            ++serverDraws;
            TGLDriverLock::giveWay();
        }
    });
    QTimer redraw;
    QObject::connect(&redraw, &QTimer::timeout, &window, &QQuickWindow::update);
    redraw.start(5);
    EXPECT_TRUE(waitFor([&] { return record.frames >= 30 && serverDraws >= 30; }))
        << record.frames << " frames, " << serverDraws << " server draws";
    stop = true;
    server.join();
    redraw.stop();

    // A grab renders without a swap; the idle render thread lets go after it.
    EXPECT_FALSE(window.grabWindow().isNull());
    std::atomic<bool> drewAfterGrab{false};
    std::thread after([&] {
        zvtest::GLTestContext context;
        const TGLDriverLock::Section section;
        drewAfterGrab = true;
    });
    const bool letGo = waitFor([&] { return drewAfterGrab.load(); }, 10000);
    EXPECT_TRUE(letGo) << "the render thread kept the lock after a grab";
    if (!letGo)
        window.hide(); // its render thread stops, and lets go as it ends
    after.join();
    EXPECT_EQ(record.unheld, 0) << "a frame drew without the lock";
}

} // namespace
