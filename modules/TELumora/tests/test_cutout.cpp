// A cut-out through the luminous-edge effect: its soft edge is the same
// whatever colour is stored under its transparent pixels, and the alpha
// comes back as it was.
#include "LumoraServerFixture.h"

#include "CutOutEdge.h"

using namespace lumoratest;
using namespace cutouttest;

namespace {

// One set of effect parameters; the keys are TLumora property names, and name labels the failures
// of that set.
struct Setting
{
    const char* name;
    QVariantMap values;
};

} // namespace

class LumoraCutOut : public LumoraServerTest
{
};

TEST_F(LumoraCutOut, TheEdgeIsTheSameWhateverIsHidden)
{
    const std::vector<Setting> settings = {
        {"Lumora Strength 1.00", {{"sradius", 1.0}}},
        {"second Lumora Strength 1.00", {{"sradius1", 1.0}}},
        {"spread and smudge", {{"sradius", 0.6}, {"sscarify", 1.0}, {"smudgesize", 1.0}}},
        {"details", {{"sbasesharpness", 1.0}, {"sbaseradius", 1.0}}},
    };
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        // Runs one cut-out through a fresh effect, so no parameter is left over from the previous
        // setting. setInput draws a new uid for each image, and since the stage keys are seeded
        // with that uid, two cut-outs that differ under their transparent pixels do not share a
        // cached stage.
        const auto filter = [&](const cv::Mat& cutOut) {
            TLumora effect;
            for (auto it = setting.values.begin(); it != setting.values.end(); ++it)
                effect.setProperty(it.key().toLatin1().constData(), it.value());
            setInput(effect, cutOut);
            EXPECT_EQ(output(effect), QString());
            const cv::Mat out = effect.output().mat();
            EXPECT_EQ(out.type(), CV_16UC4);
            cv::Mat alpha;
            // extractChannel needs a fourth channel, so an output of another type is left to the
            // type check above.
            if (out.type() == CV_16UC4) {
                cv::extractChannel(out, alpha, 3);
                // 65535 / 257 = 255, so an 8-bit alpha widened by 257 returns exactly.
                alpha.convertTo(alpha, CV_8U, 1.0 / 257.0);
                cv::Mat sourceAlpha;
                cv::extractChannel(cutOut, sourceAlpha, 3);
                EXPECT_EQ(cv::norm(alpha, sourceAlpha, cv::NORM_INF), 0) << "the alpha as it was";
            }
            return out;
        };
        EXPECT_LE(hiddenColourDifference(filter), 0.02);
    }
}
