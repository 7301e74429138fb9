/*
 * Turns curve parameters into a table of 16-bit entries and uploads it as a float texture for the
 * remapping shader. initialize() has to come first, as it creates the texture name; setup() then
 * fills m_table, sets m_K and lets uploadTable() derive m_lut and the texture from it. The
 * positive half of a curve is computed and the negative half mirrored from it. setLutTexture()
 * binds the result for drawing.
 */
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

// Truncation toward zero for any parameter size: values far outside the
// 16-bit table are held at +-1e8 first, so they still saturate later.
int truncated(double v)
{
    // NaN fails v == v and becomes 0; std::clamp would pass it through, and converting NaN to int
    // is undefined.
    return v == v ? int(std::clamp(v, -1e8, 1e8)) : 0;
}

} // namespace

// m_table has 2048 entries, m_lut 2047: the last table entry is filled but not uploaded.
Remap::Remap()
    : LocalLaplacianPass("remap")
    , m_lut(size_t(2 * kHalfSize - 1), 0.f)
    , m_table(size_t(2 * kHalfSize), 0)
{
}

Remap::~Remap()
{
    // The name stays 0 until initialize() has generated it. Deleting it needs a current GL
    // context.
    if (gl && m_lutTexture != 0)
        gl->glDeleteTextures(1, &m_lutTexture);
}

bool Remap::initialize()
{
    if (!LocalLaplacianPass::initialize())
        return false;
    // This reserves a name without storage; the first uploadTable() allocates the texels.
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
    // m_lutWidth is 0 until uploadTable() has run, and glTexSubImage2D can only overwrite storage
    // that exists.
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

// Knots at the differences 0, 0.05, 0.1, 0.2, 0.4 and 1, in single precision
// unless noted; conversions to integers truncate toward zero.
Remap::Knots Remap::curveKnots(const float* p, int halfSize)
{
    const int N = halfSize;
    const float n = float(N);
    Knots k;
    k.x[0] = N;
    k.y[0] = N;
    k.x[1] = truncated(0.05f * n + n);
    // With N = 1024 and p[0] = 0.5 this is 51.2 + 1024, cut to 1075, the same as x[1], so small
    // differences pass unchanged. A negative parameter puts the knot below N, which reverses the
    // sign of the detail.
    k.y[1] = truncated((p[0] >= 0.f ? 0.1f * n : 0.035f * n) * p[0] + n);
    k.x[2] = truncated(0.1f * n + n);
    k.y[2] = truncated(p[1] * ((p[1] >= 0.f ? 0.22500001f : 0.07f) * n) + n);
    k.x[3] = truncated(0.2f * n + n);
    k.y[3] = p[2] >= 0.f ? truncated(double(p[2]) * (0.2500000037252903 * N) + N)
                         : truncated(p[2] * (0.12f * n) + n);
    k.x[4] = truncated(0.4f * n + n);
    k.y[4] = p[3] >= 0.f ? truncated(double(p[3]) * (0.4000000059604645 * N) + N)
                         : truncated(p[3] * (0.2f * n) + n);
    // hi and lo start at N, so the centre counts in the span. For p = (0.5, 0, 0, 0) the span is
    // 1075 - 1024 = 51 and the last knot 1.75 * 51 + 1024, cut to 1113; all zeros give a flat
    // curve at N.
    int hi = std::max(N, -100000);
    int lo = std::min(N, 100000);
    for (int j = 1; j <= 4; ++j) {
        hi = std::max(hi, k.y[j]);
        lo = std::min(lo, k.y[j]);
    }
    k.x[5] = 2 * N;
    k.y[5] = truncated(1.75f * float(std::max(hi - lo, 0)) + n);
    return k;
}

int Remap::referenceCount(float micro)
{
    const double m = std::fabs(double(micro));
    // Amounts to 33 + 30 |micro|: 33 at 0, 48 at 0.5, 63 at 1 or -1. The upper limit of 96 is met
    // at about |micro| = 2.1, and NaN ends at 32.
    return std::clamp(truncated(1.5 * (22.0 * (1.0 - m) + double(42.f * std::fabs(micro)))), 32, 96);
}

// Linear between the knots, odd about (N, N).
int Remap::fillDetailTable(const float* p, int halfSize, std::uint16_t* table)
{
    const int N = halfSize;
    const Knots knots = curveKnots(p, N);
    const int* x = knots.x;
    const int* y = knots.y;
    for (int k = 0; k < N; ++k) {
        const int D = N + k;
        long v = D;
        for (int j = 0; j < 5; ++j) {
            // The half-open test skips knots that coincide for a small N, so the division never
            // sees a zero width. D stays below x[5] = 2 N.
            if (x[j] <= D && D < x[j + 1]) {
                v = long(float(y[j + 1] - y[j]) * float(D - x[j]) / float(x[j + 1] - x[j]) + float(y[j]));
                break;
            }
        }
        table[N + k] = saturate16(v);
    }
    table[N] = std::uint16_t(N);
    // Needs the upper half complete. An upper entry above 2 N saturates its mirror: 2100 gives
    // 2048 - 2100 = -52, stored as 0.
    for (int k = 1; k < N; ++k)
        table[N - k] = saturate16(2L * N - table[N + k]);
    // Index 0 would mirror index 2 N, which is outside the table, so it repeats its neighbour.
    table[0] = table[1];
    table[N - 1] = table[N - 2];
    return referenceCount(p[0]);
}

void Remap::createRemapLUT(const float* p)
{
    m_K = fillDetailTable(p, m_halfSize, m_table.data());
    uploadTable();
    program.bind();
    program.setUniformValue("lookupTable", 0);
    program.release();
}

// r(f): a power law below the threshold (blended with the identity up to the
// noise level when power < 1), a straight line of the given slope above;
// the table stores 1024 + 1023 (r(f) - f).
void Remap::fillPowerTable(float threshold, float power, float slope, float noise, std::uint16_t* table)
{
    // Keeps the ratio f / threshold finite for a zero or negative threshold.
    threshold = std::max(threshold, 0.0001f);
    for (int i = 0; i <= 1023; ++i) {
        const float f = float(i) / 1023.f;
        float g;
        if (threshold > f) {
            const float ratio = f / threshold;
            // As f is never negative, noise > f also keeps the divisor above zero.
            if (power < 1.f && noise > f)
                g = ratio * (1.f - f / noise) + std::pow(ratio, power) * (f / noise);
            else
                g = std::pow(ratio, power);
            g *= threshold;
        } else {
            // Equals the threshold at f = threshold, where the power law also arrives, so the two
            // parts join without a step.
            g = (f - threshold) * slope + threshold;
        }
        // Rounds to nearest, where fillDetailTable() truncates. For threshold 0.2 and slope 0.5, i
        // = 1023 has g = 0.6 and stores 613.8 + 1024 - 1023, rounded to 615; an identity curve
        // stores 1024 throughout.
        table[1024 + i] = saturate16(std::lrintf(g * 1023.f + 1024.f - float(i)));
    }
    table[1024] = 1024;
    for (int k = 1; k <= 1022; ++k)
        table[1024 - k] = saturate16(2048L - table[1024 + k]);
    table[1] = table[2];
    table[0] = table[2];
}

void Remap::createRemapLUT(int levels, float threshold, float power, float slope, float noise)
{
    fillPowerTable(threshold, power, slope, noise, m_table.data());
    m_K = levels;
    uploadTable();
}

void Remap::uploadTable()
{
    const int width = 2 * m_halfSize - 1;
    // Dividing by 2047 rather than 2048 puts the neutral entry 1024 at about 0.50024, not exactly
    // one half.
    for (int i = 0; i < width; ++i)
        m_lut[size_t(i)] = float(m_table[size_t(i)]) / float(width);
    m_lutWidth = width;

    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, m_lutTexture);
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so the texture
    // would be incomplete without this. Nearest sampling also keeps entries from being mixed.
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
