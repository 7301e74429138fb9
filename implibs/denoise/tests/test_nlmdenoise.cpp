// The non-local-means denoiser on noisy photos and synthetic edges.
#include "GLNonLocalMean.h"
#include "GLTestContext.h"
#include "GpuTestImages.h"

#include <gtest/gtest.h>

namespace {

cv::Mat luminance(const cv::Mat& rgb)
{
    cv::Mat y;
    cv::transform(rgb, y, cv::Matx13f(0.2126f, 0.7152f, 0.0722f));
    return y;
}

cv::Mat withNoise(const cv::Mat& clean, double sigma, int seed)
{
    cv::Mat noise(clean.size(), clean.type());
    cv::RNG(seed).fill(noise, cv::RNG::NORMAL, 0.0, sigma);
    return clean + noise;
}

class NlmDenoiseTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    zvtest::GLTestContext m_gl;
};

TEST_F(NlmDenoiseTest, RaisesThePsnrOfNoisyPhotos)
{
    // Gaussian noise of sigma 0.05 (26 dB). Measured gains with these
    // strengths: 4.5 to 5.8 dB; required: 4 dB.
    GLNonLocalMean nlm;
    for (const char* name : {"chelsea.png", "astronaut.png", "rocket.jpg"}) {
        SCOPED_TRACE(name);
        const cv::Mat clean = gputest::photo(name, 320);
        const cv::Mat noisy = withNoise(clean, 0.05, 1);
        const TSFbo out = nlm.denoise(gputest::upload(noisy), 0.04f, 0.03f, 0.04f, 0.f);
        ASSERT_EQ(out.size(), QSize(clean.cols, clean.rows));
        EXPECT_GT(gputest::psnr(gputest::download(out), clean), gputest::psnr(noisy, clean) + 4.0);
    }
}

TEST_F(NlmDenoiseTest, KeepsEdgesSharp)
{
    const cv::Mat clean = gputest::stepEdge(96, 64, {0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f});
    const cv::Mat noisy = withNoise(clean, 0.05, 2);
    GLNonLocalMean nlm;
    const cv::Mat out = gputest::download(nlm.denoise(gputest::upload(noisy), 0.04f, 0.03f, 0.04f, 0.f));
    // The columns right beside the edge keep their own side's level...
    for (int x : {46, 47, 48, 49}) {
        const double expected = x < 48 ? 0.2 : 0.8;
        EXPECT_NEAR(cv::mean(out.col(x))[0], expected, 0.03) << "column " << x;
    }
    // ...while the noise on the flat parts drops to less than half.
    cv::Scalar mean, noisyStd, outStd;
    cv::meanStdDev(noisy.colRange(8, 40), mean, noisyStd);
    cv::meanStdDev(out.colRange(8, 40), mean, outStd);
    EXPECT_LT(outStd[0], 0.5 * noisyStd[0]);
}

TEST_F(NlmDenoiseTest, LuminanceAndHalfResolutionForm)
{
    const cv::Mat clean = gputest::photo("coffee.png", 240);
    const cv::Mat noisy = withNoise(clean, 0.05, 3);
    const TSFbo source = gputest::upload(noisy);
    GLNonLocalMean nlm;

    TSFbo fullY, halfRGB;
    nlm.denoiseYRGB2(source, 0.04f, 0.03f, 0.04f, 0.f, 0.f, fullY, halfRGB);
    ASSERT_EQ(fullY.size(), source.size());
    EXPECT_EQ(fullY.internalFormat(), GLenum(GL_R16F));
    EXPECT_EQ(halfRGB.size(), QSize(121, 81));
    EXPECT_EQ(halfRGB.internalFormat(), GLenum(GL_RGB16F));
    const cv::Mat cleanY = luminance(clean);
    const cv::Mat y = gputest::download(fullY, 1);
    // Measured gain 2.7 dB (the fine pass reads an 11/11/10-bit float image).
    EXPECT_GT(gputest::psnr(y, cleanY), gputest::psnr(luminance(noisy), cleanY) + 2.0);

    // All strengths below 0.001: no search, the luminance of the source comes
    // back through the pyramid, and the half image is the plain reduced one.
    nlm.denoiseYRGB2(source, 0.f, 0.f, 0.f, 0.f, 0.f, fullY, halfRGB);
    EXPECT_LT(gputest::maxAbsDiff(gputest::download(fullY, 1), luminance(noisy)), 4e-3);
    EXPECT_EQ(halfRGB.size(), QSize(121, 81));
}

TEST_F(NlmDenoiseTest, SinglePassGivesYOrUVOfTheInputSize)
{
    const cv::Mat clean = gputest::photo("chelsea.png", 100);
    const TSFbo source = gputest::upload(clean);
    GLNonLocalMean nlm;
    const TSFbo y = nlm.procYorUV(source, 0.03f, GLNonLocalMean::BLOCK10x10, 0, 1.f, 0.f, true);
    EXPECT_EQ(y.size(), source.size());
    EXPECT_EQ(y.internalFormat(), GLenum(GL_R16F));
    // A clean image with a weak strength stays close to its own luminance.
    EXPECT_LT(gputest::meanAbsDiff(gputest::download(y, 1), luminance(clean)), 0.01);

    const TSFbo uv = nlm.procYorUV(source, 0.03f, GLNonLocalMean::BLOCK6x6, 2, 0.5f, 1.f, false);
    EXPECT_EQ(uv.internalFormat(), GLenum(GL_RG16F));
    // Mixing back all of the original gives exactly its U and V.
    const cv::Mat expectedUV = [&] {
        cv::Mat out;
        cv::transform(clean, out, cv::Matx23f(-0.09991f, -0.33609f, 0.436f, 0.615f, -0.55861f, -0.05639f));
        return out;
    }();
    EXPECT_LT(gputest::maxAbsDiff(gputest::download(uv, 2), expectedUV), 2e-3);
}

TEST_F(NlmDenoiseTest, EmptyAndTinyInputs)
{
    GLNonLocalMean nlm;
    EXPECT_TRUE(nlm.denoise(TSFbo(), 0.04f, 0.03f, 0.04f, 0.f).isEmpty());

    for (const cv::Size size : {cv::Size(1, 7), cv::Size(9, 1), cv::Size(1, 1)}) {
        SCOPED_TRACE(size.width * 100 + size.height);
        cv::Mat image(size, CV_32FC3);
        cv::RNG(4).fill(image, cv::RNG::UNIFORM, 0.0, 1.0);
        const TSFbo source = gputest::upload(image);
        const TSFbo out = nlm.denoise(source, 0.04f, 0.03f, 0.04f, 0.f);
        ASSERT_EQ(out.size(), source.size());
        EXPECT_NE(out, source);
        EXPECT_LT(gputest::maxAbsDiff(gputest::download(out), image), 1e-6);

        TSFbo fullY, halfRGB;
        nlm.denoiseYRGB2(source, 0.04f, 0.03f, 0.04f, 0.f, 0.f, fullY, halfRGB);
        EXPECT_LT(gputest::maxAbsDiff(gputest::download(fullY, 1), luminance(image)), 2e-3);
        EXPECT_LT(gputest::maxAbsDiff(gputest::download(halfRGB), image), 1e-6);

        const TSFbo y = nlm.procYorUV(source, 0.04f, GLNonLocalMean::BLOCK8x8, 4, 1.f, 0.f, true);
        EXPECT_LT(gputest::maxAbsDiff(gputest::download(y, 1), luminance(image)), 2e-3);
    }
}

} // namespace
