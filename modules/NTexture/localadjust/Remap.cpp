/*
 * Fills a 16-bit detail table on the CPU, from four amounts or from power-law parameters, converts
 * it to floats and sends it to a one-row texture that the shader samples. initialize has to
 * succeed before any setup, because it makes the texture and the program. Each setup replaces the
 * table, m_K and the texture contents together.
 */
#include "Remap.h"

#include "GaussianIIR.h"
#include "local_laplacian_filter/passes/Remap.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>

using LibraryRemap = zanther::image_processing::algorithms::opengl::Remap;

// Starts neutral: each entry is the centre 1024, so no difference is changed.
Remap::Remap()
    : m_table(size_t(2 * kHalfSize), std::uint16_t(kHalfSize))
    , m_floatTable(size_t(2 * kHalfSize - 1), 0.f)
{
}

Remap::~Remap()
{
    // Without a successful initialize there is no texture to delete; otherwise its GL context must
    // be current here.
    if (gl && m_lookupTexture != 0)
        gl->glDeleteTextures(1, &m_lookupTexture);
}

bool Remap::initialize()
{
    if (!GLFilterPass::initialize()
        || !loadShader(QStringLiteral(":/NTexture/gl/shaders/remap.vert"),
                       QStringLiteral(":/NTexture/gl/shaders/remap.frag")))
        return false;
    gl->glGenTextures(1, &m_lookupTexture);
    return true;
}

bool Remap::setup(float* amounts)
{
    createRemapLUT(amounts);
    return true;
}

bool Remap::setup(int levels, float sigma, float alpha, float beta, float noise)
{
    createRemapLUT(levels, sigma, alpha, beta, noise);
    return true;
}

void Remap::createRemapLUT(float* amounts)
{
    // One call writes the table and returns K; the tests expect 33 for four zeros and 63 for micro
    // 1 alone.
    m_K = LibraryRemap::fillDetailTable(amounts, kHalfSize, m_table.data());
    upload();
    program.bind();
    program.setUniformValue("lookupTable", 0);
    program.release();
}

void Remap::createRemapLUT(int levels, float sigma, float alpha, float beta, float noise)
{
    LibraryRemap::fillPowerTable(sigma, alpha, beta, noise, m_table.data());
    // More levels mean a narrower blur: 32 give a sigma of about 24 entries, 64 about 12. Zero or
    // fewer skip it, which also avoids a division by zero.
    m_K = levels;
    // Three quarters of the spacing of two reference levels.
    if (levels > 0)
        gaussianiir1d(m_table.data(), std::int64_t(m_table.size()), 767.25f / float(levels), 3);
    upload();
}

// On unit 0, sampled without filtering, clamped.
void Remap::bindLookupTexture()
{
    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, m_lookupTexture);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Remap::upload()
{
    // The last of the 2048 entries is not sent. The centre becomes 1024 / 2047, slightly above one
    // half, which is where the 1/2047 bias at zero amounts comes from.
    m_tableWidth = 2 * kHalfSize - 1;
    for (int j = 0; j < m_tableWidth; ++j)
        m_floatTable[size_t(j)] = float(m_table[size_t(j)]) / float(m_tableWidth);
    bindLookupTexture();
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, m_tableWidth, 1, 0, GL_RED, GL_FLOAT, m_floatTable.data());
}

void Remap::setLutTexture()
{
    setResource(QStringLiteral("lookupTable"), QStringLiteral("2D"), int(m_lookupTexture), 0, GL_NEAREST,
                GL_CLAMP_TO_EDGE);
}

bool Remap::setLutTexture(int row)
{
    // The width stays 0 until the first upload, so it also tells whether the texture has the
    // storage that glTexSubImage2D needs.
    if (row != 0 || m_tableWidth == 0) {
        qDebug() << "Remap::setLutTexture() - no table row" << row;
        return false;
    }
    bindLookupTexture();
    gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_tableWidth, 1, GL_RED, GL_FLOAT, m_floatTable.data());
    program.bind();
    program.setUniformValue("lookupTable", 0);
    program.release();
    return true;
}
