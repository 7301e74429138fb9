// The renderer base: the area limit (reduced drawing), the bringing back
// inside the element quad, and a reduced drawing against the full one.
#include "FlareTestSupport.h"
#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "V2GroupRelativeToOnePxlWorker.h"
#include "V2RenderGlowDisc4.h"

#include <QOpenGLFunctions_3_3_Core>

namespace {

using LightFlare::Map;

// Fills the whole drawing buffer with one colour and records its size.
class FillRenderer : public V2RenderToThePxlEleNode
{
public:
    FillRenderer()
        : V2RenderToThePxlEleNode(LFEdition::layers())
    {
    }
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    QString renderElementW4PtsRenderingArea(TSFbo& image, Map, int) override
    {
        drawnSize = image.size();
        image.bind();
        image.bindViewport();
        GLProg::funcs()->glClearColor(0.25f, 0.5f, 0.75f, 0.125f);
        GLProg::funcs()->glClear(GL_COLOR_BUFFER_BIT);
        image.release();
        return QString();
    }

    QSize drawnSize;
};

// An element centred at location (fractions) with a square side of scale x D.
Map elementAt(QPointF location, float scale, float aspect = 0.f)
{
    return {{"comboboxcurrentindex", 3},     {"elementLocation", location}, {"scaleToSprite", scale},
            {"brightnessToSprite", 1.f},     {"aspectRatio", aspect}};
}

const Map kGroup = V2GroupRelativeToOnePxlWorker::initialize_m_param_group();

class FlareRenderer : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        lfInitResources();
    }
};

TEST_F(FlareRenderer, AreaLimitChoosesTheDrawingSize)
{
    // 4000 x 3000: D = 5000. A square of side 2000 covers 4,000,000 pixels;
    // 1300 x 1000 (aspect 1000 / 1300) covers exactly 1.3 times the limit.
    // Centres half a pixel off the grid keep the truncated corners exact.
    const QPointF centre(2000.5 / 4000, 1500.5 / 3000);
    const float aspect13 = LightFlare::cal_aspectGUIMeaning_fromCorrectMeaning(1000.f / 1300.f);
    const struct
    {
        Map element;
        QSize drawn;
    } cases[] = {{elementAt(centre, 0.4f), {2000, 1500}}, {elementAt(centre, 0.26f, aspect13), {4000, 3000}}};
    const Map exact = V2RenderToThePxlEleNode::get_params_fullForElement(LFEdition::layers(), kGroup, cases[1].element,
                                                                         4000.f, 3000.f);
    ASSERT_FLOAT_EQ(LightFlare::calAreaOfOverlapPolygons(4000, 3000, exact), 1.3e6f);
    for (const auto& c : cases) {
        TSFbo out(QSize(4000, 3000), GL_RGBA16F);
        FillRenderer renderer;
        EXPECT_EQ(renderer.renderElementFast(out, c.element, kGroup, 1e6f), "");
        EXPECT_EQ(renderer.drawnSize, c.drawn);
    }
}

TEST_F(FlareRenderer, DrawingIsAddedInsideTheQuadOnly)
{
    // 400 x 300: D = 500; side 200 at the centre covers pixels 100..299, 50..249.
    const cv::Mat src = gputest::pattern(400, 300);
    TSFbo out(src, GL_RGBA32F);
    FillRenderer renderer;
    renderer.renderElementFast(out, elementAt({0.5, 0.5}, 0.4f), kGroup, 1e9f);
    const cv::Mat result = out.dataToMat(CV_32FC4);
    int insideCount = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const cv::Vec4f s = src.at<cv::Vec4f>(y, x);
            const cv::Vec4f r = result.at<cv::Vec4f>(y, x);
            if (x >= 100 && x < 300 && y >= 50 && y < 250) {
                ++insideCount;
                ASSERT_NEAR(r[0], s[0] + 0.25f, 1e-6) << x << "," << y;
                ASSERT_NEAR(r[1], s[1] + 0.5f, 1e-6);
                ASSERT_NEAR(r[2], s[2] + 0.75f, 1e-6);
                ASSERT_FLOAT_EQ(r[3], std::max(s[3], 0.125f));
            } else {
                ASSERT_EQ(r, s) << x << "," << y;
            }
        }
    EXPECT_EQ(insideCount, 200 * 200);
}

TEST_F(FlareRenderer, ReducedDrawingMatchesTheFullOne)
{
    // A cone-shaped glow disc covering 250,000 pixels, drawn at full size and
    // at a fifth of its area.
    Map element = elementAt({0.5, 0.5}, 0.5f);
    element.insert("v1", 0.f);
    for (const char* key : {"r1", "r2", "r3", "r4", "r5", "r6", "v0", "powerVal01"})
        element.insert(key, 1.f);
    element.insert("saturation", 0.f);
    const auto draw = [&](float limit) {
        TSFbo out(gputest::pattern(800, 600) * 0.f, GL_RGBA32F);
        V2RenderGlowDisc4 renderer(LFEdition::layers());
        renderer.renderElementFast(out, element, kGroup, limit);
        return out.dataToMat(CV_32FC4);
    };
    const cv::Mat full = draw(1e9f);
    const cv::Mat reduced = draw(5e4f);
    const cv::Rect quad(150, 50, 500, 500);
    cv::Mat diff;
    cv::absdiff(full(quad), reduced(quad), diff);
    const cv::Scalar mean = cv::mean(diff);
    EXPECT_LT((mean[0] + mean[1] + mean[2]) / 3.0, 0.01);
    EXPECT_GT(cv::mean(full(quad))[0], 0.05) << "the disc was drawn";
}

} // namespace
