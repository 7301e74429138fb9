// The streak combo: the keys it hands to its sub-renderer, the form its
// index selects and the blend state it leaves.
#include "FlareTestSupport.h"
#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2RenderStreakCombo.h"

#include <QOpenGLFunctions_3_3_Core>

namespace {

using LightFlare::Map;

TEST(FlareStreakComboMap, SqueezesTheAspectAndWritesTheShape)
{
    const struct
    {
        // The two results expected for one input aspect, for index 0 and index 1. The squeeze has
        // an offset: an aspect of 0 comes out as -0.7 and -0.6, not 0, while larger inputs still
        // give larger outputs.
        float aspect, smooth, sharp;
    } cases[] = {{0.f, -0.7f, -0.6f}, {0.5f, -0.507f, -0.408f}, {1.f, 0.543f, 0.638f}, {-1.f, -1.779f, -1.544f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        const Map element{{"aspectRatio", c.aspect}, {"rCenter", 0.02f}, {"kl", 3.f}, {"kq", 40.f}};
        const Map smooth = V2RenderStreakCombo::subRendererMap(LFEdition::layers(), element, 0);
        EXPECT_NEAR(smooth.value("aspectRatio").toFloat(), c.smooth, 1e-3);
        // The smooth form gets the fall-off values under the _lastSegment names and keeps rCenter
        // as it is.
        EXPECT_EQ(smooth.value("kl_lastSegment"), QVariant(3.f));
        EXPECT_EQ(smooth.value("kq_lastSegment"), QVariant(40.f));
        EXPECT_EQ(smooth.value("rCenter"), QVariant(0.02f));
        EXPECT_FALSE(smooth.contains("aTriangleAt1"));

        const Map sharp = V2RenderStreakCombo::subRendererMap(LFEdition::layers(), element, 1);
        EXPECT_NEAR(sharp.value("aspectRatio").toFloat(), c.sharp, 1e-3);
        // In the sharp form rCenter sets both inner triangle sizes, while the outer length is 0.95
        // whatever the element says.
        EXPECT_EQ(sharp.value("aTriangleAt1"), QVariant(0.02f));
        EXPECT_EQ(sharp.value("bTriangleAt1"), QVariant(0.02f));
        EXPECT_EQ(sharp.value("aTriangleAt0"), QVariant(0.95f));
        EXPECT_EQ(sharp.value("kl"), QVariant(3.f));
        EXPECT_FALSE(sharp.contains("kl_lastSegment"));
    }
    const Map element{{"aspectRatio", 0.25f}};
    // For an index that is neither form the map must come back unchanged.
    EXPECT_EQ(V2RenderStreakCombo::subRendererMap(LFEdition::layers(), element, 2), element);
}

class FlareStreakCombo : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        // No layer is created by class name in this fixture, so the resources are enough and the
        // layers are not registered.
        lfInitResources();
    }

    // A streak of the element at the centre of a 300 x 200 black image.
    cv::Mat draw(const QVariant& index, QString* text = nullptr)
    {
        // The index is passed on as a QVariant, so a test can store an int, a float or a string in
        // the map, just as a saved layer might hold it.
        const Map element{{"comboboxcurrentindex", 3}, {"elementLocation", QPointF(0.5, 0.5)},
                          {"scaleToSprite", 0.5f},     {"brightnessToSprite", 1.f},
                          {"rCenter", 0.01f},          {"kl", 4.5f},
                          {"kq", 2.f},                 {"streaktypecomboboxcurrentindex", index}};
        TSFbo image(flaretest::flat(300, 200, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        V2RenderStreakCombo combo(LFEdition::layers());
        const QString result = combo.renderElementFast(image, element,
                                                       V2GroupRelativeToOnePxlWorker::initialize_m_param_group(), 5.f);
        if (text)
            *text = result;
        // Sits in the helper so that every draw, including one that selects no form, is checked
        // for leftover blending.
        EXPECT_FALSE(GLProg::funcs()->glIsEnabled(GL_BLEND));
        return image.dataToMat(CV_32FC4);
    }
};

TEST_F(FlareStreakCombo, IndexSelectsTheForm)
{
    const cv::Mat smooth = draw(0);
    const cv::Mat sharp = draw(1);
    EXPECT_GT(cv::norm(smooth, sharp, cv::NORM_INF), 0.05);
    EXPECT_EQ(cv::norm(draw(1.0f), sharp, cv::NORM_INF), 0.0) << "a float index 1.0 is the sharp form";
    // Text that is not a number converts to 0 and so selects the smooth form.
    EXPECT_EQ(cv::norm(draw(QStringLiteral("not a number")), smooth, cv::NORM_INF), 0.0);
    // Both forms lie along the image's x axis, far longer than high.
    for (const cv::Mat& m : {smooth, sharp}) {
        // Pixels are addressed as row, column: this one is 40 to the right of the centre, and the
        // next is 40 below it.
        EXPECT_GT(m.at<cv::Vec4f>(100, 150 + 40)[0], 0.01f);
        EXPECT_LT(m.at<cv::Vec4f>(100 + 40, 150)[0], 1e-4f);
    }
}

TEST_F(FlareStreakCombo, OtherIndicesDrawNothingAndLeaveBlendingOff)
{
    QString text;
    const cv::Mat none = draw(2, &text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(cv::norm(none, flaretest::flat(300, 200, cv::Scalar(0, 0, 0, 1)), cv::NORM_INF), 0.0);

    TSFbo empty;
    V2RenderStreakCombo combo(LFEdition::layers());
    // Both maps are empty as well, yet the answer must be about the image.
    EXPECT_EQ(combo.renderElementFast(empty, {}, {}, 1e6f), "inOut is empty");
}

} // namespace
