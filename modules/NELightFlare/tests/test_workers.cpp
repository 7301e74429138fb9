// The element worker base: drawing outside a group, passing a drawing error
// on, and when the drawn image becomes the layer's output.
#include "FlareTestSupport.h"
#include "V2EleNodeSubVer2Worker.h"
#include "V2LightFlareBaseNodeWorker.h"

namespace {

class FlareWorkers : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        flaretest::registerLayers();
    }

    std::unique_ptr<V2EleNodeSubVer2Worker> disc(const QVariantMap& changes = {})
    {
        // The factory returns a raw pointer that the unique_ptr takes over. The static_cast is
        // unchecked and holds only as long as this name creates a V2EleNodeSubVer2Worker.
        std::unique_ptr<V2EleNodeSubVer2Worker> w(
            static_cast<V2EleNodeSubVer2Worker*>(TEFactory::createWorker("V2GlowDisc4", 0, 0)));
        w->setStateData(flaretest::layerState("V2GlowDisc4", changes));
        return w;
    }
};

TEST_F(FlareWorkers, OutsideAGroupTheLightIsTheImageCentre)
{
    const cv::Mat photo = flaretest::flat(120, 80, cv::Scalar(0.1, 0.1, 0.1, 1));
    const TSFbo below(photo, GL_RGBA32F);
    // io starts as a copy of below; reading below back after doProc shows that drawing into one
    // copy does not reach the other.
    TSFbo io = below;
    auto worker = disc({{"scaleToSprite", 0.2f}});
    EXPECT_EQ(worker->doProc(io), "");
    EXPECT_EQ(cv::norm(below.dataToMat(CV_32FC4), photo, cv::NORM_INF), 0.0) << "the image below is untouched";
    const cv::Mat drawn = io.dataToMat(CV_32FC4);
    // Row 40, column 60 is the middle of the 120 x 80 image; the corner pixel checked next lies
    // beyond the small disc and keeps its 0.1.
    EXPECT_GT(drawn.at<cv::Vec4f>(40, 60)[0], 0.5f);
    EXPECT_FLOAT_EQ(drawn.at<cv::Vec4f>(5, 5)[0], 0.1f);
}

TEST_F(FlareWorkers, DrawingErrorsReachTheCaller)
{
    TSFbo empty;
    EXPECT_EQ(disc()->doProc(empty), "inOut is empty");
    // Nothing to draw is no error.
    QVariantMap noRadius;
    // With all six radii at 0 the disc has no extent, and the caller must get the same answer as
    // after a normal drawing.
    for (const char* key : {"r1", "r2", "r3", "r4", "r5", "r6"})
        noRadius.insert(key, 0.f);
    TSFbo io(flaretest::flat(20, 20, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
    EXPECT_EQ(disc(noRadius)->doProc(io), "");

    // The base class draws nothing, so the image has to compare equal to the copy taken before the
    // call.
    V2LightFlareBaseNodeWorker base("V2LightFlareBaseNode", 0, 0);
    TSFbo image(flaretest::flat(4, 4, cv::Scalar(0.5, 0.5, 0.5, 1)), GL_RGBA32F);
    const TSFbo before = image;
    EXPECT_EQ(base.doProc(image), "");
    EXPECT_EQ(image, before);
}

TEST_F(FlareWorkers, OutputBecomesTheDrawingWhenVisibleWithoutSelection)
{
    // Opacity starts to count above 0.004 and at 0.005 at the latest. A selection or an empty
    // drawing keeps the image below even at full opacity, and no row is an error.
    const struct
    {
        float opacity;
        int selType;
        bool emptyDrawing;
        bool replaced;
    } cases[] = {{0.004f, 0, false, false}, {0.005f, 0, false, true}, {1.f, 1, false, false},
                 {1.f, 3, false, false},    {1.f, 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opacity);
        auto worker = disc({{"opacity", c.opacity}, {"selType", c.selType}});
        const TSFbo drawn = c.emptyDrawing ? TSFbo() : TSFbo(flaretest::flat(4, 4, cv::Scalar(1, 0, 0, 1)), GL_RGBA32F);
        const TSFbo below(flaretest::flat(4, 4, cv::Scalar(0, 1, 0, 1)), GL_RGBA32F);
        TSFbo output = below;
        EXPECT_EQ(worker->postProc(drawn, output), "");
        EXPECT_EQ(output, c.replaced ? drawn : below);
    }
}

} // namespace
