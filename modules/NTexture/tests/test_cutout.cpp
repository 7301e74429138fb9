// Overlay layers that mix neighbours, in an effect's layer tree on the image
// server: a cut-out's soft edge comes out the same whatever colour is stored
// under its transparent pixels.
#include "CutOutEdge.h"
#include "EffectTestSupport.h"
#include "NTextureTestSupport.h"
#include "TTreeNode.h"
#include "TUid.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// One overlay layer under test and the properties set on it; properties not named here stay as the
// new node has them.
struct Layer
{
    const char* className;
    QVariantMap params;
};

class OverlayCutOut : public effecttest::ServerTest
{
protected:
    static void SetUpTestSuite()
    {
        ntxtest::registerLayers();
        ntxtest::registerPassEffect();
    }
};

} // namespace

TEST_F(OverlayCutOut, TheEdgeIsTheSameWhateverIsHidden)
{
    const std::vector<Layer> layers = {
        {"NTXLayerBasicAdjust", {{"details", 1.0}, {"shadow", 0.8}, {"highlight", -0.8}, {"temperature", 0.5}}},
        {"NTXLayerDiffusion", {{"diffusion_strength", 1.0}, {"diffusion_blur", 1.0}}},
        {"NTXLayerEdgeBlur", {{"blurAmount", 1.0}, {"blurRadiusRelative", 0.1}}},
        {"NTXLayerPosterize", {{"posterize_details", 0.3}}},
    };
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.className);
        // Renders one cut-out through a single layer. The effect is built anew on each call, so
        // nothing from an earlier picture can carry over into the comparison.
        const auto filter = [&](const cv::Mat& cutOut) {
            ntxtest::PassEffect effect;
            TTreeNode* node = effect.rootNode()->insertChild(0, layer.className);
            EXPECT_NE(node, nullptr);
            // The lambda returns a value, so ASSERT can't be used; an empty image ends the call
            // before the null node is touched.
            if (!node)
                return cv::Mat();
            for (auto it = layer.params.begin(); it != layer.params.end(); ++it)
                node->setProperty(it.key().toLatin1().constData(), it.value());
            // A new uid per call keeps two cut-outs from passing for the same image.
            effect.setInput(TSMat(cutOut, TUid().uid()));
            // Created before the render starts, so that procDone can't be missed.
            QSignalSpy done(&effect, &TEffect::procDone);
            effect.procOutput();
            EXPECT_TRUE(effecttest::waitFor([&] { return done.count() > 0; }));
            return effect.output().mat().clone();
        };
        // A small tolerance, not bit equality.
        EXPECT_LE(cutouttest::hiddenColourDifference(filter), 0.02);
    }
}
