// A Qt Quick window's GL work on its render thread, under the driver lock on
// llvmpipe while an image-server-like thread draws: the scene graph's start,
// textures deleted after a frame's synchronisation, a window's hide, and the
// nodes, textures and context freed when a window goes (by deleteLater),
// shown or hidden. A step taken while the server draws is counted; the lock
// is free again after each. Windows and dialog boxes made, shown, hidden and
// deleted in every order never leave a thread waiting for the lock on a thread
// that waits for it: a watchdog ends a run that stops with every thread's stack.
#include "../TSceneGraphDriverLock.h"
#include "EffectTestSupport.h"
#include "GLTestContext.h"
#include "TGLDriverLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QTimer>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

const bool g_threadedRenderLoop = qputenv("QSG_RENDER_LOOP", "threaded");

// Freed driver blocks are unmapped at once, so a late read faults.
const bool g_unmapFreedBlocks = mallopt(M_MMAP_THRESHOLD, 64 * 1024) == 1;

using effecttest::settle;
using effecttest::waitFor;

// Render-thread steps, and those taken while the server drew.
struct Steps
{
    std::atomic<bool> serverDraws{false}; // all along but in its giveWay
    std::atomic<int> texturesMade{0};
    std::atomic<int> texturesDeleted{0};
    std::atomic<int> nodesDeleted{0};
    std::atomic<int> invalidations{0};
    std::atomic<int> beside{0};

    void check()
    {
        if (serverDraws)
            ++beside;
    }
};

Steps g_steps;

QOpenGLFunctions_3_3_Core* gl()
{
    return QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_3_Core>();
}

// A texture of its own, made and deleted by GL calls on the render thread.
class OwnTexture : public QSGTexture
{
public:
    OwnTexture()
    {
        g_steps.check();
        ++g_steps.texturesMade;
        const std::vector<quint32> pixels(kSide * kSide, 0xff3366ffu);
        gl()->glGenTextures(1, &m_name);
        gl()->glBindTexture(GL_TEXTURE_2D, m_name);
        gl()->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    ~OwnTexture() override
    {
        g_steps.check();
        ++g_steps.texturesDeleted;
        if (QOpenGLContext::currentContext())
            gl()->glDeleteTextures(1, &m_name);
    }
    int textureId() const override { return int(m_name); }
    QSize textureSize() const override { return QSize(kSide, kSide); }
    bool hasAlphaChannel() const override { return false; }
    bool hasMipmaps() const override { return false; }
    void bind() override { gl()->glBindTexture(GL_TEXTURE_2D, m_name); }

private:
    static constexpr int kSide = 64;
    GLuint m_name = 0;
};

class OwnNode : public QSGSimpleTextureNode
{
public:
    ~OwnNode() override
    {
        g_steps.check();
        ++g_steps.nodesDeleted;
        delete texture();
    }
};

// Shows a new texture each frame and lets the last one go by deleteLater,
// as an image view does.
class ChangingItem : public QQuickItem
{
public:
    explicit ChangingItem(QQuickItem* parent)
        : QQuickItem(parent)
    {
        setFlag(ItemHasContents);
        setSize(QSizeF(160, 120));
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<OwnNode*>(old);
        if (!node)
            node = new OwnNode;
        else
            node->texture()->deleteLater();
        node->setTexture(new OwnTexture);
        node->setRect(boundingRect());
        update();
        return node;
    }
};

std::unique_ptr<QQuickWindow> changingWindow()
{
    auto window = std::make_unique<QQuickWindow>();
    window->resize(320, 200);
    new ChangingItem(window->contentItem()); // owned by the window's content
    QObject::connect(window.get(), &QQuickWindow::sceneGraphInvalidated, [] {
        g_steps.check();
        ++g_steps.invalidations;
    });
    return window;
}

bool onLlvmpipe()
{
    zvtest::GLTestContext context;
    const auto* renderer = reinterpret_cast<const char*>(context.context()->functions()->glGetString(GL_RENDERER));
    return renderer && QByteArray(renderer).contains("llvmpipe");
}

// As the image server: scenes of many small draws binding textures of the
// shared group, flushed per scene, giving way per draw.
class ServerDraws
{
public:
    ServerDraws()
        : m_thread([this] { run(); })
    {
    }
    ~ServerDraws()
    {
        m_stop = true;
        m_thread.join();
    }
    int scenes() const { return m_scenes; }

private:
    void run()
    {
        zvtest::GLTestContext context;
        auto* f = context.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        const TGLDriverLock::Section section;
        g_steps.serverDraws = true;
        std::vector<GLuint> names(256);
        f->glGenTextures(int(names.size()), names.data());
        const std::vector<quint32> pixels(16, 0xff996633u);
        for (GLuint name : names) {
            f->glBindTexture(GL_TEXTURE_2D, name);
            f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        }
        GLuint target = 0;
        GLuint fbo = 0;
        f->glGenTextures(1, &target);
        f->glBindTexture(GL_TEXTURE_2D, target);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2048, 2048, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        f->glGenFramebuffers(1, &fbo);
        f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        std::mt19937 random(99);
        while (!m_stop) {
            f->glClear(GL_COLOR_BUFFER_BIT);
            for (int d = 0; d < 64; ++d) {
                f->glBindTexture(GL_TEXTURE_2D, names[random() % names.size()]);
                f->glEnable(GL_SCISSOR_TEST);
                f->glScissor(int(random() % 2000), int(random() % 2000), 40, 40);
                f->glClear(GL_COLOR_BUFFER_BIT);
                f->glDisable(GL_SCISSOR_TEST);
                g_steps.serverDraws = false;
                TGLDriverLock::giveWay();
                g_steps.serverDraws = true;
            }
            f->glFlush();
            ++m_scenes;
        }
        f->glFinish();
        g_steps.serverDraws = false;
    }

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_scenes{0};
    std::thread m_thread;
};

// True when another thread gets the lock soon: no render thread kept it.
bool lockIsFree()
{
    auto drew = std::make_shared<std::atomic<bool>>(false);
    std::thread other([drew] {
        zvtest::GLTestContext context;
        const TGLDriverLock::Section section;
        *drew = true;
    });
    const bool free = waitFor([&] { return drew->load(); }, 10000);
    other.detach(); // a kept lock must not hang the test as well
    return free;
}

class SceneGraphDriverLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!onLlvmpipe())
            GTEST_SKIP() << "the lock is taken on llvmpipe only";
        TSceneGraphDriverLock::install();
    }

    // Lets the windows draw a few frames beside the server.
    void drawFrames(int count)
    {
        const int made = g_steps.texturesMade;
        EXPECT_TRUE(waitFor([&] { return g_steps.texturesMade >= made + count; }))
            << "no frames beside the server";
    }
};

TEST_F(SceneGraphDriverLockTest, TexturesLetGoInFramesAndWindowsThatHideOrGoDrawUnderTheLock)
{
    ServerDraws server;
    auto kept = changingWindow();
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        auto going = changingWindow();
        kept->show();
        going->show();
        drawFrames(20);
        kept->hide();
        if (round % 2 == 1)
            going->hide();
        going.release()->deleteLater(); // its nodes, textures and context go
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle(50);
        EXPECT_TRUE(lockIsFree()) << "a hidden or deleted window's render thread kept the lock, round " << round;
    }
    EXPECT_GT(server.scenes(), 0);
    EXPECT_GT(g_steps.texturesDeleted, 100);
    EXPECT_GE(g_steps.nodesDeleted, kRounds);
    EXPECT_GE(g_steps.invalidations, kRounds);
    EXPECT_EQ(g_steps.beside, 0) << "render-thread GL work beside the server's";
}

// Ends the process when a round does not end in time, so that a deadlock
// fails the run instead of hanging it; the crash handler linked in writes
// every thread's stack as it aborts.
class Watchdog
{
public:
    using Clock = std::chrono::steady_clock;

    explicit Watchdog(std::chrono::seconds limit)
        : m_limit(limit)
        , m_deadline(Clock::now() + limit)
        , m_thread([this] { run(); })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void starts(std::string round)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_round = std::move(round);
        m_deadline = Clock::now() + m_limit;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            if (Clock::now() >= m_deadline) {
                std::fprintf(stderr, "Failure: deadlock: %s did not end within %lld s\n", m_round.c_str(),
                             static_cast<long long>(m_limit.count()));
                std::fflush(stderr);
                std::abort();
            }
            m_wake.wait_until(lock, m_deadline);
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Clock::time_point m_deadline;
    std::string m_round = "the first round";
    bool m_stop = false;
    std::thread m_thread;
};

// The GUI thread turns to its events one batch at a time, as its event loop
// does, for up to `msec`, until `condition` holds.
bool turnUntil(const std::function<bool()>& condition, int msec)
{
    QDeadlineTimer deadline(msec);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return true;
}

void deleteNow(QObject* object)
{
    object->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A one-shot error box as the program has it: a holder item with a dialog
// box of Qt Quick Dialogs, which gets a window of its own.
const char kErrorBox[] = R"(
import QtQuick 2.5
import QtQuick.Dialogs 1.2
Item {
    property alias box: box
    Dialog {
        id: box
        title: "ERROR"
        width: 400
        height: 300
        Text { text: "The preset could not be saved." }
    }
}
)";

// What one round of the life-cycle test has at hand.
class Round
{
public:
    Round(int index, QQmlComponent& errorBox)
        : m_pause(index % 8)
        , m_errorBox(errorBox)
    {
    }

    // Rounds differ in how long a step waits: 0 to 7 ms.
    int pause() const { return m_pause; }

    std::unique_ptr<QQuickWindow> window = changingWindow();

    bool firstFrame()
    {
        const int made = g_steps.texturesMade;
        return waitFor([&] { return window->isExposed() && g_steps.texturesMade >= made + 2; });
    }

    // Hidden before the X server's expose of its showing has come: the
    // expose may then reach it while it is hidden, and it renders until the
    // unmapping's expose follows. It goes as soon as it shows so.
    void hideBeforeTheExpose(QQuickWindow& shown, const std::function<void()>& hide)
    {
        QThread::msleep(m_pause);
        hide();
        turnUntil([&] { return shown.isExposed(); }, 30);
        if (shown.isExposed() && !shown.isVisible())
            ++lateExposes;
    }

    // Opens the box and runs `live` on its window; then the holder goes, and
    // with it the box's window, whatever way Qt Quick Dialogs deletes it.
    void liveAsErrorBox(const std::function<void(QObject& box, QQuickWindow& boxWindow)>& live)
    {
        window.reset();
        const QWindowList before = QGuiApplication::allWindows();
        QObject* holder = m_errorBox.create();
        ASSERT_TRUE(holder) << m_errorBox.errorString().toStdString();
        auto* box = holder->property("box").value<QObject*>();
        QMetaObject::invokeMethod(box, "open");
        QPointer<QQuickWindow> boxWindow;
        for (QWindow* made : QGuiApplication::allWindows()) {
            if (!before.contains(made))
                boxWindow = qobject_cast<QQuickWindow*>(made);
        }
        ASSERT_TRUE(boxWindow) << "the box opened no window";
        live(*box, *boxWindow);
        deleteNow(holder);
        EXPECT_TRUE(turnUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return boxWindow.isNull();
        }, 10000)) << "the box's window stayed";
    }

    int lateExposes = 0;

private:
    int m_pause;
    QQmlComponent& m_errorBox;
};

struct Life
{
    const char* name;
    std::function<void(Round&)> live; // the window left is deleted by deleteLater
};

const std::vector<Life>& lives()
{
    static const std::vector<Life> table = {
        {"a window never shown", [](Round&) {}},
        {"a window deleted before it is exposed", [](Round& r) { r.window->show(); }},
        {"a visible window", [](Round& r) {
             r.window->show();
             EXPECT_TRUE(r.firstFrame());
         }},
        {"a hidden window", [](Round& r) {
             r.window->show();
             EXPECT_TRUE(r.firstFrame());
             r.window->hide();
         }},
        {"a hidden window deleted at once", [](Round& r) {
             r.window->show();
             EXPECT_TRUE(r.firstFrame());
             r.window->hide();
             settle(r.pause());
             r.window.reset();
         }},
        {"a window hidden before its first expose", [](Round& r) {
             r.window->show();
             r.hideBeforeTheExpose(*r.window, [&] { r.window->hide(); });
         }},
        {"a window shown again after it hid", [](Round& r) {
             r.window->show();
             EXPECT_TRUE(r.firstFrame());
             r.window->hide();
             settle(r.pause());
             r.window->show();
         }},
        {"an error box deleted as it opens", [](Round& r) {
             r.liveAsErrorBox([](QObject&, QQuickWindow&) {});
         }},
        {"an error box deleted while shown", [](Round& r) {
             r.liveAsErrorBox([&](QObject&, QQuickWindow& boxWindow) {
                 EXPECT_TRUE(waitFor([&] { return boxWindow.isExposed(); }));
                 settle(r.pause());
             });
         }},
        {"an error box deleted after it closed", [](Round& r) {
             r.liveAsErrorBox([&](QObject& box, QQuickWindow& boxWindow) {
                 EXPECT_TRUE(waitFor([&] { return boxWindow.isExposed(); }));
                 QMetaObject::invokeMethod(&box, "close");
                 settle(r.pause());
             });
         }},
        {"an error box closed before its first expose", [](Round& r) {
             r.liveAsErrorBox([&](QObject& box, QQuickWindow& boxWindow) {
                 r.hideBeforeTheExpose(boxWindow, [&] { QMetaObject::invokeMethod(&box, "close"); });
             });
         }},
    };
    return table;
}

TEST_F(SceneGraphDriverLockTest, WindowsAndBoxesMadeShownHiddenAndDeletedInAnyOrderNeverDeadlock)
{
    ServerDraws server;
    Watchdog watchdog(std::chrono::seconds(60));
    QQmlEngine engine;
    QQmlComponent errorBox(&engine);
    errorBox.setData(kErrorBox, QUrl(QStringLiteral("memory:/ErrorBox.qml")));
    ASSERT_TRUE(waitFor([&] { return !errorBox.isLoading(); }));
    ASSERT_TRUE(errorBox.isReady()) << errorBox.errorString().toStdString();
    constexpr int kRoundsPerLife = 30;
    const int rounds = int(lives().size()) * kRoundsPerLife;
    int lateExposes = 0;
    for (int index = 0; index < rounds && !HasFailure(); ++index) {
        const Life& life = lives()[index % lives().size()];
        watchdog.starts("round " + std::to_string(index) + " (" + life.name + ")");
        Round round(index / int(lives().size()), errorBox);
        life.live(round);
        if (round.window)
            deleteNow(round.window.release());
        lateExposes += round.lateExposes;
    }
    watchdog.starts("the check of the lock");
    EXPECT_TRUE(lockIsFree()) << "a deleted window's render thread kept the lock";
    EXPECT_GT(server.scenes(), 0);
    EXPECT_EQ(g_steps.beside, 0) << "render-thread GL work beside the server's";
    EXPECT_GT(lateExposes, 0) << "no window was exposed while hidden as it went";
}

} // namespace
