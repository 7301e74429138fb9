// The adjust effect: its parameters, the settings its worker hands the
// denoiser, the tone processor and the colour step, and renders on a real
// image server (defaults hand the input on; cached steps are not re-run).
#include "StubTestSupport.h"

#include "CutOutEdge.h"

#include "GpuTestSupport.h"
#include "GLCache.h"
#include "LLFProc.h"
#include "PackedFloatReference.h"
#include "TAdjust.h"
#include "TAdjustWorker.h"
#include "TEFactory.h"
#include "TTreeNode.h"
#include "TUid.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <iostream>
#include <memory>

namespace {

using Params = QVariantMap;

// Each name serves both as the Qt property and as the parameter key, so the first test can look it
// up either way.
const QStringList kKeys{"brightness", "shadow",   "highlight", "clarity",      "temperature",
                        "tint",       "saturation", "denoiseY", "denoiseColor", "denoiseDeblur"};

// N is deduced from both arrays, so lists of different length do not compile. Failures count
// settings from 1: "setting 3" is index 2.
template <size_t N>
void expectSettings(const std::array<float, N>& actual, const std::array<float, N>& expected)
{
    for (size_t i = 0; i < N; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "setting " << i + 1;
}

// Expects the channels in RGB order and returns one channel. The weights add up to 1, so a grey
// pixel keeps its value.
cv::Mat luminance709(const cv::Mat& rgb)
{
    cv::Mat y;
    cv::transform(rgb, y, cv::Matx13f(0.2126f, 0.7152f, 0.0722f));
    return y;
}

// High-frequency energy: mean absolute Laplacian of the luminance.
double fineDetail(const cv::Mat& rgb)
{
    cv::Mat lap;
    cv::Laplacian(luminance709(rgb), lap, CV_32F);
    // The absolute value comes before the mean because the Laplacian swings both ways around an
    // edge and would otherwise largely cancel out.
    return cv::mean(cv::abs(lap))[0];
}

cv::Mat asFloat(const cv::Mat& image)
{
    // Any depth other than 16-bit unsigned is divided by 255, so only 8-bit and 16-bit images give
    // values from 0 to 1.
    cv::Mat out;
    image.convertTo(out, CV_32F, image.depth() == CV_16U ? 1.0 / 65535.0 : 1.0 / 255.0);
    return out;
}

} // namespace

TEST(AdjustEffect, DeclaresTenZeroParametersThatSignalOnlyStoredChanges)
{
    TAdjust adjust;
    EXPECT_EQ(adjust.className(), "TAdjust");
    EXPECT_EQ(adjust.version(), TEBase::ver(1, 0));
    for (const QString& key : kKeys) {
        EXPECT_EQ(adjust.property(key.toLatin1()).toFloat(), 0.f) << key.toStdString();
        EXPECT_EQ(adjust.defaultValue(key).toFloat(), 0.f) << key.toStdString();
    }
    EXPECT_EQ(adjust.params().size(), adjust.defaultParams().size());

    QSignalSpy shadow(&adjust, &TAdjust::shadowChanged);
    // Three calls must give one signal: 1e-6 is too close to the stored 0 to count as a change,
    // 0.3 is stored, and the second 0.3 repeats it.
    adjust.setshadow(1e-6f);
    adjust.setshadow(0.3f);
    adjust.setshadow(0.3f);
    ASSERT_EQ(shadow.count(), 1);
    EXPECT_FLOAT_EQ(shadow.first().at(0).toFloat(), 0.3f);

    // The tree is declared before inTree so that it is destroyed after it. The effect then leaves
    // its parent first and is not deleted a second time as a child.
    TTreeNode tree;
    std::unique_ptr<TEBase> inTree(createTAdjust(&tree));
    EXPECT_EQ(inTree->parent(), &tree);
    // The parent given here is a TEBase but no TTreeNode, so the cast in the factory yields null.
    std::unique_ptr<TEBase> orphan(createTAdjust(&adjust));
    EXPECT_EQ(orphan->parent(), nullptr);
}

TEST(AdjustEffect, DenoiserSettingsFollowNoiseAndColourNoise)
{
    const float third = 0.33333334f;
    const struct
    {
        float y, color, deblur;
        // The rows with y = 0 show the two branches for colour: +1 still adds 0.1 on its own,
        // while -1 only scales a base of 0 and therefore stays 0 instead of turning negative.
        TAdjustWorker::DenoiseSettings expected;
    } cases[] = {
        {1, 0, 0.4f, {0.054f, 0.042f, 0.0735f, third, 0.4f}},
        {1, 1, 0, {0.054f, 0.042f, 0.1735f, third, 0}},
        {1, -1, 0, {0.054f, 0.042f, 0.055125f, third, 0}},
        {0, 1, 0, {0, 0, 0.1f, third, 0}},
        {0, -1, 0, {0, 0, 0, third, 0}},
        {0, 0, 0, {0, 0, 0, third, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.color << " " << c.deblur);
        expectSettings(TAdjustWorker::denoiseSettings(c.y, c.color, c.deblur), c.expected);
    }
}

TEST(AdjustEffect, ToneAndColourSettingsFollowTheirControls)
{
    const struct
    {
        const char* what;
        float brightness, shadow, highlight, clarity;
        // In the "highlight 1" row, h is 1 - 0.9 * 0.5 = 0.55 and the third value 0.75 * (0.55 - 0
        // - 1) = -0.3375, the same as for shadow 1. Clarity is squared and multiplied by 5 only
        // above 0, hence 5 for 1 but -1 for -1.
        TAdjustWorker::ToneSettings expected;
    } tones[] = {
        {"neutral", 0, 0, 0, 0, {0.1f, 0, 0, 0.007f, 0.5f, 0, 1}},
        {"all 1", 1, 1, 1, 1, {0.1f, 5, -0.675f, 0.007f, 0.9f, 0.81f, 0.91f}},
        {"clarity -1", 1, 1, 1, -1, {0.1f, -1, -0.675f, 0.007f, 0.9f, 0.81f, 0.91f}},
        {"shadow 1", 0, 1, 0, 0, {0.1f, 0, -0.3375f, 0.007f, 0.5f, 0.45f, 1}},
        {"highlight 1", 0, 0, 1, 0, {0.1f, 0, -0.3375f, 0.007f, 0.5f, 0, 0.55f}},
    };
    for (const auto& c : tones) {
        SCOPED_TRACE(c.what);
        expectSettings(TAdjustWorker::toneSettings(c.brightness, c.shadow, c.highlight, c.clarity), c.expected);
    }
    // Temperature and tint keep their sign when squared: -0.5 gives -0.25. Saturation is a factor,
    // linear below 0 and quadratic above, so -1 gives 0, 0.5 gives 1.25 and 1 gives 2.
    expectSettings(TAdjustWorker::colorSettings(-0.5f, 0.5f, -1), {-0.25f, 0.25f, 0});
    EXPECT_FLOAT_EQ(TAdjustWorker::colorSettings(0, 0, -0.5f)[2], 0.5f);
    EXPECT_FLOAT_EQ(TAdjustWorker::colorSettings(0, 0, 0.5f)[2], 1.25f);
    EXPECT_FLOAT_EQ(TAdjustWorker::colorSettings(0, 0, 1)[2], 2.f);
}

// These tests drive the tone processor directly, with no effect or image server in between.
class AdjustTone : public gputest::GpuTest
{
};

TEST_F(AdjustTone, NeutralToneValuesGiveTheLuminanceBack)
{
    const cv::Mat y = luminance709(gputest::photo("coffee.png"));
    cv::Mat small;
    cv::resize(y, small, cv::Size(120, 80), 0, 0, cv::INTER_AREA);
    LLFProc processor;
    TAdjustWorker::applyToneSettings(processor, TAdjustWorker::toneSettings(0, 0, 0, 0));
    const TSFbo out = processor.proc(TSFbo(small, GL_R16F));
    // The tolerance is about one 8-bit level (1 / 255 = 0.0039).
    EXPECT_LT(gputest::maxDiff(out.dataToMat(CV_32FC1), small), 4e-3);

    // Brightness lifts the coarse tones, clarity adds local contrast.
    LLFProc brighter;
    // Brightness 0.5 puts mid at 0.7 while shadow and highlight stay at 0 and 1, so the processor
    // gets contrast 1 and brightness 0.2. The test asks for half of that lift in the mean.
    TAdjustWorker::applyToneSettings(brighter, TAdjustWorker::toneSettings(0.5f, 0, 0, 0));
    EXPECT_GT(cv::mean(brighter.proc(TSFbo(small, GL_R16F)).dataToMat(CV_32FC1))[0], cv::mean(small)[0] + 0.1);
    LLFProc clearer;
    // Clarity 0.6 becomes a detail gain of 5 * 0.36 = 1.8. The mean absolute Laplacian has to grow
    // by more than a fifth.
    TAdjustWorker::applyToneSettings(clearer, TAdjustWorker::toneSettings(0, 0, 0, 0.6f));
    cv::Mat lapIn, lapOut;
    cv::Laplacian(small, lapIn, CV_32F);
    cv::Laplacian(clearer.proc(TSFbo(small, GL_R16F)).dataToMat(CV_32FC1), lapOut, CV_32F);
    EXPECT_GT(cv::mean(cv::abs(lapOut))[0], 1.2 * cv::mean(cv::abs(lapIn))[0]);
}

class AdjustServer : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        // Done once for the suite, under the name that className() reports for the effect.
        TEFactory::registerClass("TAdjust", createTAdjust, createTAdjustWorker, {}, false);
    }

    // The full-size output of one render.
    static cv::Mat render(TAdjust& adjust)
    {
        // The spy is in place before the request, so a signal sent early is still counted. On a
        // timeout the expectation fails but the function goes on and returns whatever the output
        // holds.
        QSignalSpy done(&adjust, &TEffect::procDone);
        adjust.procOutput("out");
        EXPECT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
        return adjust.output().mat();
    }

    static void set(TAdjust& adjust, const Params& values)
    {
        // Keys must match the property names exactly: for an unknown name Qt would create a
        // dynamic property and the effect would stay unchanged.
        for (auto it = values.begin(); it != values.end(); ++it)
            adjust.setProperty(it.key().toLatin1(), it.value());
    }
};

TEST_F(AdjustServer, DefaultsHandTheInputOnWithoutACacheEntry)
{
    // The same keys in the same order as the worker's denoise list. Hashed with the parameters and
    // the input's uid, 41, they give the uid under which the worker stores its denoise images.
    const QStringList denoiseKeys{"denoiseY", "denoiseColor", "denoiseDeblur"};
    TAdjust adjust;
    stubtest::DebugLines log("=============>");
    stubtest::expectPassesInputThrough(adjust);
    EXPECT_TRUE(log.take().isEmpty()) << "no denoise step";
    EXPECT_TRUE(GLCache::get("TAdjustWorker::denoiseFullY", TUid::hash(denoiseKeys, adjust.params(), 41)).isEmpty());

    adjust.setdenoiseY(0.5f);
    render(adjust);
    // The earlier take() emptied the log, so this counts the lines of the last render alone.
    EXPECT_EQ(log.take().size(), 1);
    EXPECT_FALSE(GLCache::get("TAdjustWorker::denoiseFullY", TUid::hash(denoiseKeys, adjust.params(), 41)).isEmpty());
    EXPECT_FALSE(GLCache::get("TAdjustWorker::denoiseHalfRGB", TUid::hash(denoiseKeys, adjust.params(), 41)).isEmpty());

    // An empty input gives an empty output.
    TAdjust empty;
    // A changed brightness rules out the shortcut for default values, so the empty output here
    // comes from the worker's check of its input.
    empty.setbrightness(0.5f);
    QSignalSpy done(&empty, &TEffect::procDone);
    empty.procOutput("none");
    ASSERT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
    EXPECT_TRUE(empty.output().isEmpty());
}

// A cut-out's soft edge comes out the same whatever colour is stored under
// its transparent pixels, through every step that mixes neighbours.
TEST_F(AdjustServer, ACutOutsEdgeIsTheSameWhateverIsHidden)
{
    // Each entry moves at least one parameter off its default; otherwise the worker would hand the
    // input on and none of the mixing steps would run.
    const std::vector<std::pair<const char*, Params>> settings = {
        {"clarity", {{"clarity", 1.f}}},
        {"shadows and highlights", {{"shadow", 1.f}, {"highlight", -1.f}, {"brightness", 0.5f}}},
        {"denoise", {{"denoiseY", 1.f}, {"denoiseColor", 1.f}, {"denoiseDeblur", 1.f}}},
        {"temperature and tint", {{"temperature", 0.8f}, {"tint", -0.8f}, {"saturation", 0.5f}}},
    };
    for (const auto& [name, values] : settings) {
        SCOPED_TRACE(name);
        // The init-capture copies values because a C++17 lambda cannot capture a structured
        // binding by name alone.
        const auto filter = [&, values = values](const cv::Mat& cutOut) {
            TAdjust adjust;
            set(adjust, values);
            // A new uid for each image keeps the cache from answering with the render of an
            // earlier one, which would make the compared results equal for the wrong reason.
            adjust.setInput(TSMat(cutOut, TUid().uid()));
            return render(adjust);
        };
        EXPECT_LE(cutouttest::hiddenColourDifference(filter), 0.02);
    }
}

TEST_F(AdjustServer, ColourChangesReuseTheCachedStepsAndToneChangesOnlyTheToneStep)
{
    TAdjust adjust;
    // The uid stays fixed for the whole test, so whether a step finds its cached image depends on
    // the parameters alone.
    adjust.setInput(TSMat(stubtest::photoRgb(), 77));
    stubtest::DebugLines log("");
    // Returns how often the denoise and tone steps ran, in that order, since the previous call.
    // The log is taken once and then filtered twice, because taking it empties it.
    auto steps = [&] {
        const QStringList lines = log.take();
        return std::make_pair(lines.filter(QRegularExpression("^=============>")).size(),
                              lines.filter(QRegularExpression("^---- start:")).size());
    };
    set(adjust, {{"denoiseY", 0.3f}, {"clarity", 0.2f}});
    render(adjust);
    EXPECT_EQ(steps(), std::make_pair(1, 1));
    adjust.setsaturation(0.6f);
    render(adjust);
    EXPECT_EQ(steps(), std::make_pair(0, 0)) << "saturation re-runs neither denoiser nor tone step";
    adjust.setclarity(0.4f);
    render(adjust);
    EXPECT_EQ(steps(), std::make_pair(0, 1)) << "clarity re-runs the tone step only";
    // The tone step's key contains the uid of the denoised luminance, so a new denoise result
    // makes the cached tone image unusable although no tone parameter changed.
    adjust.setdenoiseColor(0.5f);
    render(adjust);
    EXPECT_EQ(steps(), std::make_pair(1, 1)) << "a denoise change re-runs both";
}

TEST_F(AdjustServer, ColourSettingsLeaveTheLuminanceAndReduceBlurRestoresDetail)
{
    const cv::Mat photo = stubtest::photoRgb();
    TAdjust adjust;
    adjust.setInput(TSMat(photo, 78));
    // Saturation 0.01 is a factor of only 1.0001, but it takes the render off the default
    // shortcut. Both images then pass through the same split and recombination, and their
    // difference shows the colour settings alone.
    adjust.setsaturation(0.01f);
    const cv::Mat before = asFloat(render(adjust));
    set(adjust, {{"saturation", 0.3f}, {"temperature", 0.3f}, {"tint", -0.3f}});
    const cv::Mat coloured = asFloat(render(adjust));
    EXPECT_LT(cv::mean(cv::abs(luminance709(coloured) - luminance709(before)))[0], 2e-3);
    EXPECT_GT(cv::norm(coloured, before, cv::NORM_INF), 0.03) << "the colours did change";
    // The worker reads its input in this packed format, so the detail of the original is measured
    // after the same rounding.
    const cv::Mat input = asFloat(stubtest::r11g11b10Image(photo, CV_16UC3));

    TAdjust noisy;
    noisy.setInput(TSMat(photo, 79));
    set(noisy, {{"denoiseY", 1.f}});
    const double denoised = fineDetail(asFloat(render(noisy)));
    noisy.setdenoiseDeblur(1.f);
    const double restored = fineDetail(asFloat(render(noisy)));
    // Reduce Blur must bring back at least a tenth more detail than plain denoising leaves, yet
    // end no more than 5 % above the input, so it does not sharpen beyond the original.
    EXPECT_GT(restored, 1.1 * denoised);
    EXPECT_LE(restored, fineDetail(input) * 1.05);
}

namespace {

// How far an output is from the input (both 16-bit RGB).
struct Drift
{
    cv::Scalar meanShift; // per channel, levels of 255
    double rmse = 0;      // percent of full scale
    double lattice = 0;   // spread of the mean difference over the 4 x 4 pixel phases, levels of 255
};

Drift driftOf(const cv::Mat& out16, const cv::Mat& in16)
{
    cv::Mat a, b;
    out16.convertTo(a, CV_64F, 255.0 / 65535.0);
    in16.convertTo(b, CV_64F, 255.0 / 65535.0);
    const cv::Mat d = a - b;
    Drift drift;
    drift.meanShift = cv::mean(d);
    const cv::Scalar squares = cv::mean(d.mul(d));
    // The squares are averaged over the three channels, then the root is turned from levels into
    // percent: an even error of 2.55 levels gives 1 %.
    drift.rmse = std::sqrt((squares[0] + squares[1] + squares[2]) / 3) / 255 * 100;
    cv::Mat grey;
    cv::transform(d, grey, cv::Matx13d(1.0 / 3, 1.0 / 3, 1.0 / 3));
    double low = 1e9, high = -1e9;
    // Averages the difference separately for each of the 16 positions in a 4 x 4 grid. A pattern
    // repeating every 2 or 4 pixels makes these means differ, while an even shift moves them
    // together and leaves the spread at 0. The image needs at least 4 rows and columns, or a
    // position has no pixel and n stays 0.
    for (int py = 0; py < 4; ++py)
        for (int px = 0; px < 4; ++px) {
            double sum = 0;
            int n = 0;
            for (int y = py; y < grey.rows; y += 4)
                for (int x = px; x < grey.cols; x += 4, ++n)
                    sum += grey.at<double>(y, x);
            low = std::min(low, sum / n);
            high = std::max(high, sum / n);
        }
    drift.lattice = high - low;
    return drift;
}

std::ostream& operator<<(std::ostream& os, const Drift& d)
{
    return os << "means moved " << d.meanShift[0] << " " << d.meanShift[1] << " " << d.meanShift[2] << ", RMSE "
              << d.rmse << " %, lattice " << d.lattice;
}

// A grey ramp over every 8-bit level, the photo, and the photo with 16-bit
// values off the 8-bit grid, all as 16-bit RGB as photos are opened.
struct NeutralCase
{
    const char* what;
    cv::Mat image;
};

std::vector<NeutralCase> neutralCases()
{
    cv::Mat ramp(64, 256, CV_16UC3);
    // Multiplying by 257 maps 8-bit levels exactly onto the 16-bit range: 255 * 257 = 65535.
    for (int x = 0; x < 256; ++x)
        ramp.col(x).setTo(cv::Scalar::all(x * 257));
    cv::Mat photo, fine;
    stubtest::photoRgb().convertTo(photo, CV_16UC3, 257.0);
    photo.copyTo(fine);
    // Subtracts 0 to 256 depending on the position, always less than one 8-bit step of 257; at x =
    // 1, y = 0 it is 37. Values that would fall below 0 saturate there.
    for (int y = 0; y < fine.rows; ++y)
        for (int x = 0; x < fine.cols; ++x)
            fine.at<cv::Vec3w>(y, x) -= cv::Vec3w::all(ushort((x * 37 + y * 101) % 257));
    return {{"grey ramp", ramp}, {"photo", photo}, {"16-bit photo", fine}};
}

// The 16-bit image as GL_R11F_G11F_B10F holds it, read back.
cv::Mat heldAsPackedFloat(const cv::Mat& image16)
{
    cv::Mat values, out;
    // Works out the expected pixels without the effect: scale to 0..1, round through the reference
    // conversion, cap at 1 and scale back to 16 bits.
    image16.convertTo(values, CV_32F, 1 / 65535.0);
    cv::min(zvtest::packedFloatReference(values), 1.0, values);
    values.convertTo(out, CV_16UC3, 65535.0);
    return out;
}

} // namespace

TEST_F(AdjustServer, NeutralApplyHoldsTheNearestValuesWithoutBias)
{
    for (const NeutralCase& c : neutralCases()) {
        SCOPED_TRACE(c.what);
        TAdjust adjust;
        adjust.setInput(TSMat(c.image, 90));
        const cv::Mat out = render(adjust);
        EXPECT_TRUE(stubtest::samePixels(out, heldAsPackedFloat(c.image))) << "each value the nearest one held";
        const Drift drift = driftOf(out, c.image);
        // Printed on success too, so the measured drift can be compared with the bounds below.
        std::cout << c.what << ": " << drift << std::endl;
        // 8-bit levels lie just above the format's values in most octaves
        // (x / 255 = x / 256 + x / 65280): rounded to nearest they still move
        // down a little on average. Values off that grid do not.
        const double bound = std::string(c.what) == "16-bit photo" ? 0.05 : 0.3;
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_LT(std::abs(drift.meanShift[ch]), bound) << "channel " << ch;
        EXPECT_LT(drift.rmse, 0.25);
        // Blue is left out because it has 5 mantissa bits in this format, against 6 for red and
        // green, and so rounds greys differently.
        if (std::string(c.what) == "grey ramp")
            EXPECT_EQ(drift.meanShift[0], drift.meanShift[1]) << "red and green hold greys alike";
    }
}

TEST_F(AdjustServer, BrightnessUpAndDownTenTimesDoesNotDrift)
{
    for (const NeutralCase& c : neutralCases()) {
        SCOPED_TRACE(c.what);
        cv::Mat image = c.image;
        // Twenty renders in a chain, each fed with the output of the one before, so that a small
        // bias in a single pass would add up. One step shifts the mid level by 0.4 * 0.1 = 0.04,
        // about ten levels of 255, and the next takes it back.
        for (int round = 0; round < 10; ++round)
            for (float brightness : {0.1f, -0.1f}) {
                TAdjust step;
                step.setInput(TSMat(image, uint(200 + round * 2 + (brightness > 0))));
                step.setbrightness(brightness);
                image = render(step);
            }
        const Drift drift = driftOf(image, c.image);
        std::cout << c.what << ": " << drift << std::endl;
        // What stays is the effect's own: highlights and shadows clipped on
        // the way, colour taken from the half-resolution image.
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_LT(std::abs(drift.meanShift[ch]), 1.5) << "channel " << ch;
        // Wider than the 0.25 allowed for the neutral render, as every pass here goes through the
        // full split, tone and recombination steps.
        EXPECT_LT(drift.rmse, 3.5);
        // (The ramp's columns differ by themselves at every phase.)
        if (std::string(c.what) != "grey ramp")
            EXPECT_LT(drift.lattice, 0.2) << "no pattern of pixel phases";
    }
}
