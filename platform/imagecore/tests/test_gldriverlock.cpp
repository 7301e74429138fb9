// The driver lock on llvmpipe: two threads never draw at once, a waiting
// thread comes in at the holder's first giveWay after its slice, a Qt Quick window's frames
// (a grab's included) draw under it on the render thread and let go after,
// and shared contexts drawing the way that crashes the driver without it
// (big scenes of many textures reset while another context's draws check
// them) run through.
#include "../TSceneGraphDriverLock.h"
#include "EffectTestSupport.h"
#include "GLTestContext.h"
#include "TGLDriverLock.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <malloc.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// The races these tests look for need a render thread of the window's own.
const bool g_threadedRenderLoop = qputenv("QSG_RENDER_LOOP", "threaded");

// The driver's scene blocks (64 KiB) are unmapped as soon as they are freed,
// so a read of a freed one faults at once instead of finding stale data.
const bool g_unmapFreedBlocks = mallopt(M_MMAP_THRESHOLD, 64 * 1024) == 1;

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

TEST_F(GLDriverLockTest, AWaitingThreadDrawsAtTheHoldersGiveWayAfterItsSliceNeverAlongside)
{
    Occupancy gl;
    std::atomic<bool> otherStarted{false};
    std::atomic<int> otherTurns{0};
    constexpr int kTurns = 50;
    // The holder's shortest stretch of draws between two turns of the other.
    double shortestStretchMs = 1e9;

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
        QElapsedTimer stretch;
        stretch.start();
        while (!otherStarted)
            std::this_thread::yield();
        const QDeadlineTimer deadline(30000);
        while (otherTurns < kTurns && !deadline.hasExpired()) {
            gl.enter();
            drawOnce(f);
            gl.leave();
            const int turns = otherTurns;
            const double heldMs = stretch.nsecsElapsed() * 1e-6;
            TGLDriverLock::giveWay();
            if (otherTurns != turns) {
                shortestStretchMs = std::min(shortestStretchMs, heldMs);
                stretch.restart();
            }
        }
    });

    holder.join();
    other.join();
    EXPECT_EQ(otherTurns, kTurns) << "the holder's giveWay did not let the waiting thread in";
    // A frame let in after every few milliseconds of a painting's work halves it.
    EXPECT_GE(shortestStretchMs, 31.0) << "the waiting thread came in before the holder's slice was over";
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

// A program of one vertex shader placing a small quad and a fragment shader
// summing `units` textures.
GLuint quadProgram(QOpenGLFunctions_3_3_Core* f, int units)
{
    const std::string vertex = "#version 330 core\nuniform vec4 rect;out vec2 uv;void main(){"
                               "vec2 p=vec2(gl_VertexID&1,gl_VertexID>>1);uv=p;"
                               "gl_Position=vec4(rect.xy+p*rect.zw,0,1);}";
    std::string fragment = "#version 330 core\nin vec2 uv;uniform sampler2D t[" + std::to_string(units)
                           + "];out vec4 c;void main(){c=vec4(0);";
    for (int i = 0; i < units; ++i)
        fragment += "c+=texture(t[" + std::to_string(i) + "],uv);";
    fragment += "}";
    const GLuint program = f->glCreateProgram();
    for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = f->glCreateShader(type);
        const char* text = source.c_str();
        f->glShaderSource(shader, 1, &text, nullptr);
        f->glCompileShader(shader);
        f->glAttachShader(program, shader);
        f->glDeleteShader(shader);
    }
    f->glLinkProgram(program);
    f->glUseProgram(program);
    for (int i = 0; i < units; ++i)
        f->glUniform1i(f->glGetUniformLocation(program, ("t[" + std::to_string(i) + "]").c_str()), i);
    return program;
}

std::vector<GLuint> textures(QOpenGLFunctions_3_3_Core* f, int count, int size)
{
    std::vector<GLuint> names(count);
    f->glGenTextures(count, names.data());
    const std::vector<GLuint> pixels(size * size, 0xff336699u);
    for (GLuint name : names) {
        f->glBindTexture(GL_TEXTURE_2D, name);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return names;
}

void bindTarget(QOpenGLFunctions_3_3_Core* f, int size)
{
    GLuint target = 0;
    GLuint fbo = 0;
    f->glGenTextures(1, &target);
    f->glBindTexture(GL_TEXTURE_2D, target);
    f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    f->glGenFramebuffers(1, &fbo);
    f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    f->glViewport(0, 0, size, size);
    GLuint vertexArray = 0;
    f->glGenVertexArrays(1, &vertexArray);
    f->glBindVertexArray(vertexArray);
}

void drawQuad(QOpenGLFunctions_3_3_Core* f, GLint rect, std::mt19937& random, float side)
{
    const float x = float(random() % 2000) / 1000.f - 1.f;
    const float y = float(random() % 2000) / 1000.f - 1.f;
    f->glUniform4f(rect, x, y, side, side);
    f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

TEST_F(GLDriverLockTest, SharedContextsDrawingTheWayThatCrashesTheDriverRunThrough)
{
    constexpr int kServerScenes = 12;
    // The frames' draws the server's giving way must let in while it runs:
    // a frame per scene. The server goes on past its scenes until they are
    // in (it hands over once per slice, however fast the machine draws).
    constexpr long kDrawsBeside = 64 * kServerScenes;
    std::atomic<int> scenes{0};
    std::atomic<bool> serverRunning{false}, serverDone{false};
    std::atomic<long> drawsBeside{0};

    // As the image server: one long run on a big target, scenes of many draws
    // that each bind 16 of 1024 textures, flushed per scene; gives way per draw.
    std::thread server([&] {
        zvtest::GLTestContext context;
        auto* f = context.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        const TGLDriverLock::Section section;
        constexpr int kUnits = 16;
        const GLint rect = f->glGetUniformLocation(quadProgram(f, kUnits), "rect");
        const std::vector<GLuint> names = textures(f, 1024, 4);
        bindTarget(f, 4096);
        std::mt19937 random(1234);
        const QDeadlineTimer deadline(20000);
        serverRunning = true;
        for (; scenes < kServerScenes || (drawsBeside < kDrawsBeside && !deadline.hasExpired()); ++scenes) {
            f->glClear(GL_COLOR_BUFFER_BIT);
            const int draws = 20 + int(random() % 200);
            for (int d = 0; d < draws; ++d) {
                for (int unit = 0; unit < kUnits; ++unit) {
                    f->glActiveTexture(GL_TEXTURE0 + unit);
                    f->glBindTexture(GL_TEXTURE_2D, names[random() % names.size()]);
                }
                drawQuad(f, rect, random, 0.004f);
                TGLDriverLock::giveWay();
            }
            f->glFlush();
            if (scenes % 12 == 11)
                f->glFinish();
        }
        serverRunning = false;
        serverDone = true;
    });

    // As two windows' render threads: frames of 64 tiny draws, a new texture
    // bound for each, under the lock per frame.
    std::vector<std::thread> frames;
    for (unsigned seed : {77u, 154u}) {
        frames.emplace_back([&, seed] {
            zvtest::GLTestContext context;
            auto* f = context.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
            TGLDriverLock::hold();
            const GLint rect = f->glGetUniformLocation(quadProgram(f, 1), "rect");
            const std::vector<GLuint> names = textures(f, 256, 8);
            bindTarget(f, 256);
            TGLDriverLock::release();
            std::mt19937 random(seed);
            for (long i = 0; !serverDone; ++i) {
                TGLDriverLock::hold();
                const bool beside = serverRunning;
                for (int d = 0; d < 64; ++d) {
                    f->glBindTexture(GL_TEXTURE_2D, names[(i * 64 + d) % names.size()]);
                    drawQuad(f, rect, random, 0.05f);
                }
                if (beside)
                    drawsBeside += 64;
                f->glFlush();
                TGLDriverLock::release();
            }
            const TGLDriverLock::Section last;
            f->glFinish();
        });
    }
    server.join();
    for (std::thread& frame : frames)
        frame.join();
    EXPECT_GE(scenes, kServerScenes);
    EXPECT_GE(drawsBeside, kDrawsBeside) << "the frames hardly drew beside the server";
}

} // namespace
