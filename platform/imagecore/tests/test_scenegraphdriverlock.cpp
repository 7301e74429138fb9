// A Qt Quick window's GL work on its render thread, under the driver lock on
// llvmpipe while an image-server-like thread draws: the scene graph's start,
// textures deleted after a frame's synchronisation, a window's hide, and the
// nodes, textures and context freed when a window goes (by deleteLater),
// shown or hidden. A step taken while the server draws is counted; the lock
// is free again after each.
#include "../TSceneGraphDriverLock.h"
#include "EffectTestSupport.h"
#include "GLTestContext.h"
#include "TGLDriverLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QTimer>
#include <gtest/gtest.h>
#include <atomic>
#include <malloc.h>
#include <memory>
#include <random>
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

} // namespace
