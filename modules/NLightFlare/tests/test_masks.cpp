// Light through a mask and the scatter occlusion post-process on llvmpipe:
// the exposure of both methods, both programs against a CPU reference, the
// mask loader's limits and refusals, loading once per path, and the
// post-process's parents, on coffee.png with generated masks and a photo.
#include "FlareNodeTestSupport.h"
#include "GGlowDiscFading.h"
#include "GGroupOnRay.h"
#include "GLightMask.h"
#include "GLightMaskWorker.h"
#include "GLightScatterOcclusionPostProcess.h"
#include "GLightScatterOcclusionPostProcessWorker.h"
#include "LFLightScatter.h"
#include "LFUserImage.h"
#include "LogRecorder.h"

#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <limits>

using flarenodetest::flat;
using flarenodetest::pixel;
using LFLightScatter::Method;
using Map = QMap<QString, QVariant>;

namespace {

int logCount(const QString& text)
{
    return zvtest::LogRecorder::count(text);
}

QUrl testImage(const char* name)
{
    return QUrl::fromLocalFile(QString(LF_TESTIMAGE_DIR) + "/" + name);
}

QUrl photoUrl(const char* name)
{
    return QUrl::fromLocalFile(QString(ZV_TESTDATA_DIR) + "/" + name);
}

// The channels are swapped because imwrite expects BGR, and alpha is dropped. The conversion to 8
// bits saturates, so light above 1.0 is stored as 255; the checks work on the float image, not on
// this picture.
void keep(const cv::Mat& image, const std::string& name)
{
    cv::Mat bgr;
    cv::cvtColor(image, bgr, cv::COLOR_RGBA2BGR);
    bgr.convertTo(bgr, CV_8U, 255.0);
    EXPECT_TRUE(cv::imwrite(std::string(NLF_ARTEFACT_DIR) + "/" + name, bgr));
}

cv::Mat rgba(const cv::Mat& rgb)
{
    cv::Mat out;
    cv::cvtColor(rgb, out, cv::COLOR_RGB2RGBA);
    return out;
}

} // namespace

TEST(ScatterExposure, BothNodesBothNumberings)
{
    // The weight per step is 0.8 + 0.2 * decay, here 0.8 + 0.19 = 0.99. Over 300 steps the weights
    // 1, 0.99, 0.99^2 and so on sum to (1 - 0.99^300) / 0.01, about 95.1. Decay 0 gives 1 / 0.2 =
    // 5.
    EXPECT_FLOAT_EQ(LFLightScatter::decayingWeight(0.95f), 0.99f);
    EXPECT_NEAR(LFLightScatter::weightSum(0.95f), 95.1, 0.05);
    EXPECT_NEAR(LFLightScatter::weightSum(0.f), 5.0, 1e-5);
    EXPECT_EQ(LFLightScatter::weightSum(1.f), 300.f);

    // A method number is read from base 1 or base 0: {1, 1} and {0, 0} both mean the decaying
    // method, with exposure 2 / 95.1 = 0.021031. {2, 1} and {1, 0} are the continuous one at 1 /
    // 300, which decay 0.3 does not change; {3, 1} and {0, 1} give 0. A decay of 9.9 counts as 1
    // in the decaying method, hence 2 / 300.
    const struct
    {
        int index, first;
        float decay;
        double exposure;
    } element[] = {{1, 1, 0.95f, 0.021031}, {0, 0, 0.95f, 0.021031}, {1, 1, 1.f, 2.0 / 300.0},
                   {1, 1, 0.f, 0.4},        {2, 1, 0.3f, 1.0 / 300.0}, {1, 0, 0.3f, 1.0 / 300.0},
                   {3, 1, 0.5f, 0.0},       {0, 1, 0.5f, 0.0},         {1, 1, 9.9f, 2.0 / 300.0}};
    for (const auto& c : element)
        EXPECT_NEAR(LFLightScatter::elementExposure(LFLightScatter::method(c.index, c.first), c.decay), c.exposure,
                    1e-6)
            << c.index << " from " << c.first << ", decay " << c.decay;
    EXPECT_EQ(LFLightScatter::method(3, 1), Method::None);

    // The post-process: k = max(0.01, 1 - brightness).
    EXPECT_NEAR(LFLightScatter::exposure(Method::Continuous, 9.9f, std::max(0.01f, 1.f - 0.8f)), 1.0 / 60.0, 1e-7);
    // Brightness 1.5 would make k negative; the floor of 0.01 turns the result into 1 / (300 *
    // 0.01) = 0.33333334. With brightness 0.8 above, k is 0.2 and the result 1 / (300 * 0.2) = 1 /
    // 60.
    EXPECT_EQ(LFLightScatter::exposure(Method::Continuous, 9.9f, std::max(0.01f, 1.f - 1.5f)), 0.33333334f);
    EXPECT_NEAR(LFLightScatter::exposure(Method::Decaying, 1.f, 0.2f), 1.0 / 60.0, 1e-7);
    // Unlimited, a decay of 9.9 would mean a weight of 2.78 per step, whose power overflows a
    // float long before step 300. NaN has to be replaced by a number too, since it fails both the
    // finite check and the comparison with 1.
    for (float decay : {9.9f, 1e30f, -50.f, std::numeric_limits<float>::quiet_NaN()}) {
        const float e = LFLightScatter::exposure(Method::Decaying, decay, 0.2f);
        EXPECT_TRUE(std::isfinite(e) && e > 0.f) << decay;
        EXPECT_LE(LFLightScatter::decayUniform(Method::Decaying, decay), 1.f) << decay;
    }
    // Method 2 reads decay as a length along the ray, not as a weight, so the limit of 1 must not
    // touch it.
    EXPECT_EQ(LFLightScatter::decayUniform(Method::Continuous, 9.9f), 9.9f) << "method 2 keeps the stored decay";
}

namespace {

class MaskRender : public flarenodetest::FlareNodeGpuTest
{
protected:
    static cv::Mat lightThroughMask(const cv::Mat& light, const cv::Mat& mask, const Map& map)
    {
        TSFbo image(light, GL_RGBA32F);
        TSFbo occluder(mask, GL_RGBA32F);
        EXPECT_EQ(GLightMaskWorker::lightThroughtMaskRender(image, occluder, map), QString());
        return image.dataToMat(CV_32FC4);
    }

    // The worker's image of a node over image (a fresh worker, or worker).
    cv::Mat drawn(TNode& n, const cv::Mat& image, TNodeWorker* worker = nullptr)
    {
        std::unique_ptr<TNodeWorker> own;
        if (!worker) {
            own = flarenodetest::workersFor(n);
            worker = own.get();
        } else if (worker->params() != n.params()) {
            // Parameters are handed over only if they differ, so drawing an unchanged node twice
            // shows what the worker does without a new request.
            worker->takeParams(n.params());
        }
        TSFbo buffer(image, GL_RGBA32F);
        worker->doProc(buffer);
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        return buffer.dataToMat(CV_32FC4);
    }
};

} // namespace

TEST_F(MaskRender, BothProgramsAgainstTheReference)
{
    const int side = 256;
    // The channels are linear in u and v, and interpolating between the texels of a linear ramp
    // gives back the same function. The reference can therefore evaluate the formula at a sample
    // point instead of imitating texture reads.
    const auto occluder = [](double u, double v) { return cv::Vec3d(u, 0.5 * v + 0.25, 1.0 - u); };
    cv::Mat ramp(side, side, CV_32FC4);
    ramp.forEach<cv::Vec4f>([&](cv::Vec4f& p, const int* at) {
        const cv::Vec3d m = occluder((at[1] + 0.5) / side, (at[0] + 0.5) / side);
        p = cv::Vec4f(float(m[0]), float(m[1]), float(m[2]), 1.f);
    });
    cv::Mat light = rgba(gputest::photo("coffee.png"));
    cv::resize(light, light, cv::Size(side, side));
    // One place in two units: the render takes pixels, (102.4, 140.8), while the reference works
    // in texture coordinates, (0.4, 0.55).
    const QPointF centre(0.4 * side, 0.55 * side);
    const double lu = 0.4, lv = 0.55;

    const struct
    {
        int method;
        float decay;
    } cases[] = {{1, 0.6f}, {2, 0.6f}, {2, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << ", decay " << c.decay);
        const cv::Mat out =
            lightThroughMask(light, ramp, {{"methodIndex", c.method}, {"decay", c.decay}, {"ptTextureCenter", centre}});
        // For decay 0.6 the weight per step d is 0.92 and S is about 1 / 0.08 = 12.5. Both matter
        // to method 1 only; method 2 below uses the raw decay.
        const double d = 0.8 + 0.2 * double(c.decay);
        const double S = (1.0 - std::pow(d, 300.0)) / (1.0 - d);
        for (cv::Point p : {cv::Point(100, 128), cv::Point(150, 90), cv::Point(128, 170), cv::Point(20, 230),
                            cv::Point(102, 141)}) {
            const double u = (p.x + 0.5) / side, v = (p.y + 0.5) / side;
            cv::Vec3d factor(0, 0, 0);
            if (c.method == 1) {
                // Method 1 walks from the pixel to the light: sample k = 1 is next to the pixel
                // with weight 1, k = 300 is at the light with weight d^299. Dividing by S makes
                // the weights sum to 1, and the factor 2 is the element's exposure.
                double weight = 1.0;
                for (int k = 1; k <= 300; ++k) {
                    factor += weight * occluder(u - k * (u - lu) / 300.0, v - k * (v - lv) / 300.0);
                    weight *= d;
                }
                factor *= 2.0 / S;
            } else {
                // Method 2 walks the other way, from the light outwards, with equal weights. A ray
                // longer than decay is cut to that length, keeping its direction; a pixel nearer
                // than that is reached by the last sample.
                double du = u - lu, dv = v - lv;
                const double length = std::hypot(du, dv);
                if (length > c.decay) {
                    du *= c.decay / length;
                    dv *= c.decay / length;
                }
                for (int k = 1; k <= 300; ++k)
                    factor += occluder(lu + k * du / 300.0, lv + k * dv / 300.0);
                for (int ch = 0; ch < 3; ++ch)
                    factor[ch] = std::min(1.0, factor[ch] / 300.0);
            }
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(pixel(out, p.x, p.y)[ch], factor[ch] * pixel(light, p.x, p.y)[ch], 1e-3) << p << " " << ch;
            EXPECT_EQ(pixel(out, p.x, p.y)[3], 1.f);
        }
    }

    // White lets twice the light through by method 1, black none; method 3 none at all.
    const Map decaying{{"methodIndex", 1}, {"decay", 0.95f}, {"ptTextureCenter", centre}};
    const cv::Mat white = flat(side, side, cv::Scalar(1, 1, 1, 1));
    cv::Mat twice = 2.0 * light;
    twice.forEach<cv::Vec4f>([](cv::Vec4f& p, const int*) { p[3] = 1.f; });
    EXPECT_LT(gputest::maxDiff(lightThroughMask(light, white, decaying), twice), 1e-4);
    EXPECT_EQ(gputest::maxDiff(lightThroughMask(light, flat(side, side, cv::Scalar(0, 0, 0, 1)), decaying),
                               flat(side, side, cv::Scalar(0, 0, 0, 1))),
              0.0);
    Map plain = decaying;
    plain.insert("methodIndex", 3);
    EXPECT_EQ(gputest::maxDiff(lightThroughMask(light, white, plain), light), 0.0);

    // The post-process scales by 1 / k: brightness 0 is method 1's weights
    // summed to 1 (half the element's exposure).
    TSFbo image(light, GL_RGBA32F);
    TSFbo mask(white, GL_RGBA32F);
    // lightPositionOnScreen is a fraction of the image, where the element's ptTextureCenter is in
    // pixels. Brightness 0 gives k = 1, and a white mask then returns the light itself within
    // rounding.
    GLightScatterOcclusionPostProcessWorker::render(
        image, mask, {{"methodIndex", 1}, {"brightness", 0.f}, {"decay", 0.95f}, {"lightPositionOnScreen", QPointF(lu, lv)}});
    EXPECT_LT(gputest::maxDiff(image.dataToMat(CV_32FC4), light), 1e-4);
}

TEST_F(MaskRender, LoaderLimitsAndRefusals)
{
    // The limit counts pixels, not side lengths. window.png comes out at 3000 x 2000 under the
    // post-process's limit; under the light mask's both sides shrink by about 0.8165 to 2449 x
    // 1633, which is 3,999,217 pixels and keeps the 3:2 shape.
    const struct
    {
        QUrl url;
        double limit;
        QSize size;
    } kept[] = {{testImage("window_2000.png"), GLightMaskWorker::kMaskPixels, {2000, 2000}},
                {testImage("window.png"), GLightMaskWorker::kMaskPixels, {2449, 1633}},
                {testImage("window_grey.jpg"), GLightMaskWorker::kMaskPixels, {600, 400}},
                {testImage("window_rgba.png"), GLightMaskWorker::kMaskPixels, {600, 400}},
                {testImage("window.png"), GLightScatterOcclusionPostProcessWorker::kMaskPixels, {3000, 2000}}};
    for (const auto& c : kept) {
        TSFbo mask;
        EXPECT_TRUE(LFUserImage::load(c.url, mask, c.limit)) << c.url.toString().toStdString();
        EXPECT_EQ(mask.size(), c.size) << c.url.toString().toStdString();
    }
    QTemporaryDir dir;
    const QString large = dir.filePath("large.PNG");
    // cv::Mat takes rows first, so this picture is 4000 wide and 3000 high. Scaling by sqrt(0.75)
    // gives 3464 x 2598, just under nine million pixels. The upper-case suffix has to be accepted
    // as well.
    ASSERT_TRUE(cv::imwrite(large.toStdString(), cv::Mat(3000, 4000, CV_8UC3, cv::Scalar(200, 100, 50))));
    TSFbo mask;
    ASSERT_TRUE(LFUserImage::load(QUrl::fromLocalFile(large), mask, GLightScatterOcclusionPostProcessWorker::kMaskPixels));
    EXPECT_EQ(mask.size(), QSize(3464, 2598));

    // Refused without reading, the kept mask stays.
    QFile text(dir.filePath("mask.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // A link with a picture's suffix that leads to an endless device: the name alone looks fine,
    // and reading it to the end would not finish.
    QFile::link("/dev/zero", dir.filePath("zero.png"));
    ASSERT_TRUE(LFUserImage::load(testImage("window_small.png"), mask));
    for (const QUrl& refused : {QUrl::fromLocalFile(dir.path()), QUrl::fromLocalFile("/dev/zero"),
                                QUrl::fromLocalFile(dir.filePath("zero.png")), QUrl::fromLocalFile(text.fileName()),
                                QUrl("http://example.invalid/mask.png"), testImage("missing.png")}) {
        SCOPED_TRACE(refused.toString().toStdString());
        const int failures = logCount("fail to load occlusionIn image;");
        EXPECT_FALSE(LFUserImage::load(refused, mask));
        EXPECT_EQ(logCount("fail to load occlusionIn image;"), failures + 1);
        EXPECT_EQ(mask.size(), QSize(600, 400));
    }

    // Read apart from the program: a reader that stops on the picture leaves the kept mask too.
    qputenv("ZV_READER_SEAM", "abort window_grey.jpg");
    const bool loaded = LFUserImage::load(testImage("window_grey.jpg"), mask);
    // Cleared before the checks, so that later loads in this process are not stopped too.
    qunsetenv("ZV_READER_SEAM");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(mask.size(), QSize(600, 400));
}

TEST_F(MaskRender, LightMaskLoadsOncePerPath)
{
    const cv::Mat coffee = rgba(gputest::photo("coffee.png"));
    GLightMask plain;
    const cv::Mat light = drawn(plain, coffee);
    EXPECT_GT(cv::norm(light, coffee, cv::NORM_INF), 0.1) << "the light alone, without a mask";

    // A path set before the worker existed is drawn on its first request.
    GLightMask masked;
    masked.setmaskimagefilepath(photoUrl("rocket.jpg"));
    std::unique_ptr<TNodeWorker> worker = flarenodetest::workersFor(masked);
    const cv::Mat first = drawn(masked, coffee, worker.get());
    EXPECT_GT(gputest::maxDiff(first, light), 0.02);
    keep(first, "lightmask_rocket_coffee.png");
    // The node's parameters are unchanged, so the second drawing brings no new path and has to use
    // the mask the worker kept.
    worker->clearParamsChange(QString());
    EXPECT_EQ(gputest::maxDiff(drawn(masked, coffee, worker.get()), first), 0.0);
    EXPECT_EQ(logCount("output occlusionIn TSFbo;"), 1) << "one URL twice loads once";

    // A missing file after a good one keeps the mask.
    const int failures = logCount("fail to load occlusionIn image;");
    masked.setmaskimagefilepath(testImage("missing.png"));
    EXPECT_EQ(gputest::maxDiff(drawn(masked, coffee, worker.get()), first), 0.0);
    EXPECT_EQ(logCount("fail to load occlusionIn image;"), failures + 1);

    // White doubles the light in method 1 (the masked light after the disc's
    // own rescaling back), black leaves black; method 3 draws the light alone.
    for (const auto& c : {std::make_pair("white.png", 2.0), std::make_pair("black.png", 0.0)}) {
        GLightMask n;
        n.setmaskimagefilepath(testImage(c.first));
        cv::Mat expected = c.second * light;
        expected.forEach<cv::Vec4f>([](cv::Vec4f& p, const int*) { p[3] = 1.f; });
        EXPECT_LT(gputest::maxDiff(drawn(n, coffee), expected), 0.02 * std::max(1.0, c.second)) << c.first;
    }
    GLightMask method3;
    method3.setmaskimagefilepath(testImage("window_small.png"));
    method3.setmethodIndex(3);
    EXPECT_EQ(gputest::maxDiff(drawn(method3, coffee), light), 0.0);
}

TEST_F(MaskRender, PostProcessOnlyUnderAnElement)
{
    const cv::Mat coffee = rgba(gputest::photo("coffee.png"));
    // Runs the post-process's worker alone on the photo; a parent only supplies the tree around it
    // and is not drawn. Adopted nodes come from new and are not deleted here, while the one
    // without a parent lives on the stack.
    const auto under = [&](TNode* parent, GLightScatterOcclusionPostProcess* post) {
        // Declared outside the branches because worker is a bare pointer that depends on one of
        // them and must stay valid until doProc has run.
        std::unique_ptr<TNodeWorker> parentWorker;
        std::unique_ptr<TNodeWorker> alone;
        TNodeWorker* worker = nullptr;
        if (parent) {
            parent->adoptChild(post);
            parentWorker = flarenodetest::workersFor(*parent);
            worker = parentWorker->childWorkers().value(0);
        } else {
            alone = flarenodetest::workersFor(*post);
            worker = alone.get();
        }
        TSFbo image(coffee, GL_RGBA32F);
        EXPECT_EQ(worker->doProc(image), QString());
        return image.dataToMat(CV_32FC4);
    };
    const QUrl window = testImage("window_small.png");

    GLightScatterOcclusionPostProcess top;
    top.setmaskimagefilepath(window);
    EXPECT_EQ(gputest::maxDiff(under(nullptr, &top), coffee), 0.0) << "at the top";
    GGroupOnRay group;
    auto* inGroup = new GLightScatterOcclusionPostProcess;
    inGroup->setmaskimagefilepath(window);
    EXPECT_EQ(gputest::maxDiff(under(&group, inGroup), coffee), 0.0) << "under a group";

    // Under an element, with the stored decay of 9.9: finite and lit.
    GGlowDiscFading disc;
    auto* post = new GLightScatterOcclusionPostProcess;
    post->setmaskimagefilepath(window);
    // This decay exceeds 1 and has to be limited on the way to the render; otherwise the weights
    // would overflow and checkRange would find infinities or NaN.
    ASSERT_FLOAT_EQ(post->decay(), 9.9f);
    const cv::Mat out = under(&disc, post);
    EXPECT_TRUE(cv::checkRange(out));
    EXPECT_GT(cv::norm(out, cv::NORM_INF), 0.05);
    EXPECT_GT(gputest::maxDiff(out, coffee), 0.02);

    // Without a mask the image passes.
    GGlowDiscFading other;
    auto* empty = new GLightScatterOcclusionPostProcess;
    EXPECT_EQ(gputest::maxDiff(under(&other, empty), coffee), 0.0);
    EXPECT_EQ(logCount("(m_occlusionIn) is empty"), 1);
}
