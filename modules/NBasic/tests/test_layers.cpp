// The basic layers' workers on a bare 3.3 core context: brightness and
// contrast against their formula, the blur node's test pass, the frame dump
// of the three float layouts and the draw-shape picture.
#include "GpuTestSupport.h"

#include "NBasicResources.h"
#include "NBlurSimple.h"
#include "NBlurSimpleWorker.h"
#include "NBrightnessContrast.h"
#include "NBrightnessContrastWorker.h"
#include "NDrawShape.h"
#include "NDrawShapeWorker.h"
#include "TSFbo.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <opencv2/imgcodecs.hpp>

namespace {

using Params = QVariantMap;

// Runs one worker as a request would: a fresh Node supplies the parameters, changes overrides some
// of them, and the Worker gets both maps before doProc. Returns whatever image doProc left in io,
// which may be another one than was passed in. postProc is not called.
template <typename Node, typename Worker>
TSFbo runWorker(TSFbo io, const Params& changes = {})
{
    Node node;
    // Starts from the node's own values, so a test names just the parameters it cares about.
    QVariantMap params = node.params();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        params.insert(it.key(), it.value());
    Worker worker(node.className(), 0, 0);
    worker.setStateData({{"params", params}, {"defaultParams", node.defaultParams()}});
    // An empty text means success. EXPECT is needed here, since ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(worker.doProc(io).isEmpty());
    return io;
}

cv::Mat rgbaPattern()
{
    return gputest::pattern(16, 12, 4);
}

// Registers the library's embedded files once, before the first test of the suite runs.
class BasicLayers : public gputest::GpuTest
{
protected:
    static void SetUpTestSuite() { nbasicInitResources(); }
};

} // namespace

// A setter must ignore a change that is too small to matter and signal a real one once.
TEST(BasicNodes, SettersSignalOnlyStoredChanges)
{
    NBrightnessContrast bc;
    QSignalSpy contrast(&bc, &NBrightnessContrast::contrastChanged);
    bc.setcontrast(0.4f);
    // Floats near 0.4 are about 3e-8 apart, so this is a different number from the stored one; it
    // must still count as unchanged, which a plain equality test would not give.
    bc.setcontrast(0.4f + 5e-7f);
    EXPECT_EQ(contrast.count(), 1);

    NBlurSimple blur;
    // The defaults come first, because the steps below start from 0.1 as the stored value.
    EXPECT_FLOAT_EQ(blur.radius(), 0.f);
    EXPECT_FLOAT_EQ(blur.tempGuidedFilterRadius(), 4.f);
    EXPECT_FLOAT_EQ(blur.tempGuidedFilterSqrtEps(), 0.1f);
    QSignalSpy eps(&blur, &NBlurSimple::tempGuidedFilterSqrtEpsChanged);
    blur.settempGuidedFilterSqrtEps(0.1f + 5e-7f);
    blur.settempGuidedFilterSqrtEps(0.01f);
    // ASSERT, since the next line reads the first recorded signal and needs it to exist.
    ASSERT_EQ(eps.count(), 1);
    EXPECT_FLOAT_EQ(eps.at(0).at(0).toFloat(), 0.01f);
}

// Recomputes each pixel on the CPU as (p - 0.5) * factor + brightness + 0.5 and compares it with
// the worker's output. With a factor of 6, an input of 0.8 gives 0.3 * 6 + 0.5 = 2.3, which must
// come out unclamped.
TEST_F(BasicLayers, BrightnessAndContrastFollowTheirFormulaWithoutClamping)
{
    const cv::Mat in = rgbaPattern();
    const struct
    {
        const char* what;
        float brightness;
        float contrast;
        // The slope around the mid value 0.5 that contrastFactor must return: 0 at contrast -1,
        // 0.5 at -0.5, 1 at 0 and 6 at 1.
        float factor;
    } cases[] = {
        {"neutral", 0.f, 0.f, 1.f},
        {"contrast -1 gives 0.5 + brightness", 0.2f, -1.f, 0.f},
        {"contrast 1 gives a factor of 6", 0.f, 1.f, 6.f},
        {"contrast -0.5 gives a factor of 0.5", -0.1f, -0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(NBrightnessContrastWorker::contrastFactor(c.contrast), c.factor);
        // A 32-bit float texture holds values below 0 and above 1, and is fine enough for the 1e-5
        // limit.
        const TSFbo out = runWorker<NBrightnessContrast, NBrightnessContrastWorker>(
            TSFbo(in, GL_RGBA32F), {{"brightness", c.brightness}, {"contrast", c.contrast}});
        cv::Mat expected = in.clone();
        expected.forEach<cv::Vec4f>([&](cv::Vec4f& p, const int*) {
            // Three channels only: alpha must pass through unchanged.
            for (int i = 0; i < 3; ++i)
                p[i] = (p[i] - 0.5f) * c.factor + c.brightness + 0.5f;
        });
        EXPECT_LT(gputest::maxDiff(out.dataToMat(CV_32FC4), expected), 1e-5);
    }

    // The same rule on a half-float image: (1 - 0.5) * 1 + 1 + 0.5 = 2, with alpha kept at 0.25.
    // Half floats hold both numbers exactly, so the comparison can be exact.
    const TSFbo white(cv::Mat(4, 4, CV_32FC4, cv::Scalar(1, 1, 1, 0.25)), GL_RGBA16F);
    const cv::Mat bright =
        runWorker<NBrightnessContrast, NBrightnessContrastWorker>(white, {{"brightness", 1.f}}).dataToMat(CV_32FC4);
    EXPECT_EQ(bright.at<cv::Vec4f>(2, 2), cv::Vec4f(2.f, 2.f, 2.f, 0.25f));
}

// Compares a run with default parameters to the input, then a run with all three parameters
// changed to the first run.
TEST_F(BasicLayers, BlurNodeOutputIgnoresItsParameters)
{
    const cv::Mat in = rgbaPattern();
    const cv::Mat plain = runWorker<NBlurSimple, NBlurSimpleWorker>(TSFbo(in, GL_RGBA32F)).dataToMat(CV_32FC4);
    EXPECT_LT(gputest::maxDiff(plain, in), 1e-5) << "the test pass is the identity table";
    const Params changed{{"radius", 0.8f}, {"tempGuidedFilterRadius", 150.f}, {"tempGuidedFilterSqrtEps", 0.9f}};
    // Compared with the first output and not with the input, so the difference can be required to
    // be exactly 0.
    EXPECT_EQ(gputest::maxDiff(
                  runWorker<NBlurSimple, NBlurSimpleWorker>(TSFbo(in, GL_RGBA32F), changed).dataToMat(CV_32FC4),
                  plain),
              0.0);
}

// Writes each layout to its own file, reads it back with OpenCV and checks one pixel, then checks
// that a layout outside the three leaves no file.
TEST_F(BasicLayers, FrameDumpWritesTheThreeFloatLayoutsAsEightBitPngs)
{
    QTemporaryDir dir;
    // Values above 1 saturate, negative ones clip to 0.
    const cv::Mat rgba(2, 3, CV_32FC4, cv::Scalar(0.2, 1.5, -0.3, 0.6));
    // Expected bytes are the value times 255, rounded: 0.2 gives 51, 0.6 gives 153 and 0.5 gives
    // 127.5, so 128. A three-channel image gains an opaque alpha of 255, and a single channel is
    // repeated as grey in three channels.
    const struct
    {
        const char* what;
        cv::Mat image;
        GLenum format;
        int channels;
        cv::Vec4i expected; // RGBA, alpha -1 when none
    } cases[] = {
        {"RGBA16F", rgba, GL_RGBA16F, 4, {51, 255, 0, 153}},
        {"RGB16F", cv::Mat(2, 3, CV_32FC3, cv::Scalar(0.2, 1.5, -0.3)), GL_RGB16F, 4, {51, 255, 0, 255}},
        {"R16F", cv::Mat(2, 3, CV_32FC1, cv::Scalar(0.5)), GL_R16F, 3, {128, 128, 128, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSFbo image(c.image, c.format);
        const std::string path = dir.filePath(QString("%1.png").arg(c.what)).toStdString();
        NBlurSimpleWorker::writeImageOfTSFbo(image, path);
        const cv::Mat written = cv::imread(path, cv::IMREAD_UNCHANGED);
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.channels(), c.channels);
        cv::Mat bytes;
        // Brings a 16-bit file to the same range, as 65535 / 257 = 255; 8-bit data passes with a
        // factor of 1.
        written.convertTo(bytes, CV_8U, written.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
        // The last pixel of the 2 x 3 image: row 1, column 2.
        const uchar* p = bytes.ptr<uchar>(1) + 2 * c.channels; // BGR(A) order
        EXPECT_EQ(cv::Vec4i(p[2], p[1], p[0], c.channels == 4 ? p[3] : -1), c.expected);
    }
    TSFbo other(cv::Mat(2, 2, CV_8UC4, cv::Scalar::all(9)), GL_RGBA8);
    const std::string skipped = dir.filePath("rgba8.png").toStdString();
    NBlurSimpleWorker::writeImageOfTSFbo(other, skipped);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(skipped))) << "no float layout, nothing written";
}

// Samples the picture at points well inside the triangles, outside both and close to the edges, so
// that position, size and blending are each pinned down.
TEST_F(BasicLayers, DrawShapePaintsTwoYellowTrianglesOnAHalfSizeImage)
{
    const TSFbo out =
        runWorker<NDrawShape, NDrawShapeWorker>(TSFbo(cv::Mat(600, 1001, CV_8UC4, cv::Scalar::all(255)), GL_RGBA8));
    // The odd width shows the rounding: half of 1001 is 500.5 and becomes 501.
    ASSERT_EQ(out.size(), QSize(501, 300));
    const cv::Mat px = out.dataToMat(CV_32FC4);
    // Normalised (x, y) -> pixel: columns (x + 1) / 2 * 501, rows (y + 1) / 2 * 300.
    auto at = [&](float x, float y) {
        // For (0.2, 0) this reads row 150 and column int(0.6 * 501) = 300.
        return px.at<cv::Vec4f>(int((y + 1) / 2 * 300), int((x + 1) / 2 * 501));
    };
    // Width over height, the factor that stretches the triangles vertically in normalised units;
    // 0.3 r is about 0.5 here.
    const float r = 501.f / 300.f;
    // The largest channel difference decides; 0.01 leaves room for 8-bit rounding.
    auto near = [](const cv::Vec4f& a, const cv::Vec4f& b) { return cv::norm(a - b, cv::NORM_INF) < 0.01; };
    EXPECT_TRUE(near(at(0.2f, 0.f), {1, 1, 0, 1})) << "inside the first, opaque triangle";
    // Yellow at alpha 0.5 weighted by its own alpha: colour 1 * 0.5 = 0.5 and alpha 0.5 * 0.5 =
    // 0.25.
    EXPECT_TRUE(near(at(-0.2f, 0.f), {0.5f, 0.5f, 0, 0.25f})) << "second over transparent black";
    EXPECT_TRUE(near(at(-0.9f, 0.9f), {0, 0, 0, 0}));
    EXPECT_TRUE(near(at(0.8f, -0.9f), {0, 0, 0, 0}));
    // The first triangle spans y = +-0.3 r: its apex row is still inside, a row beyond is not.
    EXPECT_TRUE(near(at(0.2f, 0.25f * r), {1, 1, 0, 1}));
    // The edge lies near row 225; 0.31 r falls in row 227, while 0.25 r above falls in row 212.
    EXPECT_TRUE(near(at(0.2f, 0.31f * r), {0, 0, 0, 0}));
    EXPECT_TRUE(near(at(0.2f, -0.25f * r), {1, 1, 0, 1}));
    // The base ends near x = 0.5, so 0.48 is still inside and 0.52 is not.
    EXPECT_TRUE(near(at(0.48f, -0.29f * r), {1, 1, 0, 1})) << "base corner";
    EXPECT_TRUE(near(at(0.52f, -0.29f * r), {0, 0, 0, 0}));

}
