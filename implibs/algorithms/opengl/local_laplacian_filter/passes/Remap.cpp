#include "local_laplacian_filter/passes/Remap.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <algorithm>
#include <cmath>

namespace zanther {
namespace image_processing {
namespace algorithms {
namespace opengl {

namespace {

std::uint16_t saturate16(long v)
{
    return std::uint16_t(std::clamp(v, 0L, 65535L));
}

} // namespace

Remap::Remap()
    : LocalLaplacianPass("remap")
    , m_lut(size_t(2 * m_halfSize - 1), 0.f)
    , m_table(size_t(2 * m_halfSize), 0)
{
}

Remap::~Remap()
{
    if (gl && m_lutTexture != 0)
        gl->glDeleteTextures(1, &m_lutTexture);
}

bool Remap::initialize()
{
    if (!LocalLaplacianPass::initialize())
        return false;
    gl->glGenTextures(1, &m_lutTexture);
    return true;
}

void Remap::setup(const float* params)
{
    createRemapLUT(params);
}

void Remap::setup(int levels, float threshold, float power, float slope, float noise)
{
    createRemapLUT(levels, threshold, power, slope, noise);
}

void Remap::setLutTexture()
{
    setResource("lookupTable", "2D", int(m_lutTexture), 0, GL_NEAREST, GL_CLAMP_TO_EDGE);
}

bool Remap::setLutTexture(int row)
{
    if (row != 0 || m_lutWidth == 0) {
        qWarning() << "Remap::setLutTexture() - no table row" << row;
        return false;
    }
    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, m_lutTexture);
    gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_lutWidth, 1, GL_RED, GL_FLOAT, m_lut.data());
    program.bind();
    program.setUniformValue("lookupTable", 0);
    program.release();
    return true;
}

// Piecewise linear, odd curve through knots at the differences 0, 0.05, 0.1,
// 0.2, 0.4 and 1; the arithmetic (single precision, truncation) is the one
// the stored presets were tuned with.
void Remap::createRemapLUT(const float* p)
{
    const int N = m_halfSize;
    int x[6];
    int y[6];
    x[0] = N;
    y[0] = N;
    x[1] = int(0.05f * float(N) + float(N));
    y[1] = int((p[0] >= 0.f ? 0.1f * float(N) : 0.035f * float(N)) * p[0] + float(N));
    x[2] = int(0.1f * float(N) + float(N));
    y[2] = int(p[1] * ((p[1] >= 0.f ? 0.22500001f : 0.07f) * float(N)) + float(N));
    x[3] = int(0.2f * float(N) + float(N));
    y[3] = p[2] >= 0.f ? int(double(p[2]) * (0.2500000037252903 * N) + N) : int(p[2] * (0.12f * float(N)) + float(N));
    x[4] = int(0.4f * float(N) + float(N));
    y[4] = p[3] >= 0.f ? int(double(p[3]) * (0.4000000059604645 * N) + N) : int(p[3] * (0.2f * float(N)) + float(N));
    int hi = std::max(N, -100000);
    int lo = std::min(N, 100000);
    for (int j = 1; j <= 4; ++j) {
        hi = std::max(hi, y[j]);
        lo = std::min(lo, y[j]);
    }
    const int spread = std::max(hi - lo, 0);
    x[5] = 2 * N;
    y[5] = int(1.75f * float(spread) + float(N));

    for (int k = 0; k < N; ++k) {
        const int D = N + k;
        long v = D;
        for (int j = 0; j < 5; ++j) {
            if (x[j] <= D && D < x[j + 1]) {
                v = long(float(y[j + 1] - y[j]) * float(D - x[j]) / float(x[j + 1] - x[j]) + float(y[j]));
                break;
            }
        }
        m_table[size_t(N + k)] = saturate16(v);
    }
    m_table[size_t(N)] = std::uint16_t(N);
    for (int k = 1; k < N; ++k)
        m_table[size_t(N - k)] = saturate16(2L * N - m_table[size_t(N + k)]);
    m_table[0] = m_table[1];
    m_table[size_t(N - 1)] = m_table[size_t(N - 2)];

    const double micro = std::fabs(double(p[0]));
    m_K = std::clamp(int(1.5 * (22.0 * (1.0 - micro) + double(42.f * std::fabs(p[0])))), 32, 96);

    uploadTable();
    program.bind();
    program.setUniformValue("lookupTable", 0);
    program.release();
}

// r(f): a power law below the threshold (blended with the identity up to the
// noise level when power < 1), a straight line of the given slope above;
// the table stores 1024 + 1023 (r(f) - f).
void Remap::createRemapLUT(int levels, float threshold, float power, float slope, float noise)
{
    threshold = std::max(threshold, 0.0001f);
    for (int i = 0; i <= 1023; ++i) {
        const float f = float(i) / 1023.f;
        float g;
        if (threshold > f) {
            const float ratio = f / threshold;
            if (power < 1.f && noise > f)
                g = ratio * (1.f - f / noise) + std::pow(ratio, power) * (f / noise);
            else
                g = std::pow(ratio, power);
            g *= threshold;
        } else {
            g = (f - threshold) * slope + threshold;
        }
        m_table[size_t(1024 + i)] = saturate16(std::lrintf(g * 1023.f + 1024.f - float(i)));
    }
    m_table[1024] = 1024;
    for (int k = 1; k <= 1022; ++k)
        m_table[size_t(1024 - k)] = saturate16(2048L - m_table[size_t(1024 + k)]);
    m_table[1] = m_table[2];
    m_table[0] = m_table[2];
    m_K = levels;
    uploadTable();
}

void Remap::uploadTable()
{
    const int width = 2 * m_halfSize - 1;
    for (int i = 0; i < width; ++i)
        m_lut[size_t(i)] = float(m_table[size_t(i)]) / float(width);
    m_lutWidth = width;

    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, m_lutTexture);
    gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLfloat(GL_NEAREST));
    gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLfloat(GL_NEAREST));
    gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLfloat(GL_CLAMP_TO_EDGE));
    gl->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLfloat(GL_CLAMP_TO_EDGE));
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, m_lutWidth, 1, 0, GL_RED, GL_FLOAT, m_lut.data());
}

} // namespace opengl
} // namespace algorithms
} // namespace image_processing
} // namespace zanther
