// The effect on the project's photos: strokes follow the edges, the dark type
// comes out darker than the light one, the smudge smears along the flow.
// Each case writes its result to the temporary folder as a PNG to look at.
#include "LumoraServerFixture.h"

#include <QDir>

using namespace lumoratest;

namespace {

cv::Mat greyOf(const cv::Mat& rgb)
{
    cv::Mat g;
    cv::cvtColor(rgb, g, cv::COLOR_RGB2GRAY);
    g.convertTo(g, CV_32F, 1.0 / 255.0);
    return g;
}

void savePicture(const char* name, const cv::Mat& rgb)
{
    cv::Mat bgr;
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    cv::imwrite((QDir::tempPath() + "/" + name).toStdString(), bgr);
}

// The photo's gradient magnitude (grey, Sobel).
cv::Mat gradient(const cv::Mat& grey)
{
    cv::Mat gx, gy, magnitude;
    cv::Sobel(grey, gx, CV_32F, 1, 0);
    cv::Sobel(grey, gy, CV_32F, 0, 1);
    cv::magnitude(gx, gy, magnitude);
    return magnitude;
}

// Where a value lies at or above the given quantile (or at or below, when below).
cv::Mat quantileMask(const cv::Mat& values, double q, bool below)
{
    std::vector<float> sorted(values.begin<float>(), values.end<float>());
    std::sort(sorted.begin(), sorted.end());
    const float threshold = sorted[size_t(q * double(sorted.size() - 1))];
    return below ? values <= threshold : values >= threshold;
}

// Mean absolute derivative along and across the photo's own flow (the
// smoothed structure tensor's tangent), over its most structured pixels.
std::pair<double, double> alongAndAcross(const cv::Mat& image, const cv::Mat& photoGrey)
{
    cv::Mat gx, gy;
    cv::Sobel(photoGrey, gx, CV_32F, 1, 0);
    cv::Sobel(photoGrey, gy, CV_32F, 0, 1);
    cv::Mat e = gx.mul(gx), g = gy.mul(gy), f = gx.mul(gy);
    for (cv::Mat* m : {&e, &g, &f})
        cv::GaussianBlur(*m, *m, cv::Size(0, 0), 4.0);
    cv::Mat ix, iy;
    const cv::Mat grey = greyOf(image);
    cv::Sobel(grey, ix, CV_32F, 1, 0);
    cv::Sobel(grey, iy, CV_32F, 0, 1);
    const cv::Mat structured = quantileMask(e + g, 0.7, false);
    double along = 0, across = 0;
    int n = 0;
    for (int y = 2; y < grey.rows - 2; ++y)
        for (int x = 2; x < grey.cols - 2; ++x) {
            if (!structured.at<uchar>(y, x))
                continue;
            const float E = e.at<float>(y, x), G = g.at<float>(y, x), F = f.at<float>(y, x);
            const float lambda = 0.5f * (E + G + std::sqrt((E - G) * (E - G) + 4 * F * F));
            cv::Vec2f t(E - lambda, F);
            const float len = float(cv::norm(t));
            if (len <= 0)
                continue;
            t /= len;
            const cv::Vec2f d(ix.at<float>(y, x), iy.at<float>(y, x));
            along += std::fabs(d.dot(t));
            across += std::fabs(d.dot(cv::Vec2f(-t[1], t[0])));
            ++n;
        }
    return {along / n, across / n};
}

} // namespace

class LumoraPhotos : public LumoraServerTest
{
};

TEST_F(LumoraPhotos, StrokesFollowTheEdges)
{
    for (const char* name : {"coffee.png", "astronaut.png"}) {
        SCOPED_TRACE(name);
        TLumora effect;
        const cv::Mat image = photo(name);
        setInput(effect, image);
        effect.setsradius(0.5f);
        effect.setssharpness(0.5f);
        ASSERT_EQ(output(effect), QString());
        const cv::Mat out = output8(effect);
        savePicture((std::string("lumora_edges_") + name).c_str(), out);

        cv::Mat diff;
        cv::absdiff(greyOf(out), greyOf(image), diff);
        const cv::Mat magnitude = gradient(greyOf(image));
        const double alongEdges = cv::mean(diff, quantileMask(magnitude, 0.9, false))[0];
        const double inFlatAreas = cv::mean(diff, quantileMask(magnitude, 0.3, true))[0];
        EXPECT_GT(alongEdges, 2.0 * inFlatAreas) << alongEdges << " vs " << inFlatAreas;
    }
}

TEST_F(LumoraPhotos, DarkTypeComesOutDarkerThanLight)
{
    TLumora effect;
    setInput(effect, photo("rocket.jpg"));
    effect.setsradius(0.5f);
    effect.setssharpness(0.5f);
    effect.setlumora_type(true);
    ASSERT_EQ(output(effect), QString());
    const cv::Mat dark = output8(effect);
    effect.setlumora_type(false);
    ASSERT_EQ(output(effect), QString());
    const cv::Mat light = output8(effect);
    savePicture("lumora_dark.png", dark);
    savePicture("lumora_light.png", light);
    EXPECT_LT(cv::mean(greyOf(dark))[0] + 0.02, cv::mean(greyOf(light))[0]);
}

TEST_F(LumoraPhotos, SmudgeSmearsAlongTheFlow)
{
    const cv::Mat image = photo("chelsea.png");
    TLumora effect;
    setInput(effect, image);
    effect.setssharpness(0.3f);
    ASSERT_EQ(output(effect), QString());
    const cv::Mat plain = output8(effect);
    effect.setsmudgesize(1.f);
    ASSERT_EQ(output(effect), QString());
    const cv::Mat smudged = output8(effect);
    savePicture("lumora_smudge.png", smudged);

    const cv::Mat photoGrey = greyOf(image);
    const auto [alongBefore, acrossBefore] = alongAndAcross(plain, photoGrey);
    const auto [alongAfter, acrossAfter] = alongAndAcross(smudged, photoGrey);
    // Detail along the flow goes more than detail across it.
    EXPECT_LT(alongAfter / alongBefore, 0.8 * (acrossAfter / acrossBefore))
        << alongBefore << " -> " << alongAfter << ", across " << acrossBefore << " -> " << acrossAfter;
}
