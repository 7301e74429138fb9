#pragma once

// Helpers of the GPU tests: a fixture with a current 3.3 core context and
// deterministic test images.

#include "GLProg.h"
#include "GLTestContext.h"

#include <QDir>
#include <QOpenGLFunctions_3_3_Core>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <string>

namespace gputest {

class GpuTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }
    QOpenGLFunctions_3_3_Core* f() const
    {
        return m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    }

private:
    zvtest::GLTestContext m_gl;
};

// Smooth ramps plus a fine checker, 0..1, every row and column distinct.
inline cv::Mat pattern(int width, int height, int channels = 4)
{
    cv::Mat m(height, width, CV_32FC(channels));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float* p = m.ptr<float>(y) + x * channels;
            const float checker = ((x + y) % 2) ? 0.1f : 0.f;
            for (int c = 0; c < channels; ++c)
                p[c] = c == 3 ? 1.f - 0.5f * float(y) / height
                              : std::fmod(0.8f * (c == 0 ? x : c == 1 ? y : x + y) / float(width + height) + checker
                                              + 0.05f * c,
                                          1.f);
        }
    return m;
}

// A test photo as 32-bit float RGB(A), 0..1.
inline cv::Mat photo(const std::string& name, int channels = 3)
{
    cv::Mat bgr = cv::imread(std::string(ZV_TESTDATA_DIR) + "/" + name, cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, channels == 4 ? cv::COLOR_BGR2RGBA : cv::COLOR_BGR2RGB);
    cv::Mat out;
    rgb.convertTo(out, CV_32F, 1.0 / 255.0);
    return out;
}

// Compiles every shader of a resource folder (a current context is needed):
// vertex shaders with the core's copy shader, fragment shaders with its quad.
// Returns how many there were.
inline int expectEveryShaderCompiles(const QString& folder)
{
    const QStringList shaders = QDir(folder).entryList();
    for (const QString& name : shaders) {
        const QString path = folder + "/" + name;
        const GLProg program = name.endsWith(".vert") ? GLProg(":/imagecore/glshaders/copy.frag", path)
                                                      : GLProg(path, ":/imagecore/glshaders/default.vert");
        EXPECT_TRUE(program.isValid()) << name.toStdString() << ": " << program.errorLog().toStdString();
    }
    return shaders.size();
}

inline double maxDiff(const cv::Mat& a, const cv::Mat& b)
{
    if (a.size() != b.size() || a.type() != b.type())
        return 1e9;
    return cv::norm(a, b, cv::NORM_INF);
}

} // namespace gputest
