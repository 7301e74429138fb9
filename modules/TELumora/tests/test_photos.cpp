// The effect on the project's photos: strokes follow the edges, the dark type
// comes out darker than the light one, the smudge smears along the flow.
#include "LumoraServerFixture.h"

using namespace lumoratest;

namespace {

cv::Mat grey(const cv::Mat& rgb)
{
    cv::Mat g;
    cv::cvtColor(rgb, g, cv::COLOR_RGB2GRAY);
    return g;
}

void savePicture(const char* name, const cv::Mat& rgb)
{
    cv::Mat bgr;
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    cv::imwrite(std::string("/tmp/") + name, bgr);
}

} // namespace

class LumoraPhotos : public LumoraServerTest
{
};

TEST_F(LumoraPhotos, Smoke)
{
    TLumora effect;
    const cv::Mat coffee = photo("coffee.png");
    setInput(effect, coffee);
    effect.setsradius(0.5f);
    effect.setssharpness(0.5f);
    ASSERT_EQ(output(effect), QString());
    savePicture("lumora_light.png", output8(effect));
    effect.setlumora_type(false);
    ASSERT_EQ(output(effect), QString());
    savePicture("lumora_dark.png", output8(effect));
    effect.setsmudgesize(0.5f);
    ASSERT_EQ(output(effect), QString());
    savePicture("lumora_smudge.png", output8(effect));
}
