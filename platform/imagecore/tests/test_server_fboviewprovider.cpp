// The frame-buffer view provider of the image server: keys, requests, the
// published textures (copied, fitted to the desired size, readable in another
// context), re-emission, holds, and which textures it frees on release,
// withdrawal and over thousands of publications.
#include "../TImpRequestQueue.h"
#include "EffectTestSupport.h"
#include "GLTestContext.h"
#include "ProvidedTextures.h"
#include "TFboViewProvider.h"
#include "TImpServer.h"
#include "TImpServerThread.h"
#include "TSFbo.h"
#include "ViewTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace {

using effecttest::waitFor;

// Each test asks for a key, publishes ramps on the server thread and checks what the provider
// announces and keeps. An announcement is recorded on the emitting thread under a mutex, and the
// test reads it through a copy of that list. Holds are taken by direct call, while releases mostly
// go through the provider's event queue, so an empty job sent through onServer() lets the server
// catch up before anything is counted. Texture names are checked from separate contexts, which
// works only because those contexts share textures with the server's.
bool onServer(const std::function<void()>& fn)
{
    // The flag is shared, not a local, because the wait can give up while the job is still queued;
    // the job then writes to memory it co-owns.
    auto done = std::make_shared<std::atomic<bool>>(false);
    TImpRequestQueue::instance().enqueue({0, TImpRequest::Output, "providertest", [fn, done] {
                                              fn();
                                              *done = true;
                                          }});
    return waitFor([&] { return done->load(); });
}

// Server thread: a horizontal ramp, so a fitted copy still tells left from right.
TSFbo ramp(int width, int height, float scale = 1.f)
{
    cv::Mat m(height, width, CV_8UC4);
    // Red runs from 0 to 255 whatever the width: for width 60, column 0 gets 0 and column 59 gets
    // 255 * 59 / 59 = 255. The max() keeps a one-column image from dividing by zero.
    for (int x = 0; x < width; ++x)
        m.col(x).setTo(cv::Scalar(255 * x / std::max(1, width - 1), 40, 200, 255));
    TSFbo fbo(m, GL_RGBA8);
    fbo.setScale(scale);
    return fbo;
}

// The count is not limited to the provider's textures, so callers compare it with an earlier
// baseline and not with an absolute number.
int liveTextures()
{
    zvtest::GLTestContext gl;
    return viewtest::countLiveTextures(gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>());
}

// One textureReady emission, with the thread it was emitted on.
struct Announcement
{
    uint key;
    int texture;
    QSize size;
    float scale;
    QThread* thread;
};

class FboViewProvider : public effecttest::ServerTest
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        m_provider = TImpServerThread::m_fboViewProvider_p;
        ASSERT_NE(m_provider, nullptr);
        m_textures = std::make_unique<ProvidedTextures>(m_provider);
        // With a direct connection the lambda runs inside the emission, on the emitting thread.
        // That makes the recorded thread meaningful, requires the mutex, and means seen() is
        // complete as soon as publish() returns, without serving events.
        QObject::connect(m_provider, &TFboViewProvider::textureReady, m_provider,
                         [this](uint key, int texture, QSize size, float scale) {
                             std::lock_guard<std::mutex> lock(m_mutex);
                             m_seen.push_back({key, texture, size, scale, QThread::currentThread()});
                         }, Qt::DirectConnection);
    }
    std::vector<Announcement> seen()
    {
        // Returns a copy, so callers can index it without the lock while the server goes on
        // announcing.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    void publish(uint key, int width, int height, float scale = 1.f)
    {
        // The ramp is built inside the job because creating a TSFbo needs the server thread's
        // context; the arguments are captured by value.
        ASSERT_TRUE(onServer([=] { m_provider->publish(key, ramp(width, height, scale)); }));
    }
    // Queued, as the nodes reach the slot.
    void release(int texture)
    {
        QMetaObject::invokeMethod(m_provider, "releaseTexture", Qt::QueuedConnection, Q_ARG(int, texture));
        // The empty job is sent after the release, so the tests take the release as handled once
        // this returns.
        ASSERT_TRUE(onServer([] {}));
    }
    // Whether the name still is a texture, seen from another context of the group.
    static bool alive(int texture)
    {
        // glIsTexture answers false for a deleted name, so this tells a freed texture from one
        // that is kept.
        zvtest::GLTestContext gl;
        return gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>()->glIsTexture(GLuint(texture));
    }
    // The textures the provider keeps once the server ran what was queued.
    int held()
    {
        EXPECT_TRUE(onServer([] {}));
        return m_textures->count();
    }

    TFboViewProvider* m_provider = nullptr;
    std::unique_ptr<ProvidedTextures> m_textures;
    std::mutex m_mutex;
    std::vector<Announcement> m_seen;
};

TEST(FboViewProviderKey, EqualTriplesGiveEqualKeysAndEachPartCounts)
{
    const uint base = TFboViewProvider::key("", 7, "_output_");
    EXPECT_EQ(base, TFboViewProvider::key(QString(), 7, QStringLiteral("_output_")));
    // The first three each change one part of the base triple; a key that ignored a part would
    // equal the base here.
    const uint others[] = {TFboViewProvider::key("", 7, "_input_"), TFboViewProvider::key("", 8, "_output_"),
                           TFboViewProvider::key("c0ffee", 7, "_output_"), TFboViewProvider::key("", 0, "")};
    for (uint other : others)
        EXPECT_NE(base, other);
}

TEST_F(FboViewProvider, LivesOnTheServerThreadWhileTheServerRuns)
{
    EXPECT_EQ(m_provider->thread(), static_cast<QThread*>(TImpServerThread::current()));
    // Stopping the server must also clear the static pointer, or later callers would reach a
    // provider that is gone.
    m_server.reset();
    EXPECT_EQ(TImpServerThread::m_fboViewProvider_p, nullptr);
}

TEST_F(FboViewProvider, PublishesRequestedKeysOnlyAsReadableCopiesFittedToTheDesiredSize)
{
    const uint unrequested = TFboViewProvider::key("", 1, "_output_");
    // Without a request the publication must neither announce nor keep a texture.
    publish(unrequested, 60, 40);
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(held(), 0);

    struct Case
    {
        QList<QSize> desired; // one insertReq each
        QSize image;
        float imageScale;
        QSize expected;
        float expectedScale;
    };
    // The smaller of the two side ratios decides the fit: 600x400 into 100x100 gives min(100/600,
    // 100/400) = 1/6, so 100 by 66.67, cut to 66. The announced scale is the image's scale times
    // that factor, which is why the first case stays at 0.5.
    const Case cases[] = {
        {{QSize()}, {600, 400}, 0.5f, {600, 400}, 0.5f},              // full size
        {{QSize(100, 100)}, {600, 400}, 1.f, {100, 66}, 100.f / 600}, // fitted, aspect kept
        {{QSize(1000, 1000)}, {600, 400}, 1.f, {600, 400}, 1.f},      // never enlarged
        {{QSize(50, 50), QSize(200, 200)}, {600, 400}, 1.f, {200, 133}, 200.f / 600}, // the largest wins
        {{QSize(50, 50), QSize()}, {600, 400}, 1.f, {600, 400}, 1.f}, // one view wants it all
    };
    int node = 10;
    for (const Case& c : cases) {
        // A new node number gives each case its own key, so the requests left from one case cannot
        // enlarge the next one.
        const uint key = TFboViewProvider::key("", ++node, "_output_");
        for (const QSize& size : c.desired)
            m_provider->insertReq(key, size);
        EXPECT_TRUE(m_provider->hasRequest(key));
        const size_t before = seen().size();
        publish(key, c.image.width(), c.image.height(), c.imageScale);
        // Exactly one announcement per publication, even when two requests were inserted for the
        // key.
        ASSERT_EQ(seen().size(), before + 1);
        const Announcement a = seen().back();
        EXPECT_EQ(a.key, key);
        EXPECT_EQ(a.size, c.expected) << node;
        EXPECT_NEAR(a.scale, c.expectedScale, 1e-6) << node;
        EXPECT_EQ(a.thread, static_cast<QThread*>(TImpServerThread::current()));

        // Readable in another context of the group: the left and right ends of the ramp.
        zvtest::GLTestContext gl;
        auto* f = gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        // Framebuffer objects are not shared between contexts, textures are; so the reading
        // framebuffer is made and deleted here and only the texture comes from the server.
        GLuint fbo = 0;
        f->glGenFramebuffers(1, &fbo);
        f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GLuint(a.texture), 0);
        uchar left[4] = {}, right[4] = {};
        f->glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, left);
        f->glReadPixels(a.size.width() - 1, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, right);
        f->glDeleteFramebuffers(1, &fbo);
        // The limits leave room for the shrinking. In the 100-pixel case the first pixel stands
        // for source columns 0 to 5, red 0 to 2, and the last for columns 594 to 599, red 252 to
        // 255.
        EXPECT_LE(left[0], 3);
        EXPECT_GE(right[0], 252);
        EXPECT_NEAR(left[2], 200, 1);
    }
}

TEST_F(FboViewProvider, RequestsAreCountedAndEmitTextureRepeatsTheCurrentOne)
{
    const uint key = TFboViewProvider::key("", 3, "_output_");
    m_provider->insertReq(key, QSize());
    m_provider->insertReq(key, QSize());
    // Two inserts and one removal leave one request, so the key stays active.
    m_provider->removeReq(key);
    m_provider->removeReq(TFboViewProvider::key("", 4, "_output_")); // never inserted
    EXPECT_TRUE(m_provider->hasRequest(key));
    publish(key, 30, 20);
    // The width of 31 tells this texture from the first, so the repeat below can be recognised as
    // the newest.
    publish(key, 31, 20);

    QMetaObject::invokeMethod(m_provider, "emitTexture", Qt::QueuedConnection, Q_ARG(uint, key));
    QMetaObject::invokeMethod(m_provider, "emitTexture", Qt::QueuedConnection, Q_ARG(uint, 12345u));
    ASSERT_TRUE(onServer([] {}));
    const std::vector<Announcement> all = seen();
    // Two publications and one repeat; the emitTexture call for the unknown key 12345 adds
    // nothing.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].texture, all[1].texture);
    EXPECT_EQ(all[2].size, QSize(31, 20));

    // The second removal takes the count to zero, which withdraws the key.
    m_provider->removeReq(key);
    EXPECT_FALSE(m_provider->hasRequest(key));
    publish(key, 32, 20);
    EXPECT_EQ(seen().size(), 3u) << "a withdrawn key gets no new textures";
}

TEST_F(FboViewProvider, AHeldTextureLivesUntilItsLastHoldEndsWhateverIsPublishedMeanwhile)
{
    const uint key = TFboViewProvider::key("", 5, "_output_");
    m_provider->insertReq(key, QSize());
    publish(key, 16, 16);
    const int first = seen().back().texture;
    EXPECT_FALSE(m_provider->holdTexture(TFboViewProvider::key("", 6, "_output_"), first)) << "another key";
    EXPECT_FALSE(m_provider->holdTexture(key, first + 1000)) << "not announced";
    release(0);
    release(first); // never held: the newest is kept
    EXPECT_EQ(held(), 1);

    // Two views show the first; the server publishes many more before their nodes swap.
    ASSERT_TRUE(m_provider->holdTexture(key, first));
    // Holds are counted: two on the same texture need two releases before it may go.
    ASSERT_TRUE(m_provider->holdTexture(key, first));
    for (int i = 0; i < 20; ++i)
        publish(key, 16, 17 + i);
    const int newest = seen().back().texture;
    EXPECT_TRUE(alive(first));
    EXPECT_EQ(held(), 2) << "the held one and the newest; the others are freed unshown";
    // The last but one announcement is the 19th of the loop, replaced by the 20th before anybody
    // held it.
    const int overtaken = seen()[seen().size() - 2].texture;
    EXPECT_FALSE(m_provider->holdTexture(key, overtaken)) << "replaced and held by nobody: gone";

    release(first);
    EXPECT_TRUE(alive(first)) << "the second view still shows it";
    release(first);
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(alive(newest));

    // Withdrawn while shown: the shown texture lives until its hold ends.
    ASSERT_TRUE(m_provider->holdTexture(key, newest));
    m_provider->removeReq(key);
    // One key more than the provider keeps withdrawn, enough to push the first key out while its
    // texture is still held.
    for (int i = 0; i < TFboViewProvider::kMaxWithdrawn + 1; ++i) {
        const uint other = TFboViewProvider::key("", 200 + i, "_output_");
        m_provider->insertReq(other, QSize());
        publish(other, 8, 8);
        m_provider->removeReq(other);
    }
    ASSERT_TRUE(onServer([] {}));
    EXPECT_TRUE(alive(newest)) << "its key was dropped, its view still shows it";
    // One texture for the hold, plus one for each withdrawn key still kept.
    EXPECT_EQ(held(), 1 + TFboViewProvider::kMaxWithdrawn);
    release(newest);
    EXPECT_EQ(held(), TFboViewProvider::kMaxWithdrawn);
}

TEST_F(FboViewProvider, WithdrawnKeysAreBoundedAndARepeatedRequestRevivesOne)
{
    std::vector<uint> keys;
    // Three keys over the limit, so the three oldest must lose their textures.
    for (int i = 0; i < TFboViewProvider::kMaxWithdrawn + 3; ++i) {
        keys.push_back(TFboViewProvider::key("preset", 100 + i, "_output_"));
        m_provider->insertReq(keys.back(), QSize(8, 8));
        publish(keys.back(), 8, 8);
        m_provider->removeReq(keys.back());
    }
    EXPECT_EQ(held(), TFboViewProvider::kMaxWithdrawn);

    m_provider->insertReq(keys.back(), QSize(8, 8));
    // The revived key still has its texture, so it can be announced again without a new
    // publication.
    QMetaObject::invokeMethod(m_provider, "emitTexture", Qt::QueuedConnection, Q_ARG(uint, keys.back()));
    ASSERT_TRUE(onServer([] {}));
    EXPECT_EQ(seen().back().key, keys.back());
    EXPECT_EQ(seen().size(), keys.size() + 1);
}

TEST_F(FboViewProvider, ThousandsOfPublicationsWithHoldsAndReleasesLeakNoTexture)
{
    const uint key = TFboViewProvider::key("", 9, "_output_");
    m_provider->insertReq(key, QSize(64, 64));
    publish(key, 64, 64);
    const int baseline = liveTextures();
    // A view that takes every second texture and drops the one it showed.
    ASSERT_TRUE(onServer([&] {
        int shown = 0;
        for (int i = 0; i < 3000; ++i) {
            // Widths run from 64 to 68 against a desired 64x64, so some images are copied as they
            // are and others shrunk, 65x64 to 64x63 for example.
            m_provider->publish(key, ramp(64 + i % 5, 64));
            if (i % 2 == 0)
                continue;
            const int next = seen().back().texture;
            // The next texture is held before the shown one is released, as a view swapping
            // textures would do.
            ASSERT_TRUE(m_provider->holdTexture(key, next));
            if (shown != 0)
                m_provider->releaseTexture(shown);
            shown = next;
        }
        // The last round, i = 2999, is odd, so the texture released here is also the newest. It
        // stays as the key's current one, hence the count of 1 below.
        m_provider->releaseTexture(shown);
    }));
    EXPECT_EQ(held(), 1);
    EXPECT_LE(liveTextures(), baseline);
    m_provider->removeReq(key);
    for (int i = 0; i < TFboViewProvider::kMaxWithdrawn; ++i) {
        const uint other = TFboViewProvider::key("", 300 + i, "_output_");
        m_provider->insertReq(other, QSize(4, 4));
        publish(other, 4, 4);
        m_provider->removeReq(other);
    }
    EXPECT_EQ(held(), TFboViewProvider::kMaxWithdrawn) << "the first key's texture went with its slot";
    // The first key's texture is gone and kMaxWithdrawn others came, so the count should be about
    // baseline - 1 + kMaxWithdrawn; the strict comparison catches a first texture that stayed.
    EXPECT_LT(liveTextures(), baseline + TFboViewProvider::kMaxWithdrawn);
}

} // namespace
