// Hand-over of images from the image server to the views by uid: delivery on
// the adapter's thread with size, scale and pixels; a view that is slow or
// reports done early; a destroyed view; a stopped server; and a real Qt Quick
// view on the threaded render loop, which shows the image and leaks no
// texture over thousands of hand-overs while the window redraws; a test's
// hold on the previews.
#include "../TDrawTextureRegistry.h"
#include "../TImpRequestQueue.h"
#include "DrawLog.h"
#include "EffectTestSupport.h"
#include "GLTestContext.h"
#include "PreviewGate.h"
#include "TDrawTextureBase.h"
#include "TEFactory.h"
#include "TEffect.h"
#include "TEffectWorker.h"
#include "TImpServer.h"
#include "TImpServerThread.h"
#include "TSFbo.h"
#include "ViewTestSupport.h"
#include "Workspace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QQuickFramebufferObject>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <thread>

namespace {

// The races of the hand-over show only when a render thread of its own draws.
const bool g_threadedRenderLoop = qputenv("QSG_RENDER_LOOP", "threaded");

using effecttest::waitFor;

// Runs fn on the server thread and waits for it; without serving the GUI's
// events the deliveries it causes stay queued.
bool onServer(const std::function<void()>& fn, bool serveEvents = true)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    TImpRequestQueue::instance().enqueue({0, TImpRequest::Output, "viewtest", [fn, done] {
                                              fn();
                                              *done = true;
                                          }});
    if (serveEvents)
        return waitFor([&] { return done->load(); });
    QDeadlineTimer deadline(30000);
    while (!*done && !deadline.hasExpired())
        QThread::usleep(200);
    return *done;
}

cv::Mat photoRGBA8(const char* name)
{
    cv::Mat rgba;
    cv::cvtColor(cv::imread(std::string(ZV_TESTDATA_DIR) + "/" + name), rgba, cv::COLOR_BGR2RGBA);
    return rgba;
}

// Server thread.
TSFbo image(const cv::Mat& rgba8, float scale = 1.f)
{
    TSFbo fbo(rgba8, GL_RGBA8);
    fbo.setScale(scale);
    return fbo;
}

TSFbo solid(int width, int height, int grey)
{
    return image(cv::Mat(height, width, CV_8UC4, cv::Scalar(grey, grey, grey, 255)));
}

int liveTextures()
{
    zvtest::GLTestContext gl;
    return viewtest::countLiveTextures(gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>());
}

bool isTexture(GLuint name)
{
    zvtest::GLTestContext gl;
    return gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>()->glIsTexture(name);
}

cv::Mat readTexture(GLuint texture, const QSize& size)
{
    zvtest::GLTestContext gl;
    auto* f = gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    GLuint fbo = 0;
    f->glGenFramebuffers(1, &fbo);
    f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    f->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    cv::Mat out(size.height(), size.width(), CV_8UC4);
    f->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    f->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, out.data);
    f->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    f->glDeleteFramebuffers(1, &fbo);
    return out;
}


// An adapter driven by hand: records each delivery, reports done when told.
class RecordingAdapter : public TDrawTextureBase
{
public:
    struct Delivery
    {
        uint texture;
        QSize size;
        float scale;
        bool pendingDuringCall;
        QThread* thread;
    };

    void drawTexture(uint textureId, QSize textureSize, float scale) override
    {
        deliveries.push_back({textureId, textureSize, scale, m_drawPending.load(), QThread::currentThread()});
        if (doneAtOnce)
            doneDrawing();
    }

    std::vector<Delivery> deliveries;
    bool doneAtOnce = false;
};

// A fresh server and the images held for the views, each a texture of its
// own in the share group.
class ViewHandOver : public effecttest::ServerTest
{
protected:
    void SetUp() override
    {
        effecttest::ServerTest::SetUp();
        m_texturesAtStart = liveTextures();
    }

    // Frees the images released so far first: the server empties the bin
    // when woken, in order with the requests.
    int heldImages() const
    {
        onServer([] {});
        return liveTextures() - m_texturesAtStart;
    }

    int m_texturesAtStart = 0;
};

TEST_F(ViewHandOver, DeliversACopyOnTheAdaptersThreadWithSizeScaleAndPixels)
{
    const zvtest::DrawLog draws;
    RecordingAdapter view;
    const cv::Mat coffee = photoRGBA8("coffee.png");
    ASSERT_TRUE(onServer([&] {
        TSFbo img = image(coffee, 0.5f);
        TImpServerThread::drawToView(view.uid(), img);
        // The worker goes on drawing into its image: the view must not see it.
        img.bind();
        TImpServer::glFuncs()->glClear(GL_COLOR_BUFFER_BIT);
        img.release();
    }));
    ASSERT_TRUE(waitFor([&] { return !view.deliveries.empty(); }));
    const RecordingAdapter::Delivery& d = view.deliveries.front();
    EXPECT_EQ(d.size, QSize(600, 400));
    EXPECT_FLOAT_EQ(d.scale, 0.5f);
    EXPECT_EQ(d.thread, qApp->thread());
    EXPECT_TRUE(d.pendingDuringCall);
    EXPECT_TRUE(view.m_drawPending);
    EXPECT_EQ(cv::norm(readTexture(d.texture, d.size), coffee, cv::NORM_INF), 0.0);
    EXPECT_EQ(draws.record(view.uid()).count, 1);

    // A uid without a view is recorded and draws nothing.
    const int held = heldImages();
    ASSERT_TRUE(onServer([] { TImpServerThread::drawToView(TUid().uid(), solid(8, 8, 9)); }));
    EXPECT_EQ(heldImages(), held);
    EXPECT_EQ(view.deliveries.size(), 1u);
}

TEST_F(ViewHandOver, APendingViewNeverBlocksTheServerAndGetsOnlyTheNewestImageNext)
{
    RecordingAdapter view;
    ASSERT_TRUE(onServer([&] {
        for (int i = 0; i < 50; ++i)
            TImpServerThread::drawToView(view.uid(), solid(10 + i, 5, i));
    }));
    ASSERT_TRUE(waitFor([&] { return !view.deliveries.empty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(view.deliveries.size(), 1u);
    EXPECT_EQ(view.deliveries[0].size.width(), 10);
    EXPECT_EQ(heldImages(), 2) << "the pending image and the newest waiting one";

    view.doneDrawing();
    ASSERT_TRUE(waitFor([&] { return view.deliveries.size() == 2; }));
    EXPECT_EQ(view.deliveries[1].size.width(), 59);
    view.doneDrawing();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.deliveries.size(), 2u);
    EXPECT_FALSE(view.m_drawPending);
    EXPECT_EQ(heldImages(), 1) << "only the last finished image, kept one round";

    // An adapter that reports done inside drawTexture takes every image in turn.
    RecordingAdapter eager;
    eager.doneAtOnce = true;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(eager.uid(), solid(20 + i, 4, i)); }));
        ASSERT_TRUE(waitFor([&] { return int(eager.deliveries.size()) == i + 1; }));
    }
    EXPECT_FALSE(eager.m_drawPending);
}

TEST_F(ViewHandOver, DoneBeforeTheDeliveryArrivesIsIgnoredAndTexturesLiveOneRoundPastDone)
{
    RecordingAdapter view;
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(view.uid(), solid(16, 16, 100)); }, false));
    // A renderer reporting done for an earlier frame, from its own thread.
    std::thread([&] { view.doneDrawing(); }).join();
    EXPECT_FALSE(view.m_drawPending);
    ASSERT_TRUE(waitFor([&] { return view.deliveries.size() == 1; }));
    EXPECT_TRUE(view.m_drawPending);
    const GLuint first = view.deliveries[0].texture;
    EXPECT_TRUE(isTexture(first));

    view.doneDrawing();
    EXPECT_EQ(heldImages(), 1);
    EXPECT_TRUE(isTexture(first)) << "kept until the next done";
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(view.uid(), solid(16, 16, 200)); }));
    ASSERT_TRUE(waitFor([&] { return view.deliveries.size() == 2; }));
    view.doneDrawing();
    EXPECT_EQ(heldImages(), 1);
    EXPECT_FALSE(isTexture(first));
    EXPECT_TRUE(isTexture(view.deliveries[1].texture));
}

TEST_F(ViewHandOver, ADestroyedViewReleasesWhatIsPendingAndQueuedDeliveriesAreDropped)
{
    const int texturesBefore = liveTextures();
    auto view = std::make_unique<RecordingAdapter>();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(view->uid(), solid(32, 32, i)); }));
    // The first delivery is queued to this thread and may not have been served yet.
    ASSERT_TRUE(waitFor([&] { return !view->deliveries.empty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(view->deliveries.size(), 1u);
    EXPECT_EQ(heldImages(), 2);
    view.reset();
    EXPECT_EQ(heldImages(), 0);
    EXPECT_EQ(liveTextures(), texturesBefore);

    // Destroyed while its delivery is still on the way.
    view = std::make_unique<RecordingAdapter>();
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(view->uid(), solid(32, 32, 5)); }, false));
    view.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(heldImages(), 0);
    EXPECT_EQ(liveTextures(), texturesBefore);
}

TEST_F(ViewHandOver, AStoppedServerTakesItsTexturesBackAndLeavesTheViewsUsable)
{
    RecordingAdapter view;
    ASSERT_TRUE(onServer([&] {
        TImpServerThread::drawToView(view.uid(), solid(8, 8, 1));
        TImpServerThread::drawToView(view.uid(), solid(9, 9, 2));
    }));
    ASSERT_TRUE(waitFor([&] { return view.m_drawPending.load(); }));
    m_server.reset();
    EXPECT_EQ(liveTextures(), m_texturesAtStart) << "no image held";
    EXPECT_FALSE(view.m_drawPending);
    view.doneDrawing(); // harmless

    SetUp();
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(view.uid(), solid(12, 12, 3)); }));
    ASSERT_TRUE(waitFor([&] { return view.deliveries.size() == 2; }));
    EXPECT_EQ(view.deliveries[1].size, QSize(12, 12));
}

// An effect whose worker shows an intermediate image, then draws into that
// same buffer again and returns it.
class FillEffect : public TEffect
{
public:
    FillEffect() { finalizeConstructor("ViewTestFillEffect", ver(1, 0)); }
};

class FillWorker : public TEffectWorker
{
public:
    using TEffectWorker::TEffectWorker;
    QString doProc(TSFbo& out) override
    {
        const TSFbo in = inputFbo(decimation());
        TSFbo image(in.size(), GL_RGBA8, QOpenGLFramebufferObject::NoAttachment, in.scale());
        fill(image, 0.25f);
        drawPreview(image);
        fill(image, 0.75f);
        out = image;
        return QString();
    }

private:
    static void fill(TSFbo& image, float grey)
    {
        auto* f = TImpServer::glFuncs();
        image.bind();
        f->glClearColor(grey, grey, grey, 1.f);
        f->glClear(GL_COLOR_BUFFER_BIT);
        image.release();
    }
};

void registerFillEffect()
{
    static const bool registered = [] {
        TEFactory::registerClass(
            "ViewTestFillEffect", [](TEBase*) -> TEBase* { return new FillEffect; },
            [](const QString& name, unsigned a, unsigned b) -> TEBaseWorker* { return new FillWorker(name, a, b); },
            {}, false);
        return true;
    }();
    Q_UNUSED(registered)
}

TEST_F(ViewHandOver, AnEffectDrawsItsInputAndItsPreviewsIntoTheViewersByUid)
{
    registerFillEffect();
    RecordingAdapter inputView;
    inputView.doneAtOnce = true;
    RecordingAdapter preview;
    FillEffect effect;
    effect.setInputPreviewerUid(inputView.uid());
    effect.setPreviewerUid(preview.uid());
    // Large enough for a preview at half resolution.
    cv::Mat input(2100, 3300, CV_8UC3, cv::Scalar(10, 120, 230));
    effect.setInput(TSMat(input, TUid().uid()));
    effect.procPreview();

    ASSERT_TRUE(waitFor([&] { return !inputView.deliveries.empty() && !preview.deliveries.empty(); }));
    const auto centre = [](const RecordingAdapter::Delivery& d) {
        return readTexture(d.texture, d.size).at<cv::Vec4b>(d.size.height() / 2, d.size.width() / 2);
    };
    EXPECT_EQ(inputView.deliveries[0].size, QSize(1650, 1050));
    EXPECT_FLOAT_EQ(inputView.deliveries[0].scale, 0.5f);
    // The worker's input is R11F_G11F_B10F: blue keeps 5 mantissa bits.
    const cv::Vec4b shownInput = centre(inputView.deliveries[0]);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(shownInput[c], input.at<cv::Vec3b>(0, 0)[c], 4) << c;

    // The intermediate image as it was when shown, not as the worker left it.
    ASSERT_EQ(preview.deliveries.size(), 1u);
    EXPECT_NEAR(centre(preview.deliveries[0])[0], 64, 1);
    preview.doneDrawing();
    ASSERT_TRUE(waitFor([&] { return preview.deliveries.size() == 2; }));
    EXPECT_EQ(preview.deliveries[1].size, QSize(1650, 1050));
    EXPECT_FLOAT_EQ(preview.deliveries[1].scale, 0.5f);
    EXPECT_NEAR(centre(preview.deliveries[1])[0], 191, 1);
}

// A test's hold on the previews, on for one test.
class HeldPreviews : public ViewHandOver
{
protected:
    void SetUp() override
    {
        ViewHandOver::SetUp();
        registerFillEffect();
        gate.setHolding(true);
        effect.setPreviewerUid(preview.uid());
        effect.setInput(TSMat(cv::Mat(64, 96, CV_8UC3, cv::Scalar(10, 120, 230)), TUid().uid()));
    }
    void TearDown() override
    {
        gate.setHolding(false);
        gate.setLimit(std::chrono::seconds(30));
        ViewHandOver::TearDown();
    }

    // Reports done until the view has drawn all it was handed: an image still
    // on its way would pass for the next preview's delivery.
    bool drawAll()
    {
        return waitFor([&] {
            if (preview.m_drawPending)
                preview.doneDrawing();
            return TDrawTextureRegistry::instance().isDrawn(preview.uid());
        });
    }

    PreviewGate& gate = PreviewGate::instance();
    RecordingAdapter preview;
    FillEffect effect;
};

TEST_F(HeldPreviews, APreviewWaitsUntilTheViewDrewItAndItsGrabIsAcknowledged)
{
    QSignalSpy shownChanged(&gate, &PreviewGate::shownChanged);
    const int before = gate.shown();
    effect.procPreview();
    ASSERT_TRUE(waitFor([&] { return preview.deliveries.size() == 1; }));
    EXPECT_EQ(gate.shown(), before) << "not drawn yet";

    preview.doneDrawing();
    ASSERT_TRUE(waitFor([&] { return shownChanged.count() == 1; }));
    ASSERT_EQ(gate.shown(), before + 1);
    EXPECT_TRUE(effect.isBusy());
    EXPECT_EQ(preview.deliveries.size(), 1u) << "the worker waits for the grab";

    gate.acknowledge(gate.shown());
    ASSERT_TRUE(waitFor([&] { return preview.deliveries.size() == 2 && !effect.isBusy(); }));
    EXPECT_NEAR(readTexture(preview.deliveries[1].texture, preview.deliveries[1].size).at<cv::Vec4b>(0, 0)[0], 191, 1)
        << "the finished image follows";
}

// Never a dead lock: letting go, the limit or a stopped server ends the wait.
TEST_F(HeldPreviews, AWaitingPreviewGoesOnceLetGoPastTheLimitOrStopped)
{
    struct Ending
    {
        const char* name;
        bool beforeThePreview; // the limit counts from the preview's hand-over
        std::function<void()> end;
        bool holdingAfter;
    };
    const Ending endings[] = {
        {"let go", false, [&] { gate.setHolding(false); }, false},
        {"limit", true, [&] { gate.setLimit(std::chrono::milliseconds(50)); }, true},
        {"server stopped", false, [&] { m_server.reset(); }, true},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        gate.setHolding(true);
        gate.setLimit(std::chrono::seconds(30));
        if (ending.beforeThePreview)
            ending.end();
        const size_t deliveries = preview.deliveries.size();
        effect.procPreview();
        ASSERT_TRUE(waitFor([&] { return preview.deliveries.size() == deliveries + 1; }));
        if (!ending.beforeThePreview)
            ending.end();
        EXPECT_TRUE(waitFor([&] { return !effect.isBusy(); }));
        EXPECT_EQ(gate.holding(), ending.holdingAfter);
        ASSERT_TRUE(drawAll());
    }
}

// A minimal image view as the controls build one: a frame-buffer item whose
// adapter hands the texture to the renderer, which draws it through the
// display table and reports done (with the renderer steps of the controls,
// which may report done before the frame that samples the texture).
class TestView : public QQuickFramebufferObject
{
public:
    class Adapter : public TDrawTextureBase
    {
    public:
        explicit Adapter(TestView* view) : TDrawTextureBase(view), m_view(view) {}
        void drawTexture(uint textureId, QSize textureSize, float scale) override
        {
            m_view->drawTexture(textureId, textureSize, scale);
        }

    private:
        TestView* m_view;
    };

    struct Counters
    {
        std::atomic<int> drawn{0};
        std::atomic<QThread*> renderThread{nullptr};
    };

    TestView()
    {
        setTextureFollowsItemSize(false);
        m_adapter = new Adapter(this);
    }
    ~TestView() override
    {
        if (m_adapter->m_drawPending)
            m_adapter->doneDrawing();
    }

    void drawTexture(uint textureId, QSize textureSize, float scale)
    {
        m_textureId = textureId;
        m_textureSize = textureSize;
        m_imageScale = scale;
        ++m_deliveries;
        setImplicitSize(textureSize.width(), textureSize.height());
        setSize(QSizeF(textureSize));
        update();
    }

    Renderer* createRenderer() const override;

    Adapter* m_adapter = nullptr;
    uint m_textureId = 0;
    QSize m_textureSize{-1, -1};
    float m_imageScale = 1.f;
    int m_deliveries = 0;
    std::shared_ptr<Counters> m_counters = std::make_shared<Counters>();
};

class TestViewRenderer : public QQuickFramebufferObject::Renderer
{
public:
    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override
    {
        QOpenGLFramebufferObjectFormat format;
        format.setInternalTextureFormat(GL_RGBA8);
        format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        return new QOpenGLFramebufferObject(size, format);
    }

    void synchronize(QQuickFramebufferObject* item) override
    {
        auto* view = static_cast<TestView*>(item);
        m_adapter = view->m_adapter;
        m_window = view->window();
        m_counters = view->m_counters;
        if (m_lastSize != view->m_textureSize) {
            m_lastSize = view->m_textureSize;
            invalidateFramebufferObject();
        }
        if (view->m_textureId != 0) {
            m_pending = view->m_textureId;
            view->m_textureId = 0;
            update();
        } else if (m_adapter->m_drawPending) {
            m_adapter->doneDrawing();
        }
    }

    void render() override
    {
        auto* f = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        m_counters->renderThread = QThread::currentThread();
        if (!m_drawer)
            m_drawer = std::make_unique<viewtest::LutDrawer>(f, viewtest::displayLut(Workspace::m_colorManagementSystem));
        if (m_pending) {
            const QSize size = framebufferObject()->size();
            f->glViewport(0, 0, size.width(), size.height());
            m_drawer->draw(m_pending);
            f->glFinish();
            m_pending = 0;
            ++m_counters->drawn;
        }
        if (m_adapter && m_adapter->m_drawPending)
            m_adapter->doneDrawing();
        m_window->resetOpenGLState();
    }

private:
    TDrawTextureBase* m_adapter = nullptr;
    QQuickWindow* m_window = nullptr;
    std::shared_ptr<TestView::Counters> m_counters;
    std::unique_ptr<viewtest::LutDrawer> m_drawer;
    GLuint m_pending = 0;
    QSize m_lastSize{-1, -1};
};

QQuickFramebufferObject::Renderer* TestView::createRenderer() const
{
    return new TestViewRenderer;
}

class QuickViewHandOver : public ViewHandOver
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(700, 500);
        m_window->show();
        m_view = new TestView;
        m_view->setParent(m_window->contentItem());
        m_view->setParentItem(m_window->contentItem());
        ASSERT_TRUE(waitFor([&] { return m_window->isExposed(); }));
    }
    void TearDown() override
    {
        m_window.reset();
    }

    // Hands the image over and waits until the view has drawn it.
    bool show(const std::function<TSFbo()>& make)
    {
        const int drawn = m_view->m_counters->drawn;
        return onServer([&] { TImpServerThread::drawToView(m_view->m_adapter->uid(), make()); })
               && waitFor([&] { return m_view->m_counters->drawn > drawn; });
    }

    std::unique_ptr<QQuickWindow> m_window;
    TestView* m_view = nullptr; // owned by the window's content item
};

TEST_F(QuickViewHandOver, TheViewShowsTheImageItsUidWasGiven)
{
    const cv::Mat coffee = photoRGBA8("coffee.png");
    ASSERT_TRUE(show([&] { return image(coffee, 0.25f); }));
    EXPECT_NE(m_view->m_counters->renderThread.load(), qApp->thread()) << "a render thread of its own";
    EXPECT_EQ(m_view->size(), QSizeF(600, 400));
    EXPECT_FLOAT_EQ(m_view->m_imageScale, 0.25f);

    const QImage shot = m_window->grabWindow().convertToFormat(QImage::Format_RGBA8888);
    ASSERT_GE(shot.width(), 600);
    ASSERT_GE(shot.height(), 400);
    int worst = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            const uchar* s = shot.constScanLine(y) + 4 * x;
            const cv::Vec4b p = coffee.at<cv::Vec4b>(y, x);
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(s[c]) - int(p[c])));
        }
    EXPECT_LE(worst, 2) << "upright and through the (sRGB identity) display table";
}

TEST_F(QuickViewHandOver, ThousandsOfHandOversWhileTheWindowRedrawsLeakNoTexture)
{
    // Warm up: the window's own textures and the view's table exist by now.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(show([i] { return solid(64 + i, 48, i); }));
    const int baseline = liveTextures();

    // Paced: every image is drawn before the next comes.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(show([i] { return solid(64 + i % 7, 48 + i % 5, i % 256); })) << i;
    EXPECT_LE(liveTextures(), baseline + 1);

    // A burst: the server runs ahead of the view, superseded images are freed.
    std::atomic<int> ran{0};
    const uint uid = m_view->m_adapter->uid();
    const int deliveriesBefore = m_view->m_deliveries;
    for (int i = 0; i < 3000; ++i)
        TImpRequestQueue::instance().enqueue({0, TImpRequest::Output, "burst", [&ran, uid, i] {
                                                  TImpServerThread::drawToView(uid, solid(40 + i % 9, 30, i % 256));
                                                  ++ran;
                                              }});
    ASSERT_TRUE(waitFor([&] { return ran == 3000; }, 120000));
    ASSERT_TRUE(waitFor([&] {
        return !m_view->m_adapter->m_drawPending && m_view->size() == QSizeF(40 + 2999 % 9, 30);
    })) << "the last image is the one shown";
    EXPECT_GT(m_view->m_deliveries - deliveriesBefore, 1);
    EXPECT_LE(liveTextures(), baseline + 1);

    delete m_view;
    m_view = nullptr;
    onServer([] {});
    EXPECT_LT(liveTextures(), baseline) << "the view's last image goes with it";
}

} // namespace
