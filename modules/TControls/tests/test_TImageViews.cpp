// The image views with the real image server and Qt Quick's threaded render
// loop: what the server draws or publishes appears on screen (through the
// display table for TGLImageView), the frame-buffer view registers and
// releases under the right keys, and thousands of replacements while the
// window redraws leak no texture.
#include "ColorProfile.h"
#include "GLTestContext.h"
#include "ProvidedTextures.h"
#include "ResidentMemory.h"
#include "TFboView.h"
#include "TFboViewProvider.h"
#include "TGLImageView.h"
#include "TImpServer.h"
#include "TImpServerThread.h"
#include "TSFbo.h"
#include "Workspace.h"

#include <QDeadlineTimer>
#include <QOpenGLFunctions_3_3_Core>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// The races of the hand-over show only when a render thread of its own draws.
const bool g_threadedRenderLoop = qputenv("QSG_RENDER_LOOP", "threaded");

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Runs fn on the server thread (context current) and waits, serving events.
bool onServer(const std::function<void()>& fn)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    TImpServerThread::invokeOnServer([fn, done] {
        fn();
        *done = true;
    });
    return waitFor([&] { return done->load(); });
}

// Waits for the server to run everything queued so far without serving the
// GUI's events: no scene-graph sync, which deletes a deleted item's renderer,
// happens meanwhile.
void drainServerWithoutEvents()
{
    auto drained = std::make_shared<std::promise<void>>();
    std::future<void> done = drained->get_future();
    TImpServerThread::invokeOnServer([drained] { drained->set_value(); });
    done.wait();
}

cv::Mat photoRGBA8(const char* name)
{
    cv::Mat rgba;
    cv::cvtColor(cv::imread(std::string(ZV_TESTDATA_DIR) + "/" + name), rgba, cv::COLOR_BGR2RGBA);
    return rgba;
}

// Texture names are small integers handed out in order: scanning a generous
// range of the share group finds every live texture.
int liveTextures()
{
    zvtest::GLTestContext gl;
    auto* f = gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    int count = 0;
    for (GLuint name = 1; name <= 30000; ++name)
        count += f->glIsTexture(name) ? 1 : 0;
    return count;
}

bool textureAlive(int texture)
{
    zvtest::GLTestContext gl;
    return gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>()->glIsTexture(GLuint(texture)) == GL_TRUE;
}

// The window's pixels of rect as RGBA8.
cv::Mat grab(QQuickWindow& window, const QRect& rect)
{
    const QImage image = window.grabWindow().copy(rect).convertToFormat(QImage::Format_RGBA8888);
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()), image.bytesPerLine())
        .clone();
}

// What the display shows for an RGBA8 image: each colour through the display
// colour management, exactly (the views approximate it by their table).
cv::Mat throughDisplay(const cv::Mat& rgba8)
{
    cv::Mat rgb;
    cv::cvtColor(rgba8, rgb, cv::COLOR_RGBA2RGB);
    rgb.convertTo(rgb, CV_32FC3, 1.0 / 255.0);
    cv::Mat flat = rgb.reshape(3, 1).clone();
    Workspace::m_colorManagementSystem.convert(flat.ptr<float>(), ColorManagementSystem::RGBFloat, int(flat.total()));
    cv::Mat out;
    flat.reshape(3, rgba8.rows).convertTo(out, CV_8UC3, 255.0);
    cv::cvtColor(out, out, cv::COLOR_RGB2RGBA);
    return out;
}

struct Difference
{
    double mean;
    double max;
};

Difference difference(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat d;
    cv::absdiff(a, b, d);
    cv::Mat rgb;
    cv::cvtColor(d, rgb, cv::COLOR_RGBA2RGB);
    double maxValue = 0;
    cv::minMaxLoc(rgb.reshape(1), nullptr, &maxValue);
    const cv::Scalar m = cv::mean(rgb);
    return {(m[0] + m[1] + m[2]) / 3.0, maxValue};
}

class ImageViews : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_server = new TImpServer();
        s_server->componentComplete();
        waitFor([] { return s_server->isReady(); });
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_server->isReady());
        provider = TImpServerThread::m_fboViewProvider_p;
        ASSERT_TRUE(provider);
        textures = std::make_unique<ProvidedTextures>(provider);
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::black);
        window->resize(1000, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitFor([&] { return window->openglContext() != nullptr; }));
        ASSERT_NE(window->openglContext()->thread(), QThread::currentThread()) << "needs the threaded render loop";
    }
    void TearDown() override
    {
        textures.reset();
        window.reset();
        Workspace::m_colorManagementSystem.setDeviceColorProfile(ColorProfile());
        TGLImageView::m_bNeedUpdateLut = true;
    }

    // Server thread: the image as a GPU image of the server's.
    static TSFbo upload(const cv::Mat& rgba8, float scale = 1.f)
    {
        TSFbo image(rgba8, GL_RGBA8);
        image.setScale(scale);
        return image;
    }

    static cv::Mat solid(int width, int height, const cv::Scalar& rgba)
    {
        return cv::Mat(height, width, CV_8UC4, rgba);
    }

    static TImpServer* s_server;
    TFboViewProvider* provider = nullptr;
    // What the provider keeps of the textures announced in the test.
    std::unique_ptr<ProvidedTextures> textures;
    std::unique_ptr<QQuickWindow> window;
};

TImpServer* ImageViews::s_server = nullptr;

TEST_F(ImageViews, AnImageProcessedOnTheServerAppearsInTheGLImageViewThroughTheDisplayTable)
{
    Workspace::m_colorManagementSystem.setDeviceColorProfile(ColorProfile::fromName("Adobe RGB(1998)"));
    auto* view = new TGLImageView(window->contentItem());
    view->setLutTextureDirty();
    QSignalSpy scales(view, &TGLImageView::imageScaleChanged);

    // Processed on the server: the photo resampled to half its size.
    const cv::Mat photo = photoRGBA8("coffee.png");
    const uint uid = view->uid();
    ASSERT_TRUE(onServer([&] {
        const TSFbo full = upload(photo);
        TSFbo half(QSize(300, 200), GL_RGBA8, QOpenGLFramebufferObject::NoAttachment, 0.5f);
        full.scaleTo(half);
        TImpServerThread::drawToView(uid, half);
    }));
    ASSERT_TRUE(waitFor([&] { return view->size() == QSizeF(300, 200); }));
    EXPECT_EQ(view->implicitWidth(), 300);
    EXPECT_EQ(view->implicitHeight(), 200);
    EXPECT_FLOAT_EQ(view->imageScale(), 0.5f);
    EXPECT_EQ(scales.count(), 1);

    cv::Mat reference;
    cv::resize(photo, reference, cv::Size(300, 200), 0, 0, cv::INTER_AREA);
    const cv::Mat expected = throughDisplay(reference);
    // The 32^3 table is interpolated linearly: a few levels off at most,
    // where the transfer curves bend most (near black).
    Difference shown{255, 255};
    waitFor([&] {
        shown = difference(grab(*window, QRect(0, 0, 300, 200)), expected);
        return shown.mean < 1.0 && shown.max <= 8;
    });
    EXPECT_LT(shown.mean, 1.0);
    EXPECT_LE(shown.max, 8);
    // The table matters: the unconverted image is clearly further off.
    EXPECT_GT(difference(grab(*window, QRect(0, 0, 300, 200)), reference).mean, 3 * shown.mean + 1);

    // The same scale again is not announced.
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(uid, upload(solid(40, 30, {255, 0, 0, 255}), 0.5f)); }));
    ASSERT_TRUE(waitFor([&] { return view->size() == QSizeF(40, 30); }));
    EXPECT_EQ(scales.count(), 1);
}

TEST_F(ImageViews, ClearEmptiesTheViewKeepsTheScaleAndTheServerDrawsAgain)
{
    auto* view = new TGLImageView(window->contentItem());
    const uint uid = view->uid();
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(uid, upload(solid(64, 48, {0, 255, 0, 255}), 0.25f)); }));
    ASSERT_TRUE(waitFor([&] { return view->size() == QSizeF(64, 48); }));

    view->clear();
    EXPECT_EQ(view->size(), QSizeF(0, 0));
    EXPECT_EQ(view->implicitWidth(), 0);
    EXPECT_FLOAT_EQ(view->imageScale(), 0.25f);

    // While the view is empty the server's next image waits for no one.
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(uid, upload(solid(32, 16, {0, 0, 255, 255}), 0.25f)); }));
    ASSERT_TRUE(waitFor([&] { return view->size() == QSizeF(32, 16); }));
    ASSERT_TRUE(waitFor([&] { return grab(*window, QRect(16, 8, 1, 1)).at<cv::Vec4b>(0, 0)[2] == 255; }));

    // A view destroyed while the server waits on it holds nothing up.
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(uid, upload(solid(8, 8, {9, 9, 9, 255}))); }));
    delete view;
    auto* next = new TGLImageView(window->contentItem());
    const uint nextUid = next->uid();
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(nextUid, upload(solid(20, 10, {255, 255, 0, 255}))); }));
    EXPECT_TRUE(waitFor([&] { return next->size() == QSizeF(20, 10); }));
}

TEST_F(ImageViews, ADeletedGLImageViewKeepsItsTexturesUntilItsRendererIsGone)
{
    auto* view = new TGLImageView(window->contentItem());
    const uint uid = view->uid();
    ASSERT_TRUE(onServer([&] { TImpServerThread::drawToView(uid, upload(solid(64, 48, {0, 255, 0, 255}))); }));
    ASSERT_TRUE(waitFor([&] { return grab(*window, QRect(32, 24, 1, 1)).at<cv::Vec4b>(0, 0)[1] == 255; }));
    ASSERT_TRUE(onServer([] {}));
    const int shown = liveTextures();

    // Until the next sync the renderer may still be drawing the texture it
    // took: the server must not free it (nor hand its name out again) yet.
    delete view;
    drainServerWithoutEvents();
    EXPECT_EQ(liveTextures(), shown);

    // The renderer goes with the next frame; then its frame buffer and the
    // server's texture are freed.
    window->update();
    EXPECT_TRUE(waitFor([&] {
        onServer([] {});
        return liveTextures() <= shown - 2;
    })) << shown << " before, " << liveTextures() << " now";
}

TEST_F(ImageViews, AScreenChangeOnOneViewRebuildsTheSharedTableForAll)
{
    auto* a = new TGLImageView(window->contentItem());
    auto* b = new TGLImageView(window->contentItem());
    b->setX(100);
    const uint uidA = a->uid();
    const uint uidB = b->uid();
    const cv::Mat colour = solid(50, 50, {40, 200, 120, 255});
    auto drawBoth = [&] {
        return onServer([&] {
            TImpServerThread::drawToView(uidA, upload(colour));
            TImpServerThread::drawToView(uidB, upload(colour));
        });
    };
    auto shows = [&](int x, const cv::Vec4b& expected) {
        return waitFor([&] {
            const cv::Vec4b p = grab(*window, QRect(x, 25, 1, 1)).at<cv::Vec4b>(0, 0);
            return std::abs(p[0] - expected[0]) <= 2 && std::abs(p[1] - expected[1]) <= 2
                && std::abs(p[2] - expected[2]) <= 2;
        }, 5000);
    };
    ASSERT_TRUE(drawBoth());
    EXPECT_TRUE(shows(25, colour.at<cv::Vec4b>(0, 0)));
    EXPECT_TRUE(shows(125, colour.at<cv::Vec4b>(0, 0)));

    // The screen's profile changes; only view a hears of it and empties itself.
    Workspace::m_colorManagementSystem.setDeviceColorProfile(ColorProfile::fromName("Wide Gamut RGB"));
    ASSERT_TRUE(QMetaObject::invokeMethod(a, "screenChange", Q_ARG(QScreen*, window->screen())));
    EXPECT_EQ(a->size(), QSizeF(0, 0));
    ASSERT_TRUE(drawBoth());
    const cv::Vec4b converted = throughDisplay(colour).at<cv::Vec4b>(0, 0);
    ASSERT_GT(std::abs(converted[0] - 40) + std::abs(converted[1] - 200), 10) << "the profile must change the colour";
    EXPECT_TRUE(shows(25, converted));
    EXPECT_TRUE(shows(125, converted)) << "the other view draws with the rebuilt table too";
}

TEST_F(ImageViews, APublishedTextureAppearsInTheFrameBufferView)
{
    auto* view = new TFboView(window->contentItem());
    view->setSize(QSizeF(451, 300));
    QSignalSpy scales(view, &TFboView::imageScaleChanged);
    view->setFboId("_output_");
    view->setNodeUid(4242);
    const uint key = TFboViewProvider::key(QString(), 4242, "_output_");
    EXPECT_EQ(view->key(), key);
    EXPECT_TRUE(provider->hasRequest(key));

    const cv::Mat photo = photoRGBA8("chelsea.png");
    ASSERT_TRUE(onServer([&] { provider->publish(key, upload(photo, 0.5f)); }));
    ASSERT_TRUE(waitFor([&] { return view->implicitWidth() == 451 && view->implicitHeight() == 300; }));
    EXPECT_FLOAT_EQ(view->imageScale(), 0.5f);
    EXPECT_EQ(scales.count(), 1);

    Difference shown{255, 255};
    waitFor([&] {
        shown = difference(grab(*window, QRect(0, 0, 451, 300)), photo);
        return shown.max <= 1;
    });
    EXPECT_LE(shown.max, 1);

    delete view;
    EXPECT_FALSE(provider->hasRequest(key)) << "a destroyed view withdraws its request";
}

TEST_F(ImageViews, FrameBufferViewRegistersOnlyForRealKeyChanges)
{
    auto* view = new TFboView(window->contentItem());
    view->setSize(QSizeF(200, 200));
    QSignalSpy tags(view, &TFboView::tagChanged);
    QSignalSpy ids(view, &TFboView::fboIdChanged);
    QSignalSpy uids(view, &TFboView::nodeUidChanged);

    // Without a node nothing is registered; equal values emit nothing.
    view->setTag("thumb");
    view->setFboId("_output_");
    view->setTag("thumb");
    view->setFboId("_output_");
    EXPECT_EQ(tags.count(), 1);
    EXPECT_EQ(ids.count(), 1);
    EXPECT_EQ(view->key(), 0u);
    EXPECT_FALSE(provider->hasRequest(TFboViewProvider::key("thumb", 0, "_output_")));

    view->setNodeUid(77);
    view->setNodeUid(77);
    EXPECT_EQ(uids.count(), 1);
    const uint first = TFboViewProvider::key("thumb", 77, "_output_");
    EXPECT_TRUE(provider->hasRequest(first));

    // A new desired size alone does not re-register: it waits for the next key.
    view->setDesiredSize(QSize(150, 100));
    const cv::Mat photo = photoRGBA8("coffee.png"); // 600 x 400
    ASSERT_TRUE(onServer([&] { provider->publish(first, upload(photo)); }));
    ASSERT_TRUE(waitFor([&] { return view->implicitWidth() == 600; }));
    EXPECT_FLOAT_EQ(view->imageScale(), 1.f);

    view->setFboId("_input_");
    const uint second = TFboViewProvider::key("thumb", 77, "_input_");
    EXPECT_FALSE(provider->hasRequest(first));
    EXPECT_TRUE(provider->hasRequest(second));
    ASSERT_TRUE(onServer([&] { provider->publish(second, upload(photo)); }));
    ASSERT_TRUE(waitFor([&] { return view->implicitWidth() == 150 && view->implicitHeight() == 100; }));
    EXPECT_FLOAT_EQ(view->imageScale(), 0.25f);

    // Node 0 afterwards leaves the registration in place.
    view->setNodeUid(0);
    EXPECT_TRUE(provider->hasRequest(second));
    EXPECT_EQ(view->key(), second);
    delete view;
    EXPECT_FALSE(provider->hasRequest(second));
}

TEST_F(ImageViews, AFrameBufferViewReleasesTheKeyItsTextureCameWith)
{
    auto* view = new TFboView(window->contentItem());
    view->setSize(QSizeF(64, 64));
    view->setNodeUid(91);
    const uint first = view->key();
    ASSERT_TRUE(onServer([&] { provider->publish(first, upload(solid(64, 64, {255, 0, 0, 255}))); }));
    ASSERT_TRUE(waitFor([&] { return grab(*window, QRect(32, 32, 1, 1)).at<cv::Vec4b>(0, 0)[0] == 255; }));
    EXPECT_EQ(textures->count(), 1);

    // The first key is withdrawn but its texture is still on screen.
    view->setTag("other");
    const uint second = view->key();
    ASSERT_NE(second, first);
    EXPECT_EQ(textures->count(), 1);
    ASSERT_TRUE(onServer([&] { provider->publish(second, upload(solid(64, 64, {0, 0, 255, 255}))); }));
    ASSERT_TRUE(waitFor([&] { return grab(*window, QRect(32, 32, 1, 1)).at<cv::Vec4b>(0, 0)[2] == 255; }));
    // Dropping the red texture reports the first key, so the provider frees it.
    EXPECT_TRUE(waitFor([&] {
        onServer([] {});
        return textures->count() == 1;
    }, 5000)) << textures->count();
}

TEST_F(ImageViews, ATextureOnScreenOutlivesEveryTexturePublishedAfterItUntilTheNodeDropsIt)
{
    std::vector<int> announced;
    QObject::connect(provider, &TFboViewProvider::textureReady, provider,
                     [&announced](uint, int texture) { announced.push_back(texture); }, Qt::DirectConnection);
    auto* view = new TFboView(window->contentItem());
    view->setSize(QSizeF(64, 64));
    view->setNodeUid(93);
    const uint key = view->key();
    ASSERT_TRUE(onServer([&] { provider->publish(key, upload(solid(64, 64, {255, 0, 0, 255}))); }));
    ASSERT_TRUE(waitFor([&] { return grab(*window, QRect(32, 32, 1, 1)).at<cv::Vec4b>(0, 0)[0] == 255; }));
    ASSERT_TRUE(onServer([] {}));
    const int red = announced.back();

    // No frame swaps the red one out while the server publishes many more.
    window->hide();
    ASSERT_TRUE(onServer([&] {
        for (int i = 0; i < 20; ++i)
            provider->publish(key, upload(solid(64, 64, {0, 0, 10 * i, 255})));
    }));
    QTest::qWait(200); // the announcements reach the view
    ASSERT_TRUE(onServer([] {}));
    EXPECT_TRUE(textureAlive(red)) << "the node still shows it";
    EXPECT_EQ(textures->count(), 2) << "the shown and the newest; the overtaken ones are freed unshown";

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(waitFor([&] { return std::abs(grab(*window, QRect(32, 32, 1, 1)).at<cv::Vec4b>(0, 0)[2] - 190) <= 2; }));
    EXPECT_TRUE(waitFor([&] {
        onServer([] {});
        return !textureAlive(red) && textures->count() == 1;
    })) << textures->count();
    delete view;
    QObject::disconnect(provider, &TFboViewProvider::textureReady, provider, nullptr);
}

// The driver keeps the memory of a texture the window's context sampled
// until that context flushes: once the server freed the texture the view let
// go of, the window draws once more, with nothing else changed.
TEST_F(ImageViews, AReplacedLargeTextureLeavesResidentMemoryOnceFreed)
{
    const int side = 3000; // larger than any block the allocator keeps
    const double textureMB = side * double(side) * 8 / (1024 * 1024);
    std::vector<int> announced;
    QObject::connect(provider, &TFboViewProvider::textureReady, provider,
                     [&announced](uint, int texture) { announced.push_back(texture); }, Qt::DirectConnection);
    auto* view = new TFboView(window->contentItem());
    view->setSize(QSizeF(300, 300));
    view->setNodeUid(97);
    const uint key = view->key();
    const auto publishFilled = [&](const cv::Scalar& rgba) {
        return onServer([&] { provider->publish(key, TSFbo(solid(side, side, rgba), GL_RGBA16F)); });
    };
    ASSERT_TRUE(publishFilled({255, 0, 0, 255}));
    ASSERT_TRUE(waitFor([&] { return grab(*window, QRect(150, 150, 1, 1)).at<cv::Vec4b>(0, 0)[0] == 255; }));
    const int red = announced.back();
    const double redShown = zvtest::statusMB("VmRSS");

    // No grab from here on: a grab is a frame.
    ASSERT_TRUE(publishFilled({0, 0, 255, 255}));
    ASSERT_TRUE(waitFor([&] {
        onServer([] {});
        return !textureAlive(red);
    })) << "the node swaps the blue one in and lets go of red";
    EXPECT_TRUE(waitFor([&] { return zvtest::statusMB("VmRSS") < redShown + textureMB / 2; }, 5000))
        << "MB resident beyond one texture shown: " << zvtest::statusMB("VmRSS") - redShown << " (one texture: "
        << textureMB << ")";
    EXPECT_EQ(grab(*window, QRect(150, 150, 1, 1)).at<cv::Vec4b>(0, 0)[2], 255);
    delete view;
    QObject::disconnect(provider, &TFboViewProvider::textureReady, provider, nullptr);
}

TEST_F(ImageViews, ThousandsOfReplacementsWhileTheWindowRedrawsLeakNoTexture)
{
    auto* glView = new TGLImageView(window->contentItem());
    auto* fboView = new TFboView(window->contentItem());
    fboView->setPosition(QPointF(100, 0));
    fboView->setSize(QSizeF(48, 48));
    fboView->setNodeUid(1234);
    const uint uid = glView->uid();
    const uint key = fboView->key();

    auto round = [this, uid, key](int i) {
        const cv::Mat pixels = solid(48, 48, cv::Scalar(i % 256, (i * 7) % 256, 255 - i % 256, 255));
        TImpServerThread::drawToView(uid, upload(pixels));
        provider->publish(key, upload(pixels));
    };
    ASSERT_TRUE(onServer([&] { round(0); }));
    ASSERT_TRUE(waitFor([&] { return glView->size() == QSizeF(48, 48) && fboView->implicitWidth() == 48; }));
    QTest::qWait(100);
    const int before = liveTextures();

    constexpr int kRounds = 3000;
    auto done = std::make_shared<std::atomic<int>>(0);
    for (int i = 1; i <= kRounds; ++i) {
        // One at a time between the server's other work (releases, collects).
        TImpServerThread::invokeOnServer([round, i, done] {
            round(i);
            ++*done;
        });
    }
    ASSERT_TRUE(waitFor([&] {
        window->update();
        return done->load() == kRounds;
    }, 120000));

    // Let the views take the last images and hand back what they dropped.
    const cv::Vec4b last(kRounds % 256, (kRounds * 7) % 256, 255 - kRounds % 256, 255);
    auto showsLast = [&](int x) {
        const cv::Vec4b p = grab(*window, QRect(x, 24, 1, 1)).at<cv::Vec4b>(0, 0);
        return std::abs(p[0] - last[0]) <= 1 && std::abs(p[1] - last[1]) <= 1 && std::abs(p[2] - last[2]) <= 1;
    };
    EXPECT_TRUE(waitFor([&] { return showsLast(24) && showsLast(124); }));
    // The newest is all the provider keeps once the node has handed back the rest.
    EXPECT_TRUE(waitFor([&] {
        onServer([] {});
        return textures->count() == 1;
    })) << textures->count();
    const int after = liveTextures();
    EXPECT_LE(after, before + 2) << "before " << before << ", after " << after;
}

TEST_F(ImageViews, ViewsComeAndGoWhileTheServerKeepsDelivering)
{
    auto drawn = std::make_shared<std::atomic<int>>(0);
    const int before = liveTextures();
    constexpr int kViews = 150;
    for (int i = 0; i < kViews; ++i) {
        auto* glView = new TGLImageView(window->contentItem());
        auto* fboView = new TFboView(window->contentItem());
        fboView->setSize(QSizeF(32, 32));
        fboView->setNodeUid(5000 + i);
        const uint uid = glView->uid();
        const uint key = fboView->key();
        TFboViewProvider* fbos = provider;
        // Deliveries still on their way when the views go.
        for (int k = 0; k < 3; ++k) {
            TImpServerThread::invokeOnServer([uid, key, fbos, drawn, k] {
                const cv::Mat pixels = solid(32, 32, cv::Scalar(80 * k, 40, 200, 255));
                TImpServerThread::drawToView(uid, upload(pixels));
                fbos->publish(key, upload(pixels));
                ++*drawn;
            });
        }
        QTest::qWait(i % 3);
        delete glView;
        delete fboView;
    }
    ASSERT_TRUE(waitFor([&] { return drawn->load() == 3 * kViews; }, 60000));
    QTest::qWait(50);
    ASSERT_TRUE(onServer([] {}));
    // Withdrawn keys keep their newest texture each, a bounded number.
    EXPECT_LE(textures->count(), TFboViewProvider::kMaxWithdrawn);
    EXPECT_LE(liveTextures(), before + TFboViewProvider::kMaxWithdrawn);
}

} // namespace
