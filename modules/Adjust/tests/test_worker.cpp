// The Basic Adjustment layer on a bare 3.3 core context: the node's
// parameters, and its worker against a CPU reference of the tonal pass fed
// the smoothed image the worker's bilateral filter makes.
#include "GpuTestSupport.h"

#include "Adjust.h"
#include "AdjustPassFactory.h"
#include "AdjustWorker.h"
#include "RenderPass.h"
#include "TSFbo.h"
#include "color_science/ColorScience.h"
#include "edge_aware_filter/FastBilateralFilter.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <cmath>
#include <memory>

namespace {

using Params = QVariantMap;
using zanther::image_processing::algorithms::opengl::FastBilateralFilter;

// Lays the changes over a fresh node's full set, so a test names only what it alters and the rest
// stays at the defaults.
QVariantMap nodeParams(const Params& changes)
{
    Adjust node;
    QVariantMap params = node.params();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

// Runs one doProc call on a new worker with the node's state, as float RGBA. The returned image is
// the one doProc put in place of the input.
TSFbo runWorker(const cv::Mat& rgba, const Params& changes)
{
    Adjust node;
    std::unique_ptr<TEBaseWorker> worker(createAdjustWorker(QStringLiteral("Adjust"), 0, 0));
    worker->setStateData({{"params", nodeParams(changes)}, {"defaultParams", node.defaultParams()}});
    TSFbo io(rgba, GL_RGBA32F);
    static_cast<AdjustWorker*>(worker.get())->doProc(io);
    return io;
}

// The smoothed copy the worker works with: its filter's settings, into an
// RGBA16F image as "temp1".
cv::Mat smoothed(const cv::Mat& rgba, float rangeSigma)
{
    TSFbo io(rgba, GL_RGBA32F);
    TSFbo out(io.size(), GL_RGBA16F);
    FastBilateralFilter filter;
    filter.setup(io, io, AdjustWorker::spatialSigma(io.width(), io.height()), rangeSigma,
                 FastBilateralFilter::LabLightness);
    filter.proc(io, io, out);
    return out.dataToMat(CV_32FC4);
}

float luma(const cv::Vec3f& c)
{
    return 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
}

// Bends the tone curve around 0.5, alike on both sides. With k = 1.6, 0.25 becomes 0.5^1.6 / 2 =
// 0.165 and 0.75 becomes 0.835. With k = 1 the value is only clamped to 0..1.
float addContrast(float l, float k)
{
    l = std::min(std::max(l, 0.f), 1.f);
    const bool upper = l > 0.5f;
    float t = upper ? 2.f - 2.f * l : 2.f * l;
    t = std::pow(t, k) * 0.5f;
    return upper ? 1.f - t : t;
}

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

// The tonal pass of one pixel, written from its formulas.
cv::Vec4f tonal(const cv::Vec4f& cIn, const cv::Vec4f& sIn, const Params& p, const cv::Matx33f& m)
{
    auto v = [&](const char* key) { return p.value(key).toFloat(); };
    const cv::Vec3f c(cIn[0], cIn[1], cIn[2]);
    const float Y = luma(c);
    float sY = luma(cv::Vec3f(sIn[0], sIn[1], sIn[2]));
    const float details = Y - sY;
    // Clarity moves the gain's divisor from the pixel's own luma to the smoothed one, so the
    // detail counts twice. With Y = 0.6, sY = 0.5 and the other tones neutral, clarity 0 gives
    // gain 1, while clarity 1 gives 0.61 / 0.51 = 1.196 and lifts the luma to about 0.72.
    const float Yin = mix(Y, sY, v("clarity"));
    const float e = v("exposure");
    // Exposure is in stops, negative ones counting four times: 1 doubles the value, -1 divides it
    // by 16. The 0.001 keeps the logarithm finite at black. The result can fall just below zero
    // there, and the clamp in addContrast keeps that out of the powers below.
    sY = std::exp(std::log(sY + 0.001f) + (e > 0 ? e : 4 * e) * std::log(2.f)) - 0.001f;
    sY = addContrast(sY, v("contrast") + 1);
    // Highlight raises the exponent from 1 to 2, which darkens. The bell curve in the next step
    // limits this to bright tones: full weight at 0.9, about 0.2 at 0.5.
    float hY = std::pow(sY, mix(1, 2, v("highlight")));
    sY = mix(sY, hY, std::exp(-(sY - 0.9f) * (sY - 0.9f) / 0.1f));
    // Shadow 1 gives the exponent 0.75, which lifts 0.1 to about 0.18. The bell around 0.1 is
    // narrower than the one for highlights, with a weight of about 0.02 at 0.5.
    hY = std::pow(sY, mix(1, 0.5f, v("shadow") / 2));
    sY = mix(sY, hY, std::exp(-(sY - 0.1f) * (sY - 0.1f) / 0.04f));
    const float Yout = sY + details;
    // The 0.01 keeps the quotient finite where the input luma is 0, and the limit of 4 stops dark
    // pixels from being amplified without bound.
    const float gain = std::min(std::max((Yout + 0.01f) / (Yin + 0.01f), 0.f), 4.f);
    cv::Vec3f rgb;
    // The sign is turned round: saturation -1 mixes fully to the grey Yout, and a positive value
    // pushes the channels away from it.
    for (int i = 0; i < 3; ++i)
        rgb[i] = mix(c[i] * gain, Yout, -v("saturation"));
    // The white-point matrix comes after gain and saturation, so "grey" means grey before the
    // adaptation.
    rgb = m * rgb;
    const float mx = std::max({rgb[0], rgb[1], rgb[2]}), mn = std::min({rgb[0], rgb[1], rgb[2]});
    const float lum = (mx + mn) / 2;
    const float psat = lum <= 0.5f ? (mx - mn) / (0.00001f + mx + mn)
                                   : (mx - mn) / (0.00001f + std::max(0.f, 2 - mx - mn));
    // Vibrance favours dull colours: at lightness 0.5 a grey has weight 1 and a fully saturated
    // colour about 0.25.
    const float pweight = std::min(std::max(((1 - 1.5f * psat) + (1 + 2 * std::abs(lum - 0.5f))) / 2, 0.f), 1.f);
    const float cv = v("vibrance") * pweight;
    cv::Vec4f out(0, 0, 0, cIn[3]);
    // Moves each channel away from the mean of the other two. For (0.6, 0.4, 0.2) and cv = 0.5,
    // red goes to 0.75, green stays and blue drops to 0.05.
    for (int i = 0; i < 3; ++i)
        out[i] = std::min(std::max(rgb[i] + cv * (rgb[i] - (rgb[0] + rgb[1] + rgb[2] - rgb[i]) / 2), 0.f), 1.f);
    return out;
}

// Takes the white point and the smoothing from the same code as the worker, so a difference points
// at the tonal pass or its inputs and an error inside those helpers would not show here.
cv::Mat reference(const cv::Mat& rgba, const Params& changes)
{
    const Params p = nodeParams(changes);
    const cv::Matx33f m = ColorScience::getAdaptationMatrix(
        5000.f, AdjustWorker::targetKelvin(p.value("temperature").toFloat()),
        float(-0.02 * p.value("tint").toFloat())).inv(cv::DECOMP_LU);
    const cv::Mat s = smoothed(rgba, p.value("range_sigma").toFloat());
    cv::Mat out(rgba.size(), CV_32FC4);
    for (int y = 0; y < rgba.rows; ++y)
        for (int x = 0; x < rgba.cols; ++x)
            out.at<cv::Vec4f>(y, x) = tonal(rgba.at<cv::Vec4f>(y, x), s.at<cv::Vec4f>(y, x), p, m);
    return out;
}

cv::Mat photo(int w, int h)
{
    cv::Mat rgba = gputest::photo("coffee.png", 4);
    cv::resize(rgba, rgba, cv::Size(w, h), 0, 0, cv::INTER_AREA);
    return rgba;
}

class AdjustLayer : public gputest::GpuTest
{
};

} // namespace

TEST(AdjustNode, HoldsItsElevenParametersAndSignalsOnlyStoredChanges)
{
    Adjust node;
    const QVariantMap params = node.params();
    for (const char* key : {"temperature", "tint", "saturation", "vibrance", "exposure", "contrast", "shadow",
                            "highlight", "clarity"})
        EXPECT_EQ(params.value(key).toFloat(), 0.f) << key;
    EXPECT_FLOAT_EQ(node.spatial_sigma(), 5.f);
    EXPECT_FLOAT_EQ(node.range_sigma(), 0.1f);
    EXPECT_EQ(node.className(), QStringLiteral("Adjust"));

    // The second call differs by only 5e-7, which does not count as a stored change. That leaves
    // two signals, for 0.5 and 0.75, and shows that writing through the property system signals as
    // well.
    QSignalSpy spy(&node, &Adjust::clarityChanged);
    node.setclarity(0.5f);
    node.setclarity(0.5f + 5e-7f);
    node.setProperty("clarity", 0.75);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FLOAT_EQ(spy.at(1).at(0).toFloat(), 0.75f);
}

// The meta-object order QML sees: the eleven properties (clarity after
// vibrance), then their change signals, then their setters, each in the
// properties' order with one float argument "value".
TEST(AdjustNode, MetaObjectListsPropertiesSignalsAndSettersInOneOrder)
{
    const QStringList order{"temperature", "tint",     "saturation", "vibrance",      "clarity",    "exposure",
                            "contrast",    "shadow",   "highlight",  "spatial_sigma", "range_sigma"};
    const QMetaObject& meta = Adjust::staticMetaObject;
    // The offsets skip what the base classes declare. An added property, signal or slot changes
    // these counts, so the list above has to follow.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), order.size());
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 2 * order.size());
    for (int i = 0; i < order.size(); ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        EXPECT_EQ(QString::fromLatin1(property.name()), order[i]);
        EXPECT_EQ(property.userType(), QMetaType::Float) << property.name();
        // moc places signals before slots, so the setters start one full list length after the
        // first signal.
        const QMetaMethod signal = meta.method(meta.methodOffset() + i);
        const QMetaMethod setter = meta.method(meta.methodOffset() + order.size() + i);
        EXPECT_EQ(property.notifySignal(), signal) << property.name();
        EXPECT_EQ(signal.methodSignature(), (order[i] + "Changed(float)").toLatin1());
        EXPECT_EQ(setter.methodSignature(), ("set" + order[i] + "(float)").toLatin1());
        EXPECT_EQ(setter.methodType(), QMetaMethod::Slot);
        EXPECT_EQ(signal.parameterNames(), QList<QByteArray>{"value"});
        EXPECT_EQ(setter.parameterNames(), QList<QByteArray>{"value"});
    }
}

TEST(AdjustNode, TargetWhitePointFollowsTheTemperature)
{
    EXPECT_FLOAT_EQ(AdjustWorker::targetKelvin(0.f), 5000.f);
    // 200 * (1 - 0.6428) = 71.44 mired, just above the floor of 71.4 that the value 1.5 below runs
    // into.
    EXPECT_NEAR(AdjustWorker::targetKelvin(1.f), 13997.8f, 0.1f);
    EXPECT_FLOAT_EQ(AdjustWorker::targetKelvin(-1.f), 4000.f);
    EXPECT_FLOAT_EQ(AdjustWorker::targetKelvin(1.5f), 14005.6015625f);
    EXPECT_EQ(AdjustWorker::spatialSigma(1, 1), 0);
    EXPECT_EQ(AdjustWorker::spatialSigma(1200, 900), 34);
}

TEST_F(AdjustLayer, FactoryMakesItsTwoPassesAndNothingElse)
{
    AdjustPassFactory factory;
    for (const char* key : {"ColorAdaptation", "TonalAdjust"}) {
        std::unique_ptr<RenderPass> pass(factory.create(QString::fromLatin1(key)));
        EXPECT_TRUE(pass) << key;
    }
    // Differs from a real key only in the case of its first letter, which is enough for null.
    EXPECT_EQ(factory.create(QStringLiteral("tonalAdjust")), nullptr);
}

TEST_F(AdjustLayer, MatchesTheTonalPassOnTheSmoothedImage)
{
    const cv::Mat image = photo(48, 32);
    // Most cases move one or two parameters from the defaults, so a failing trace narrows down the
    // step at fault.
    const struct
    {
        const char* what;
        Params changes;
    } cases[] = {
        {"defaults", {}},
        {"exposure -1", {{"exposure", -1.f}}},
        {"exposure 1", {{"exposure", 1.f}}},
        {"contrast", {{"contrast", 0.6f}}},
        {"clarity 1", {{"clarity", 1.f}}},
        {"highlight and shadow", {{"highlight", 1.f}, {"shadow", 1.f}}},
        {"grey", {{"saturation", -1.f}}},
        {"vibrance", {{"vibrance", 0.7f}, {"saturation", 0.3f}}},
        {"warm, tinted", {{"temperature", 1.f}, {"tint", 0.5f}}},
        {"cool", {{"temperature", -1.f}}},
        {"range sigma", {{"range_sigma", 0.3f}, {"clarity", 1.f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TSFbo out = runWorker(image, c.changes);
        ASSERT_EQ(out.size(), QSize(48, 32));
        // The tolerance is about one step of an 8-bit channel and leaves room for the half-float
        // images on the GPU.
        EXPECT_LT(gputest::maxDiff(out.dataToMat(CV_32FC4), reference(image, c.changes)), 4e-3);
    }
    // At the defaults the layer gives its input back (up to the clamp).
    cv::Mat clamped;
    // With the defaults the exponents are 1, the gain is 1 and source and target white are both
    // 5000 K, which leaves the final clamp as the only change.
    cv::min(cv::max(image, 0.0), 1.0, clamped);
    EXPECT_LT(gputest::maxDiff(runWorker(image, {}).dataToMat(CV_32FC4), clamped), 4e-3);
}

TEST_F(AdjustLayer, ClarityStrengthensLocalContrast)
{
    const cv::Mat image = photo(48, 32);
    cv::Scalar flat, detailed, mean;
    cv::meanStdDev(runWorker(image, {}).dataToMat(CV_32FC4), mean, flat);
    cv::meanStdDev(runWorker(image, {{"clarity", 1.f}}).dataToMat(CV_32FC4), mean, detailed);
    // Compares the spread of the green channel, which has the largest share in the luma.
    EXPECT_GT(detailed[1], flat[1]);
}

TEST_F(AdjustLayer, SpatialSigmaChangesNothing)
{
    const cv::Mat image = photo(40, 30);
    const Params p{{"exposure", 0.4f}, {"clarity", 0.5f}};
    Params other = p;
    other.insert("spatial_sigma", 40.f);
    // Asks for exact equality: the worker takes its sigma from the image size, so both runs do the
    // same work.
    EXPECT_EQ(gputest::maxDiff(runWorker(image, p).dataToMat(CV_32FC4), runWorker(image, other).dataToMat(CV_32FC4)),
              0.0);
}

TEST_F(AdjustLayer, RendersTinyImagesAndOutOfRangeTemperatures)
{
    const struct
    {
        const char* what;
        cv::Mat image;
        Params changes;
    } cases[] = {
        {"1 x 1", cv::Mat(1, 1, CV_32FC4, cv::Scalar(0.3, 0.5, 0.7, 1)), {{"exposure", 0.5f}}},
        {"20 x 20", photo(20, 20), {{"clarity", 0.8f}, {"vibrance", 0.4f}}},
        {"preset temperature -3", photo(32, 24), {{"temperature", -3.f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TSFbo out = runWorker(c.image, c.changes);
        ASSERT_EQ(out.size(), QSize(c.image.cols, c.image.rows));
        const cv::Mat pixels = out.dataToMat(CV_32FC4);
        // checkRange excludes its upper bound, so the small margin lets an exact 1.0 pass. It also
        // rejects NaN and infinity.
        EXPECT_TRUE(cv::checkRange(pixels, true, nullptr, 0.0, 1.0 + 1e-6));
        EXPECT_LT(gputest::maxDiff(pixels, reference(c.image, c.changes)), 4e-3);
    }
}

TEST_F(AdjustLayer, LeavesTheImageItWasGivenUntouched)
{
    const cv::Mat image = photo(32, 24);
    Adjust node;
    std::unique_ptr<TEBaseWorker> worker(createAdjustWorker(QStringLiteral("Adjust"), 0, 0));
    worker->setStateData({{"params", nodeParams({{"exposure", 1.f}})}, {"defaultParams", node.defaultParams()}});
    const TSFbo below(image, GL_RGBA32F);
    // The copy shares its buffer with "below", so drawing into the given image would show up in
    // the pixel comparison at the end.
    TSFbo io = below;
    static_cast<AdjustWorker*>(worker.get())->doProc(io);
    EXPECT_NE(io, below);
    EXPECT_EQ(gputest::maxDiff(below.dataToMat(CV_32FC4), image), 0.0);
}
