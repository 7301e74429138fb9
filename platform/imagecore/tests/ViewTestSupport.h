#pragma once

// Helpers of the view tests: the display look-up table as a view builds it
// (32^3 identity run through the colour management, red fastest), a drawer
// that maps a texture through it with the core's display shaders, and a count
// of the live textures of the share group.

#include "ColorManagementSystem.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <vector>

namespace viewtest {

constexpr int kLutSize = 32;

inline std::vector<float> displayLut(const ColorManagementSystem& cms)
{
    std::vector<float> lut(kLutSize * kLutSize * kLutSize * 3);
    for (int b = 0; b < kLutSize; ++b)
        for (int g = 0; g < kLutSize; ++g)
            for (int r = 0; r < kLutSize; ++r) {
                float* p = &lut[size_t(((b * kLutSize + g) * kLutSize + r) * 3)];
                p[0] = r / float(kLutSize - 1);
                p[1] = g / float(kLutSize - 1);
                p[2] = b / float(kLutSize - 1);
            }
    cms.convert(lut.data(), ColorManagementSystem::RGBFloat, kLutSize * kLutSize * kLutSize);
    return lut;
}

// Draws a 2D texture over the whole bound target through the table, with
// default.vert and gllutconvert.frag; GL objects of the current context.
class LutDrawer
{
public:
    LutDrawer(QOpenGLFunctions_3_3_Core* f, const std::vector<float>& lut) : m_f(f)
    {
        m_valid = m_program.addShaderFromSourceFile(QOpenGLShader::Vertex, ":/imagecore/glshaders/default.vert")
                  && m_program.addShaderFromSourceFile(QOpenGLShader::Fragment,
                                                       ":/imagecore/glshaders/gllutconvert.frag")
                  && m_program.link();
        static const float strip[12] = {1, -1, 0, 1, 1, 0, -1, -1, 0, -1, 1, 0};
        m_vao.create();
        m_vao.bind();
        m_vertices.create();
        m_vertices.bind();
        m_vertices.allocate(strip, sizeof(strip));
        f->glEnableVertexAttribArray(0);
        f->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        m_vao.release();
        m_vertices.release();

        f->glGenTextures(1, &m_lut);
        f->glBindTexture(GL_TEXTURE_3D, m_lut);
        for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
            f->glTexParameteri(GL_TEXTURE_3D, wrap, GL_CLAMP_TO_EDGE);
        f->glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        f->glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        f->glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA16F, kLutSize, kLutSize, kLutSize, 0, GL_RGB, GL_FLOAT, lut.data());
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        f->glBindTexture(GL_TEXTURE_3D, 0);
    }
    ~LutDrawer() { m_f->glDeleteTextures(1, &m_lut); }

    bool isValid() const { return m_valid; }
    QOpenGLShaderProgram& program() { return m_program; }

    void draw(GLuint texture)
    {
        m_program.bind();
        m_vao.bind();
        m_program.setUniformValue("lutSize", kLutSize);
        m_f->glActiveTexture(GL_TEXTURE1);
        m_f->glBindTexture(GL_TEXTURE_3D, m_lut);
        m_program.setUniformValue("lut", 1);
        m_f->glActiveTexture(GL_TEXTURE0);
        m_f->glBindTexture(GL_TEXTURE_2D, texture);
        m_program.setUniformValue("inputTexture0", 0);
        m_f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        m_f->glActiveTexture(GL_TEXTURE1);
        m_f->glBindTexture(GL_TEXTURE_3D, 0);
        m_f->glActiveTexture(GL_TEXTURE0);
        m_f->glBindTexture(GL_TEXTURE_2D, 0);
        m_vao.release();
        m_program.release();
    }

private:
    QOpenGLFunctions_3_3_Core* m_f;
    QOpenGLShaderProgram m_program;
    QOpenGLVertexArrayObject m_vao;
    QOpenGLBuffer m_vertices{QOpenGLBuffer::VertexBuffer};
    GLuint m_lut = 0;
    bool m_valid = false;
};

// Texture names are small integers handed out in order: scanning a generous
// range finds every live texture of the share group.
inline int countLiveTextures(QOpenGLFunctions_3_3_Core* f, GLuint maxName = 20000)
{
    int count = 0;
    for (GLuint name = 1; name <= maxName; ++name)
        count += f->glIsTexture(name) ? 1 : 0;
    return count;
}

} // namespace viewtest
