// The seven star-burst layers (defaults, property interface, workers) and
// their two renderers on the GPU: layouts, contours, composition, the
// multisampled drawing and the GL state they leave.
#include "FlareTestSupport.h"
#include "GLBlendMode.h"
#include "GLProg.h"
#include "GLVertices.h"
#include "LFMultisampleImage.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LogRecorder.h"
#include "StarBurstReference.h"
#include "TJson.h"
#include "V2EleNodeSubVer2Worker.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2RenderStarBurst.h"
#include "V2RenderStarBurstVer2BSame.h"

#include <QMetaMethod>
#include <QRegularExpression>
#include <QOpenGLShaderProgram>
#include <QSignalSpy>

#include <cmath>
#include <functional>

namespace {

using LightFlare::Map;

// The order is fixed: the column of each default, the entry in texts and the test for c == 5 all
// rely on a class's index here. A class moved or inserted in this list needs its column moved in
// the same way.
const char* const kClasses[7] = {"V2StarBurst",          "V2StarBurstSunRaysSymmetric", "V2StarBurstFanRays",
                                 "V2StarBurstSnowGlow",  "V2StarBurstNormalSunRays",    "V2StarBurstSunRaysDense",
                                 "V2StarBurstSunRaysLong"};

// Names stand in the order in which the meta-object declares them, which the interface test checks
// index by index. Reordering the declarations in one layer class, even without changing a name,
// makes that test fail.
const char* const kProperties[28] = {
    "spikeNum",           "subrayNumPerPrimaryAxis", "a",
    "levelAt0_a_k",       "b",                       "raysLengthPatternIndex",
    "angleGap_subRays",   "patternLengthRelativeRatio", "srandSeedForPRayL",
    "alphanew_k_powerVal", "fanWidth",               "rho_k_powerVal",
    "rhoExpand_k",        "powerVal_LevelAt1",       "powerVal_LevelAt0",
    "smoothKRatio_At0",   "smoothKRatio_At1",        "smoothKRatio_powerVal",
    "kl",                 "kq",                      "levelB_b_k",
    "levelC_b_k",         "aLevelAt1_base_Background_intensityRatio", "aLevelAt0_base_Background_intensityRatio",
    "sigmaRelativePolygonBackground", "kl_polygonBackground", "kq_polygonBackground",
    "polygonbackgroundRelativeBrightness"};

// Creates a layer by its registered name and takes over the raw pointer that the factory returns.
// The name has to be registered first, which the suites do in SetUpTestSuite.
std::unique_ptr<TEBase> layer(const QString& className)
{
    return std::unique_ptr<TEBase>(TEFactory::create(className));
}

class StarBurstLayers : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, since the factory looks layers up by class
    // name.
    static void SetUpTestSuite() { flaretest::registerLayers(); }
};

TEST_F(StarBurstLayers, DefaultsOfTheSevenClasses)
{
    // Columns in kClasses order.
    const struct
    {
        const char* key;
        // One value per class, indexed like kClasses: values[3] belongs to V2StarBurstSnowGlow, so
        // its kl is 10 where the other columns have 4.5.
        float values[7];
    } rows[] = {
        {"scaleToSprite", {0.35f, 0.5f, 1.f, 0.25f, 1.f, 1.5f, 1.5f}},
        {"brightnessToSprite", {1.85f, 0.9f, 0.9f, 1.f, 0.9f, 0.7f, 0.9f}},
        {"gaussianSigmaRelative", {0.19f, 0.04f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f}},
        {"hue", {0.1f, 0.f, 0.1f, 0.f, 0.1f, 0.f, 0.1f}},
        {"saturation", {0.3f, 0.f, 0.5f, 0.f, 0.3f, 0.f, 0.5f}},
        {"spikeNum", {14, 6, 6, 13, 14, 15, 14}},
        {"subrayNumPerPrimaryAxis", {3, 1, 11, 6, 3, 4, 5}},
        {"a", {0.04f, 0.08f, 0.02f, 0.04f, 0.04f, 0.07f, 0.02f}},
        {"levelAt0_a_k", {1.3f, 0.42f, 1.3f, 1.43f, 1.3f, 1.1f, 1.3f}},
        {"b", {0.08f, 0.14f, 0.08f, 0.08f, 0.08f, 0.12f, 0.08f}},
        {"raysLengthPatternIndex", {2, 1, 2, 2, 2, 12, 3}},
        {"angleGap_subRays", {6, 0, 3, 5.5f, 6, 2, 1.57f}},
        {"patternLengthRelativeRatio", {3.3f, 3.3f, 3.3f, 3, 3, 3.3f, 3}},
        {"srandSeedForPRayL", {1, 1, 1, 1, 1, 1, 1}},
        {"alphanew_k_powerVal", {1, 1.7f, 1, 0.92f, 1, 1, 1}},
        {"fanWidth", {1, 1.38f, 1, 1, 1, 5, 1}},
        {"rho_k_powerVal", {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f}},
        {"rhoExpand_k", {1, 1, 1, 1, 1, 1, 1}},
        {"powerVal_LevelAt1", {2, 2, 2, 2, 2, 2, 2}},
        {"powerVal_LevelAt0", {2, 2, 2, 2, 2, 2, 2}},
        {"smoothKRatio_At0", {0.5f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {"smoothKRatio_At1", {0.88f, 0.6f, 0.88f, 0.88f, 0.88f, 0.88f, 0.88f}},
        {"smoothKRatio_powerVal", {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f}},
        {"kl", {4.5f, 4.5f, 4.5f, 10, 4.5f, 4.5f, 4.5f}},
        {"kq", {27.7f, 27.7f, 27.7f, 0, 27.7f, 27.7f, 27.7f}},
        {"levelB_b_k", {1.6f, 1.2f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f}},
        {"levelC_b_k", {1.6f, 1.2f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f}},
        {"aLevelAt1_base_Background_intensityRatio", {1.15f, 0.77f, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f}},
        {"aLevelAt0_base_Background_intensityRatio", {6, 3.41f, 6, 6, 6, 6, 6}},
        {"sigmaRelativePolygonBackground", {0, 0, 0, 0, 0, 0, 0}},
        {"kl_polygonBackground", {4.5f, 4.5f, 4.5f, 0.01f, 4.5f, 4.5f, 4.5f}},
        {"kq_polygonBackground", {71.04f, 10, 10, 20, 10, 10, 40}},
        {"polygonbackgroundRelativeBrightness", {0.64f, 0.79f, 0.64f, 1, 0.64f, 0.64f, 0.64f}},
    };
    // Display names in kClasses order, compared with the "text" parameter.
    const char* const texts[7] = {"Star Burst DeveloperUse", "Star Burst Symmetric Sun Rays", "Star Burst Fan Sun Rays",
                                  "Star Burst Snow Glow",    "Star Burst Sun Rays",           "Star Burst Dense Sun Rays",
                                  "Star Burst Long Sun Rays"};
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(kClasses[c]);
        auto node = layer(kClasses[c]);
        const QVariantMap params = node->params();
        EXPECT_EQ(node->className(), kClasses[c]);
        EXPECT_EQ(node->version(), TEBase::ver(1, 0));
        EXPECT_EQ(params.value("text").toString(), texts[c]);
        EXPECT_EQ(params.value("blendMode").toInt(), 10);
        for (const auto& row : rows) {
            // The stored type is checked apart from the value because toFloat() converts: a
            // default kept as int 14 or double 14.0 would pass the value check alone.
            EXPECT_EQ(params.value(row.key).userType(), int(QMetaType::Float)) << row.key;
            // Exact comparison works since both sides are the same literal rounded to float, with
            // no arithmetic in between.
            EXPECT_EQ(params.value(row.key).toFloat(), row.values[c]) << row.key;
        }
        // The common parameters no class sets keep their defaults.
        EXPECT_EQ(params.value("elementLocation").toPointF(), QPointF(0.2, 0.3));
        for (const char* key : {"r", "r_horizontal", "x_offset", "y_offset", "aspectRatio", "orientationToSprite",
                                "rainbowfrequency"})
            EXPECT_EQ(params.value(key).toFloat(), 0.f) << key;
        // The number is 10 for each class, but column 5, V2StarBurstSunRaysDense, keeps it as the
        // BlendMode enum type while the others keep a plain int. toInt() reads both, so the
        // difference shows in userType() alone.
        EXPECT_EQ(params.value("blendMode").userType(),
                  c == 5 ? qMetaTypeId<TTreeNodeLayer::BlendMode>() : int(QMetaType::Int));
    }
}

TEST_F(StarBurstLayers, PropertyInterfaceOfEveryClass)
{
    for (const char* className : kClasses) {
        SCOPED_TRACE(className);
        auto node = layer(className);
        const QMetaObject* meta = node->metaObject();
        EXPECT_STREQ(meta->className(), className);
        EXPECT_STREQ(meta->superClass()->className(), "V2EleNodeSubVer2");
        // 56 is 28 change signals plus 28 setters. Subtracting the offset leaves out what is
        // inherited, so the count covers the class's own methods.
        ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 56);
        ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), 28);
        // Signals fill the first 28 own method slots and setters the next 28, both in property
        // order. For kq, i is 19: its signal is own method 19 and its setter own method 28 + 19 =
        // 47.
        for (int i = 0; i < 28; ++i) {
            const QMetaProperty property = meta->property(meta->propertyOffset() + i);
            const QMetaMethod signal = meta->method(meta->methodOffset() + i);
            const QMetaMethod setter = meta->method(meta->methodOffset() + 28 + i);
            EXPECT_STREQ(property.name(), kProperties[i]);
            EXPECT_STREQ(property.typeName(), "float");
            // Ties the NOTIFY entry to the signal at the same index; a property wired to a
            // neighbour's signal would still have the right name and type.
            EXPECT_EQ(property.notifySignal(), signal);
            EXPECT_EQ(signal.methodSignature(), QByteArray(kProperties[i]) + "Changed(float)");
            EXPECT_EQ(setter.methodSignature(), "set" + QByteArray(kProperties[i]) + "(float)");
            EXPECT_EQ(setter.methodType(), QMetaMethod::Slot);
            EXPECT_EQ(setter.parameterNames(), QList<QByteArray>{"value"});
        }
        // qt_metacast answers with the object itself for its own class name and for the names of
        // its bases, and with null for other names.
        EXPECT_EQ(node->qt_metacast("V2EleNodeSubVer2"), node.get());
        EXPECT_EQ(node->qt_metacast(className), node.get());
        // The worker comes back as a raw pointer as well, so the unique_ptr frees it at the end of
        // each pass.
        std::unique_ptr<TEBaseWorker> w(TEFactory::createWorker(className, 0, 0));
        EXPECT_EQ(QByteArray(w->metaObject()->className()), QByteArray(className) + "Worker");
        EXPECT_STREQ(w->metaObject()->superClass()->className(), "V2EleNodeSubVer2Worker");
        // Equal count and offset mean that the worker class adds no signals, slots or invokable
        // methods of its own.
        EXPECT_EQ(w->metaObject()->methodCount(), w->metaObject()->methodOffset());
    }
    auto sunRays = layer("V2StarBurstSunRaysLong");
    // The seven classes are siblings under V2EleNodeSubVer2: although "V2StarBurst" begins the
    // other names, it is not their base.
    EXPECT_EQ(sunRays->qt_metacast("V2StarBurst"), nullptr);
}

// Exposes the core's change switch.
class NotifySwitch : public TEBase
{
public:
    static void set(TEBase* node, bool on) { static_cast<NotifySwitch*>(node)->setParamsChangedEnabled(on); }
};

TEST_F(StarBurstLayers, SettersStoreAndNotifyOnlyRealChanges)
{
    auto node = layer("V2StarBurstFanRays");
    QSignalSpy spy(node.get(), SIGNAL(kqChanged(float)));
    QSignalSpy aSpy(node.get(), SIGNAL(aChanged(float)));
    // 0.02 is this class's default for a. The step of 9e-7 is far above float spacing at that
    // size, so the written value really differs, yet it lies under the 1e-6 threshold. setProperty
    // still returns true, because the property exists and the value converts.
    EXPECT_TRUE(node->setProperty("a", 0.02f + 9e-7f));
    EXPECT_EQ(aSpy.count(), 0) << "a write within 1e-6 is no change";
    // A write treated as no change is not stored either, so repeated tiny steps cannot creep away
    // from the old value.
    EXPECT_EQ(node->params().value("a").toFloat(), 0.02f);

    EXPECT_TRUE(node->setProperty("kq", 30.25f));
    ASSERT_EQ(spy.count(), 1);
    // takeFirst() also empties the spy, which is why the later count of 0 speaks for the muted
    // write alone.
    EXPECT_EQ(spy.takeFirst().at(0).toFloat(), 30.25f);

    // Whole numbers from QML are stored as floats.
    node->setProperty("spikeNum", 6);
    EXPECT_EQ(node->params().value("spikeNum").userType(), int(QMetaType::Float));
    EXPECT_EQ(node->property("spikeNum").toFloat(), 6.f);

    // With notification off, a write from 30.25 to 12 is a real change: it has to be stored but
    // must send no signal.
    NotifySwitch::set(node.get(), false);
    EXPECT_TRUE(node->setProperty("kq", 12.f));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(node->params().value("kq").toFloat(), 12.f);
}

// ---- GPU -------------------------------------------------------------------

// 201 x 201, element square of side 160 at the centre: pixel (x, y) lies at
// element coordinates ((x - 100) / 80, (y - 100) / 80).
constexpr int kSize = 201;
constexpr double kHalfSide = 80.0;

double srgbToLinear(double v)
{
    // The standard sRGB decoding with its divisions turned into factors: 1 / 12.92, 1 / 1.055 and
    // 0.055 / 1.055. For example 0.02 takes the straight part and gives about 0.00155, while 0.5
    // takes the power part and gives about 0.214.
    return v <= 0.04045 ? v * 0.0773993808 : std::pow(v * 0.94786729857 + 0.05213270142, 2.4);
}

class StarBurstRender : public gputest::GpuTest
{
protected:
    static void SetUpTestSuite() { flaretest::registerLayers(); }

    // The Symmetric class's parameters with changes, placed over the image;
    // grey tint and brightness 1.
    static Map fullMap(const Map& changes, int size = kSize)
    {
        // Three layers of values, later ones winning: the class defaults, the fixed placement and
        // look below, then the caller's changes. A test can therefore override even the placement
        // or the brightness.
        Map element = layer("V2StarBurstSunRaysSymmetric")->params();
        element.insert("comboboxcurrentindex", 3);
        element.insert("elementLocation", QPointF(0.5, 0.5));
        // Scales are relative to the image's reference length, so dividing by it gives a side of
        // 160 pixels. The pixel positions used by at(), lobes() and inQuad() all depend on this.
        element.insert("scaleToSprite", float(2.0 * kHalfSide / LightFlare::determineImageReferenceLength(size, size)));
        // This 0.5 holds unless a test brings its own value, as the contour test does with 0.2.
        element.insert("brightnessToSprite", 0.5f);
        element.insert("hue", 0.f);
        element.insert("saturation", 0.f);
        for (auto it = changes.begin(); it != changes.end(); ++it)
            element.insert(it.key(), it.value());
        // The renderers take the completed map, not the raw layer parameters, so each drawing in
        // this suite passes through here.
        return V2RenderToThePxlEleNode::get_params_fullForElement(
            LFEdition::layers(), V2GroupRelativeToOnePxlWorker::initialize_m_param_group(), element, size, size);
    }

    // Draws one element with the chosen renderer and returns the picture as float RGBA. Without a
    // picture below it starts from opaque black, so what comes back is the light of the element
    // alone.
    template <class Renderer = V2RenderStarBurst>
    static cv::Mat render(const Map& changes, int mode = 2, const cv::Mat& below = cv::Mat())
    {
        TSFbo image(below.empty() ? flaretest::flat(kSize, kSize, cv::Scalar(0, 0, 0, 1)) : below, GL_RGBA32F);
        Renderer renderer(LFEdition::layers());
        // An empty string means success. EXPECT rather than ASSERT is needed here, since ASSERT
        // returns from the function without a value and does not compile in one that returns a
        // cv::Mat.
        EXPECT_EQ(renderer.renderElementW4PtsRenderingArea(image, fullMap(changes), mode), "");
        return image.dataToMat(CV_32FC4);
    }

    // The number of separate bright arcs on the circle of element radius r.
    static int lobes(const cv::Mat& image, double r, float threshold)
    {
        // Half-degree steps. At r = 0.3 the circle has a radius of 24 pixels and a length of about
        // 151, so 720 samples hit each pixel several times and do not step over a narrow ray.
        const int n = 720;
        std::vector<bool> bright(n);
        for (int k = 0; k < n; ++k) {
            const double t = 2.0 * M_PI * k / n;
            const int x = int(std::lround(100.0 + kHalfSide * r * std::cos(t)));
            const int y = int(std::lround(100.0 + kHalfSide * r * std::sin(t)));
            // Rows come first in cv::Mat::at. The red channel stands for the brightness, which
            // suits the grey tint set in fullMap.
            bright[k] = image.at<cv::Vec4f>(y, x)[0] > threshold;
        }
        int count = 0;
        // Counts the steps from dark to bright. The index wraps, so an arc over the start counts
        // once: with 710 to 719 and 0 to 10 bright, k = 710 alone has a dark neighbour before it.
        // A circle that is bright all round has no such step and gives 0, like a dark one, so the
        // threshold has to separate the rays.
        for (int k = 0; k < n; ++k)
            count += bright[k] && !bright[(k + n - 1) % n];
        return count;
    }

    // Takes element coordinates and reads the nearest pixel: (0.2, 0) is column 116, row 100.
    static float at(const cv::Mat& image, double ex, double ey)
    {
        return image.at<cv::Vec4f>(int(std::lround(100.0 + kHalfSide * ey)), int(std::lround(100.0 + kHalfSide * ex)))[0];
    }

    // Inside the element quad (with a pixel of margin).
    static bool inQuad(int x, int y) { return std::abs(x - 100) < 79 && std::abs(y - 100) < 79; }
};

TEST_F(StarBurstRender, SameParametersGiveTheSamePicture)
{
    const Map changes{{"raysLengthPatternIndex", 13.f}, {"spikeNum", 9.f}, {"subrayNumPerPrimaryAxis", 3.f},
                      {"angleGap_subRays", 7.f}, {"rainbowfrequency", 2.f}, {"saturation", 0.8f}};
    const cv::Mat first = render(changes, 1);
    // Moves the C library's random generator between two drawings. Pattern 13 has random ray
    // lengths, so the pictures stay equal only if those lengths come from the parameters and not
    // from whatever state rand() was left in.
    std::srand(99);
    (void)std::rand();
    EXPECT_EQ(cv::norm(first, render(changes, 1), cv::NORM_INF), 0.0);
    EXPECT_EQ(cv::norm(render<V2RenderStarBurstVer2BSame>(changes, 1),
                       render<V2RenderStarBurstVer2BSame>(changes, 1), cv::NORM_INF),
              0.0);
}

TEST_F(StarBurstRender, FixedPatternsSetTheRayCount)
{
    // Whatever the counts say, pattern 4 draws four rays and pattern 5 two;
    // only from three rays on is the polygon background drawn.
    const Map common{{"spikeNum", 9.f}, {"subrayNumPerPrimaryAxis", 3.f}, {"angleGap_subRays", 0.f},
                     {"a", 0.1f}, {"b", 0.3f}, {"levelAt0_a_k", 1.3f}, {"polygonbackgroundRelativeBrightness", 1.f},
                     {"aLevelAt1_base_Background_intensityRatio", 2.f}};
    // Pairs of pattern number and expected ray count. The common values ask for 9 x 3 rays, so a
    // count of 4 or 2 can come only from the pattern.
    for (auto pattern : {std::make_pair(4.f, 4), std::make_pair(5.f, 2)}) {
        SCOPED_TRACE(pattern.first);
        Map changes = common;
        changes.insert("raysLengthPatternIndex", pattern.first);
        const cv::Mat image = render(changes);
        // The rays are counted on a second drawing without the background, because light between
        // the rays could join neighbouring arcs and lower the count.
        changes.insert("polygonbackgroundRelativeBrightness", 0.f);
        EXPECT_EQ(lobes(render(changes), 0.2, 0.05f), pattern.second);
        // A point at 45 degrees and radius 0.1, which rounds to pixel (106, 106). It lies between
        // the rays, so light found there comes from the background and not from a ray.
        const float between = at(image, 0.1 * std::cos(M_PI / 4), 0.1 * std::sin(M_PI / 4));
        if (pattern.second >= 3)
            EXPECT_GT(between, 0.05f) << "polygon background";
        else
            EXPECT_EQ(between, 0.f) << "no polygon background";
    }
}

// One ray along +x: its contours are the five base lengths times the length
// factors, and the brightness between them the monotone cubic through the
// level values (the shared CPU reference of the ray stage).
double axisBrightness(double rho, double a, double levelAt0, double kl, double kq, double ratio)
{
    // The brightness levels at which the five contours lie, from the core outwards. X has to hold
    // their distances in the same order for the interpolation.
    const std::array<double, 5> levels{1, 0.8, 0.4, 0.2, 0};
    std::array<double, 5> A{}, X{};
    A[0] = a;
    // The outermost contour, where the level reaches 0. With a = 0.1 and levelAt0 = 1.3 it lies at
    // 0.715.
    A[4] = levelAt0 * a * 5.5;
    // Value of the falloff 1 / (1 + kl d + kq d²) at d = 1. Levels are stretched between it and 1,
    // so that level 1 falls on d = 0 and level 0 on d = 1.
    const double ymin = 1.0 / (1.0 + kl + kq);
    for (int k = 1; k < 4; ++k) {
        // Solves the falloff for the distance d: c is the constant term of kq d² + kl d + c = 0.
        // It is never positive here, so the root is real and d is not negative. With kl = 4.5, kq
        // = 27.7 and level 0.4, c is about -1.392 and d about 0.157, which puts the contour at 0.1
        // + 0.157 * 0.615 = 0.197. kq must not be 0, as d divides by it.
        const double c = 1.0 - 1.0 / (levels[k] * (1.0 - ymin) + ymin);
        const double d = (std::sqrt(kl * kl - 4.0 * c * kq) - kl) / (2.0 * kq);
        A[k] = d * (A[4] - A[0]) + A[0];
    }
    for (int k = 0; k < 5; ++k) {
        // Up to ratio 1 the inner contours shrink more than the outer: 0.7 gives 0.7 for k = 4 but
        // about 0.168 for k = 0. Above 1 the tip takes the full ratio and the core hardly grows:
        // ratio 2 gives 2 at the tip, 1.64 at level 0.4 and 1.1 at the core. Both branches give 1
        // at ratio 1.
        const double f = ratio <= 1.0 ? std::pow(ratio, 5 - k)
                                      : (k == 4 ? ratio : ratio + levels[k] * (1.2 - 0.2 / ratio - ratio));
        X[k] = f * A[k];
    }
    return std::clamp(starburstref::monotoneLevel(X, levels, rho), 0.0, 1.0);
}

TEST_F(StarBurstRender, OneRayAlongItsAxisFollowsTheContours)
{
    const struct
    {
        // The three rows cover both branches of the length factor and its neutral point, with
        // ratios 1, 2 and 0.7. The second row also has kq at 0.01, where the falloff is nearly 1 /
        // (1 + kl d).
        float a, levelAt0, kl, kq, ratio;
    } cases[] = {{0.1f, 1.3f, 4.5f, 27.7f, 1.f}, {0.06f, 1.43f, 10.f, 0.01f, 2.f}, {0.2f, 0.6f, 1.f, 5.f, 0.7f}};
    // Peak 0.2: the multisampled image's 6-bit mantissa then rounds by less
    // than 2e-3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const cv::Mat image = render({{"brightnessToSprite", 0.2f}, {"spikeNum", 1.f}, {"subrayNumPerPrimaryAxis", 1.f},
                                      {"raysLengthPatternIndex", 1.f}, {"angleGap_subRays", 0.f},
                                      {"a", c.a}, {"b", 3.f}, {"levelAt0_a_k", c.levelAt0}, {"kl", c.kl},
                                      {"kq", c.kq}, {"patternLengthRelativeRatio", c.ratio}});
        double worst = 0.0;
        // From the pixel next to the centre to the last one inside the quad, rho 0.0125 to 0.9875.
        // The centre itself and the quad's edge are left out.
        for (int x = 101; x < 180; ++x) {
            const double rho = (x - 100) / kHalfSide;
            // The reference gives a display value, so it is decoded to linear light before the
            // peak of 0.2 is applied. Scaling first would give a different curve, because the
            // decoding is not linear.
            const double expected = 0.2 * srgbToLinear(axisBrightness(rho, c.a, c.levelAt0, c.kl, c.kq, c.ratio));
            worst = std::max(worst, std::fabs(double(image.at<cv::Vec4f>(100, x)[0]) - expected));
        }
        EXPECT_LT(worst, 2e-3);
    }
}

TEST_F(StarBurstRender, LengthSeedMovesOnlyTheRandomPatterns)
{
    for (float pattern : {1.f, 2.f, 3.f, 6.f, 11.f, 12.f, 13.f}) {
        SCOPED_TRACE(pattern);
        const Map changes{{"raysLengthPatternIndex", pattern}, {"spikeNum", 7.f}, {"subrayNumPerPrimaryAxis", 2.f},
                          {"angleGap_subRays", 4.f}};
        Map reseeded = changes;
        reseeded.insert("srandSeedForPRayL", 23.f);
        // The comparison below works both ways: these four patterns have to change when the seed
        // goes from the default 1 to 23, and the other three have to stay equal to the last bit.
        const bool random = pattern == 2.f || pattern == 3.f || pattern == 12.f || pattern == 13.f;
        EXPECT_EQ(cv::norm(render(changes), render(reseeded), cv::NORM_INF) > 0.0, random);
    }
}

TEST_F(StarBurstRender, EquivalentParametersGiveTheSamePicture)
{
    // kq acts as at least 0.01, the widening factors as at least 1; the two
    // stored background values take no part in the drawing.
    const struct
    {
        const char* key;
        // Two settings of the same key that must give identical pictures, with no tolerance.
        float a, b;
    } cases[] = {{"kq", 0.f, 0.01f},
                 {"levelB_b_k", 0.5f, 1.f},
                 {"levelC_b_k", 0.f, 1.f},
                 {"aLevelAt0_base_Background_intensityRatio", 6.f, 0.5f},
                 {"sigmaRelativePolygonBackground", 0.f, 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Default arguments are not part of a function pointer's type, so calls through draw have
        // to spell out the mode and the empty picture below.
        for (auto draw : {&StarBurstRender::render<V2RenderStarBurst>, &StarBurstRender::render<V2RenderStarBurstVer2BSame>})
            EXPECT_EQ(cv::norm(draw({{c.key, c.a}}, 1, cv::Mat()), draw({{c.key, c.b}}, 1, cv::Mat()), cv::NORM_INF), 0.0);
    }
}

TEST_F(StarBurstRender, BlendOptionsComposeInsideTheQuadOnly)
{
    const cv::Mat below = gputest::pattern(kSize, kSize);
    const Map burst{{"spikeNum", 8.f}, {"a", 0.15f}, {"b", 0.5f}};
    // The same burst over black gives the light by itself, from which the expected blend is worked
    // out pixel by pixel.
    const cv::Mat alone = render(burst);
    for (int option : {1, 2}) {
        SCOPED_TRACE(option);
        Map changes = burst;
        changes.insert("blendOptionWithinOut", option);
        const cv::Mat result = render(changes, 2, below);
        double worst = 0.0;
        bool outsideKept = true;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const cv::Vec4f got = result.at<cv::Vec4f>(y, x);
                const cv::Vec4f entry = below.at<cv::Vec4f>(y, x);
                if (!inQuad(x, y)) {
                    // Pixels 79 to 81 away from the centre are checked by neither branch, since
                    // the quad's edge at 80 runs through them. Further out even a rounding
                    // difference counts as a failure.
                    if (std::abs(x - 100) > 81 || std::abs(y - 100) > 81)
                        outsideKept = outsideKept && got == entry;
                    continue;
                }
                const cv::Vec4f light = alone.at<cv::Vec4f>(y, x);
                for (int ch = 0; ch < 3; ++ch) {
                    // Option 1 adds the light to the entry picture, option 2 keeps the brighter of
                    // the two per channel. With an entry of 0.3 and light of 0.2 they give 0.5 and
                    // 0.3.
                    const float expected = option == 1 ? entry[ch] + light[ch] : std::max(entry[ch], light[ch]);
                    worst = std::max(worst, double(std::fabs(got[ch] - expected)));
                }
            }
        EXPECT_TRUE(outsideKept) << "outside the quad the entry picture stays bit for bit";
        EXPECT_LT(worst, 1e-5);
    }
}

TEST_F(StarBurstRender, EverySubRaySetShows)
{
    // Pattern 11 spreads the two sets of four primary rays into eight
    // directions; every set has to show.
    const cv::Mat image = render({{"raysLengthPatternIndex", 11.f}, {"spikeNum", 4.f},
                                  {"subrayNumPerPrimaryAxis", 2.f}, {"angleGap_subRays", 0.f}, {"a", 0.1f},
                                  {"polygonbackgroundRelativeBrightness", 0.f}});
    EXPECT_EQ(lobes(image, 0.3, 0.05f), 8);
}

TEST_F(StarBurstRender, OutsideTheQuadIsBlackAfterTheResolve)
{
    // The picture below is coloured and half transparent, so black with alpha 1 outside the quad
    // shows that the whole image is overwritten when no blend option is passed.
    const cv::Mat image = render({{"spikeNum", 5.f}}, 2, flaretest::flat(kSize, kSize, cv::Scalar(0.3, 0.6, 0.9, 0.5)));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (std::abs(x - 100) > 81 || std::abs(y - 100) > 81)
                ASSERT_EQ(image.at<cv::Vec4f>(y, x), cv::Vec4f(0, 0, 0, 1)) << x << "," << y;
}

TEST_F(StarBurstRender, TooManyPrimaryRaysAreDrawnAsTwenty)
{
    // glGetError returns one recorded error per call and clears it. Emptying it first keeps an
    // error from earlier work from being blamed on this drawing.
    while (f()->glGetError() != GL_NO_ERROR) {
    }
    // Twenty rays are 18 degrees apart, about 7.5 pixels at the radius of 0.3 used for counting.
    // The small b and the missing background keep the gaps dark enough to count.
    const cv::Mat image = render({{"spikeNum", 40.f}, {"subrayNumPerPrimaryAxis", 1.f}, {"raysLengthPatternIndex", 1.f},
                                  {"angleGap_subRays", 0.f}, {"a", 0.2f}, {"b", 0.08f},
                                  {"polygonbackgroundRelativeBrightness", 0.f}});
    EXPECT_EQ(f()->glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(lobes(image, 0.3, 0.05f), 20);
}

TEST_F(StarBurstRender, GlStateIsLeftAsFound)
{
    // A framebuffer and a viewport that the renderer has no reason to choose itself, so finding
    // them afterwards means they were put back. Binding GL_FRAMEBUFFER sets the draw and the read
    // binding together.
    TSFbo other(16, 16, GL_RGBA32F);
    f()->glBindFramebuffer(GL_FRAMEBUFFER, other.fbo());
    f()->glViewport(1, 2, 3, 4);
    // Runs with and without blending into the picture below, since both ways of finishing the
    // drawing have to restore the state.
    for (int option : {0, 1}) {
        TSFbo image(flaretest::flat(kSize, kSize, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        V2RenderStarBurstVer2BSame renderer(LFEdition::layers());
        renderer.renderElementW4PtsRenderingArea(image, fullMap({{"blendOptionWithinOut", option}}), 1);
        GLint draw = 0, read = 0, viewport[4] = {};
        // Draw and read bindings are separate in GL, and a blit needs different ones, so restoring
        // one says nothing about the other.
        f()->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
        f()->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
        f()->glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_FALSE(f()->glIsEnabled(GL_MULTISAMPLE));
        EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
        EXPECT_EQ(GLuint(draw), other.fbo());
        EXPECT_EQ(GLuint(read), other.fbo());
        EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{1, 2, 3, 4}));
    }
    // Releases the binding before other goes out of scope, so that later tests start from the
    // default framebuffer.
    f()->glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(StarBurstRender, EmptyTargetIsReported)
{
    TSFbo empty;
    // Both renderers have to report an empty target as text, with complete parameters, so that
    // nothing but the target can be the reason.
    V2RenderStarBurst contours(LFEdition::layers());
    V2RenderStarBurstVer2BSame fixed(LFEdition::layers());
    EXPECT_EQ(contours.renderElementW4PtsRenderingArea(empty, fullMap({}), 1), "inOut is empty");
    EXPECT_EQ(fixed.renderElementW4PtsRenderingArea(empty, fullMap({}), 1), "inOut is empty");
}

TEST_F(StarBurstRender, BothResolvesAverageTheSamples)
{
    // A turned square of one colour: its edges cover pixels partly.
    LFMultisampleImage ms(QSize(64, 64), 2, GL_R11F_G11F_B10F);
    // GL may give more samples than asked for, but not fewer, hence no test for exactly 2.
    EXPECT_GE(ms.samples(), 2);
    GLProg prog(LFEdition::layers().shaderPath("lightflarestarpolygonbackground5linear.frag"),
                LFEdition::layers().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    ms.bindViewport();
    f()->glEnable(GL_MULTISAMPLE);
    p->bind();
    const float axes[3] = {0.f, 2.f, 4.f};
    p->setUniformValue("primaryAxisNum", 3);
    p->setUniformValueArray("primaryAxisArray", axes, 3, 1);
    p->setUniformValue("aLevelAt1_base_Background", 10.f);
    p->setUniformValue("aLevelAt0_base_Background", 20.f);
    p->setUniformValue("polygonbackgroundRelativeBrightness", 1.f);
    p->setUniformValue("HighBrightness", 1.f);
    // Three different channel values make swapped channels visible: the red of 1 serves the count
    // of partly covered pixels, the green of 0.5 the check at the centre.
    p->setUniformValue("elementTintColorVec3", QVector3D(1.f, 0.5f, 0.25f));
    // Corners in the order of a triangle strip, two and two, not round the outline. All edges run
    // diagonally, so they cut through pixels, which an upright rectangle could avoid.
    const QVector<QVector2D> quad{{0.1f, -0.8f}, {0.8f, -0.1f}, {-0.8f, 0.1f}, {-0.1f, 0.8f}};
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), 4);
    GLVertices::stdRect().draw();
    p->release();
    f()->glDisable(GL_MULTISAMPLE);

    TSFbo byBlit(64, 64, GL_RGBA32F);
    TSFbo byShader(64, 64, GL_RGBA32F);
    ms.resolveInto(LFEdition::layers(), byShader, LFMultisampleImage::Resolve::Shader);
    // Not every combination of formats can be resolved by a blit, so that path is compared where
    // it is available; the shader path is checked in any case.
    if (LFMultisampleImage::blitResolves(GL_RGBA32F)) {
        ms.resolveInto(LFEdition::layers(), byBlit, LFMultisampleImage::Resolve::Blit);
        EXPECT_LT(gputest::maxDiff(byBlit.dataToMat(CV_32FC4), byShader.dataToMat(CV_32FC4)), 1e-3);
    }
    const cv::Mat resolved = byShader.dataToMat(CV_32FC4);
    int partial = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float r = resolved.at<cv::Vec4f>(y, x)[0];
            // Full cover gives red 1 and no cover gives 0, so values in between can come only from
            // averaging the samples of an edge pixel.
            partial += r > 0.1f && r < 0.9f;
            // The multisampled format stores no alpha; the resolved picture has to be opaque
            // throughout, outside the square as well.
            ASSERT_EQ(resolved.at<cv::Vec4f>(y, x)[3], 1.f);
        }
    EXPECT_GT(partial, 20) << "edge pixels are averaged";
    EXPECT_NEAR(resolved.at<cv::Vec4f>(32, 32)[1], 0.5f, 1e-3);
    EXPECT_EQ(resolved.at<cv::Vec4f>(2, 2), cv::Vec4f(0, 0, 0, 1)) << "the image starts black";
}

// ---- fixed-width renderer ---------------------------------------------------

using zvtest::LogRecorder;

int countMessages(const char* prefix)
{
    return int(LogRecorder::startingWith(QLatin1String(prefix)).size());
}

// Reads back the value a drawing last sent. Uniforms belong to the program object, so this relies
// on GLProg giving the same program for the same pair of shader paths. An unknown name has
// location -1, the query then writes nothing, and -1 is returned.
float uniform(const char* fragment, const char* name)
{
    GLProg prog(LFEdition::layers().shaderPath(fragment), LFEdition::layers().shaderPath("lightflareelementdraw.vert"));
    const GLuint id = prog.program()->programId();
    GLfloat value = -1.f;
    GLProg::funcs()->glGetUniformfv(id, GLProg::funcs()->glGetUniformLocation(id, name), &value);
    return value;
}

TEST_F(StarBurstRender, FixedWidthRendererSendsItsValues)
{
    LogRecorder::clear();
    LogRecorder::install();
    // The values are picked so that a mix-up shows: the two power values differ (2.5 and 4), b has
    // to arrive as a tenth (0.08 as 0.008), and kq = 0 has to be raised to 0.01.
    render<V2RenderStarBurstVer2BSame>({{"b", 0.08f}, {"kq", 0.f}, {"kl", 3.5f}, {"smoothKRatio_At0", 1.f},
                                        {"powerVal_LevelAt0", 2.5f}, {"powerVal_LevelAt1", 4.f},
                                        {"subrayNumPerPrimaryAxis", 3.f}, {"raysLengthPatternIndex", 1.f}},
                                       1);
    LogRecorder::uninstall();
    const char* frag = "lightflarestarburstver2bsame.frag";
    EXPECT_FLOAT_EQ(uniform(frag, "bfixed"), 0.008f);
    EXPECT_FLOAT_EQ(uniform(frag, "kq"), 0.01f);
    EXPECT_FLOAT_EQ(uniform(frag, "kl"), 3.5f);
    EXPECT_FLOAT_EQ(uniform(frag, "powerValfixed"), 2.5f);
    EXPECT_FLOAT_EQ(uniform(frag, "smin_kfixed"), 0.1f);
    EXPECT_EQ(countMessages("smin_kfixed: "), 3) << "once per sub-ray set";
    EXPECT_EQ(countMessages("num_samples: "), 1);
    EXPECT_EQ(countMessages("sigma: "), 1);

    LogRecorder::clear();
    LogRecorder::install();
    // Without sub-ray sets the message must not appear at all, which together with the 3 above
    // ties it to the number of sets.
    render<V2RenderStarBurstVer2BSame>({{"subrayNumPerPrimaryAxis", 0.f}});
    LogRecorder::uninstall();
    EXPECT_EQ(countMessages("smin_kfixed: "), 0);
}

TEST_F(StarBurstRender, FixedWidthPixelAcrossTwoRaysIsBlack)
{
    // Pattern 5 leaves two opposite rays along the x axis, so a point on the y axis lies at right
    // angles to both.
    const cv::Mat image = render<V2RenderStarBurstVer2BSame>(
        {{"raysLengthPatternIndex", 5.f}, {"angleGap_subRays", 0.f}, {"a", 0.2f}, {"b", 0.5f}});
    EXPECT_GT(at(image, 0.2, 0.0), 0.1f) << "on the ray";
    EXPECT_EQ(at(image, 0.0, 0.3), 0.f) << "across both rays";
}

// ---- workers ---------------------------------------------------------------

TEST_F(StarBurstRender, WorkersDrawLargeElementsReduced)
{
    // An element of 1.5 x 250000 pixels on a 1000 x 1000 image: the
    // ready-made looks draw at sqrt(1 / 1.5), the developer edition in full
    // (the clipped area counts whole pixels, hence the tolerance).
    const int side = 1000;
    Map element{{"comboboxcurrentindex", 3},
                {"elementLocation", QPointF(0.5, 0.5)},
                {"scaleToSprite", float(std::sqrt(375000.0) / LightFlare::determineImageReferenceLength(side, side))}};
    const Map group = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
    const struct
    {
        const char* className;
        double scale;
    } cases[] = {{"V2StarBurstSunRaysLong", 0.8165}, {"V2StarBurstSnowGlow", 0.8165}, {"V2StarBurst", 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        Map params = layer(c.className)->params();
        // The element's placement goes over the class defaults, so the classes differ in their
        // look but cover the same area.
        for (auto it = element.begin(); it != element.end(); ++it)
            params.insert(it.key(), it.value());
        params.insert("subrayNumPerPrimaryAxis", 1.f);
        std::unique_ptr<V2EleNodeSubVer2Worker> worker(
            static_cast<V2EleNodeSubVer2Worker*>(TEFactory::createWorker(c.className, 0, 0)));
        TSFbo image(side, side, GL_RGBA32F);
        LogRecorder::clear();
        LogRecorder::install();
        EXPECT_EQ(worker->renderLinearThisNode(image, params, group), "");
        LogRecorder::uninstall();
        const QStringList lines = LogRecorder::startingWith("inOut.scale: ");
        ASSERT_FALSE(lines.isEmpty());
        // The first logged line carries the size actually drawn, written as QSize(w, h). For a
        // reduced drawing about 816 is expected, and 816 / 1000 lies well within the tolerance of
        // 2.5 pixels per 1000.
        const QString& line = lines.first();
        const QRegularExpressionMatch size = QRegularExpression("QSize\\((\\d+), (\\d+)\\)").match(line);
        ASSERT_TRUE(size.hasMatch()) << line.toStdString();
        EXPECT_NEAR(size.captured(1).toDouble() / side, c.scale, 2.5e-3);
        // The image is square, so a reduction that treated width and height differently would show
        // here.
        EXPECT_EQ(size.captured(1), size.captured(2));
    }
    TSFbo empty;
    std::unique_ptr<V2EleNodeSubVer2Worker> worker(
        static_cast<V2EleNodeSubVer2Worker*>(TEFactory::createWorker("V2StarBurstFanRays", 0, 0)));
    EXPECT_EQ(worker->renderLinearThisNode(empty, layer("V2StarBurstFanRays")->params(), group), "inOut is empty");
}

TEST_F(StarBurstRender, DenseBlendModeSurvivesAPresetAndAddsLight)
{
    auto dense = layer("V2StarBurstSunRaysDense");
    QVariantMap preset = dense->params();
    // A preset carries the class name and version beside the parameters, so both are added before
    // it is written out.
    preset.insert("className", "V2StarBurstSunRaysDense");
    preset.insert("version", dense->version());
    // JSON has no enum type, so the blend mode comes back from the text as a plain number.
    // presetToParams has to turn it into the BlendMode type again, which the userType check below
    // confirms.
    const QVariantMap back = TJson::stringToQMap(TJson::qmapToString(preset));
    QVariantMap params;
    layer("V2StarBurstSunRaysDense")->presetToParams(back, params);
    EXPECT_EQ(params.value("blendMode").toInt(), 10);
    EXPECT_EQ(params.value("blendMode").userType(), qMetaTypeId<TTreeNodeLayer::BlendMode>());

    // Mode 10 adds the light to the picture below.
    cv::Mat photo = gputest::pattern(32, 32) * 0.5;
    cv::Mat light = gputest::pattern(32, 32) * 0.25;
    // Scaling the matrices scaled alpha too. Setting it back to 1 makes both pictures opaque, so
    // the blend adds the colours at full weight.
    for (cv::Mat* m : {&photo, &light})
        m->forEach<cv::Vec4f>([](cv::Vec4f& p, const int*) { p[3] = 1.f; });
    TSFbo below(photo, GL_RGBA32F);
    // The result is written into below, the last argument, so the expected sum is built from the
    // matrices and not from the image.
    GLBlendMode().proc(TSFbo(light, GL_RGBA32F), QPointF(), 1.f, 0.f, params.value("blendMode").toInt(), 1.f, below);
    cv::Mat expected = photo + light;
    const cv::Mat got = below.dataToMat(CV_32FC4);
    double worst = 0.0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            for (int ch = 0; ch < 3; ++ch)
                worst = std::max(worst, double(std::fabs(got.at<cv::Vec4f>(y, x)[ch] - expected.at<cv::Vec4f>(y, x)[ch])));
    EXPECT_LT(worst, 1e-5);
}

} // namespace
