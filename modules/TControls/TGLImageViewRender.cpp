/*
 * Draws one texture over the whole target through a 3D colour table, with GL objects that all
 * instances share by a count. The first constructor makes program, quad and vertex array; the
 * table texture waits for the first render(), which also refills it when marked dirty.
 * Constructor, render() and the last destructor need a current GL context. The statics have no
 * lock, so they rely on all of this staying on one thread.
 */
#include "TGLImageViewRender.h"

#include "Workspace.h"

#include <QDebug>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

int TGLImageViewRender::m_count = 0;
bool TGLImageViewRender::s_lutDirty = false;
QOpenGLShaderProgram* TGLImageViewRender::m_program = nullptr;
QOpenGLBuffer* TGLImageViewRender::m_vertex = nullptr;
QOpenGLVertexArrayObject* TGLImageViewRender::m_object = nullptr;
GLuint TGLImageViewRender::m_3dlutTexture = 0;
float TGLImageViewRender::m_3dlutArray[kLutSize * kLutSize * kLutSize * 3];
// Four corners of x, y, z from -1 to 1: right bottom, right top, left bottom, left top. In this
// order the strip's two triangles share a diagonal and fill the target.
const float TGLImageViewRender::g_vPositionTriangleStrip[12] = {
    1.f, -1.f, 0.f, 1.f, 1.f, 0.f, -1.f, -1.f, 0.f, -1.f, 1.f, 0.f,
};

TGLImageViewRender::TGLImageViewRender()
{
    initializeOpenGLFunctions();
    m_gl33 = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    // Not fatal here: render() tests the pointer before updateLUT() would call through it.
    if (!m_gl33)
        qWarning() << "TGLImageViewRender::TGLImageViewRender() - ERROR: no OpenGL 3.3 core functions";
    if (m_count == 0)
        createShared();
    ++m_count;
}

TGLImageViewRender::~TGLImageViewRender()
{
    if (--m_count == 0)
        destroyShared();
}

void TGLImageViewRender::createShared()
{
    m_program = new QOpenGLShaderProgram();
    const bool built = m_program->addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/imagecore/glshaders/default.vert"))
        && m_program->addShaderFromSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/imagecore/glshaders/gllutconvert.frag"))
        && m_program->link();
    // The unlinked program is kept, so that render() can ask isLinked() and fall back to clearing.
    if (!built)
        qWarning() << "TGLImageViewRender::createShared() - ERROR: default.vert / gllutconvert.frag:" << m_program->log();
    m_program->bind();

    m_vertex = new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
    m_vertex->create();
    m_vertex->bind();
    m_vertex->setUsagePattern(QOpenGLBuffer::StaticDraw);
    m_vertex->allocate(g_vPositionTriangleStrip, int(sizeof(g_vPositionTriangleStrip)));

    m_object = new QOpenGLVertexArrayObject();
    m_object->create();
    m_object->bind();
    m_program->enableAttributeArray(0);
    // Three tightly packed floats per corner. The vertex array is bound here and records this
    // layout with its buffer, so render() binds only the array.
    m_program->setAttributeBuffer(0, GL_FLOAT, 0, 3, 0);

    m_object->release();
    m_vertex->release();
    m_program->release();
}

void TGLImageViewRender::destroyShared()
{
    m_object->destroy();
    delete m_object;
    m_object = nullptr;
    m_vertex->destroy();
    delete m_vertex;
    m_vertex = nullptr;
    delete m_program;
    m_program = nullptr;
    if (m_3dlutTexture != 0) {
        QOpenGLContext::currentContext()->functions()->glDeleteTextures(1, &m_3dlutTexture);
        // Zero makes the next render() create and fill a new table, should another first instance
        // follow.
        m_3dlutTexture = 0;
    }
}

void TGLImageViewRender::render(GLuint textureId)
{
    if (!m_gl33 || !m_program->isLinked()) {
        // Qt Quick sets its own clear colour every frame.
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // Without a table texture (the first draw after the first drawer) it is built.
    if (s_lutDirty || m_3dlutTexture == 0) {
        // Done before the program and the texture units are set up, as the upload binds and then
        // unbinds the 3D texture on whichever unit is active.
        updateLUT();
        s_lutDirty = false;
    }
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);

    m_program->bind();
    m_object->bind();
    const GLuint program = m_program->programId();
    glUniform1i(glGetUniformLocation(program, "lutSize"), kLutSize);

    // The table sits on unit 1 and the image on unit 0; the sampler uniforms are given these unit
    // numbers, not texture names.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_3D, m_3dlutTexture);
    glUniform1i(glGetUniformLocation(program, "lut"), 1);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureId);
    glUniform1i(glGetUniformLocation(program, "inputTexture0"), 0);

    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_3D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_object->release();
    m_program->release();

    // The server's texture is read completely before doneDrawing follows.
    glFinish();
}

void TGLImageViewRender::updateLUT()
{
    constexpr int n = kLutSize;
    for (int b = 0; b < n; ++b) {
        for (int g = 0; g < n; ++g) {
            for (int r = 0; r < n; ++r) {
                // Red runs fastest, then green, then blue, the order glTexImage3D reads as x, y,
                // z. For r=1, g=2, b=0 the entry is (0*32+2)*32+1 = 65, so its floats start at
                // 195.
                float* entry = m_3dlutArray + ((b * n + g) * n + r) * 3;
                // Dividing by n - 1 puts the last step, 31, at exactly 1.0, so the table covers
                // the full range.
                entry[0] = float(r) / float(n - 1);
                entry[1] = float(g) / float(n - 1);
                entry[2] = float(b) / float(n - 1);
            }
        }
    }
    // The count is in pixels, 32768, not floats. The same array is uploaded below, so each rebuild
    // must first refill it with the plain ramp, or it would convert converted colours.
    Workspace::m_colorManagementSystem.convert(m_3dlutArray, ColorManagementSystem::RGBFloat, n * n * n);

    const bool create = m_3dlutTexture == 0;
    if (create)
        glGenTextures(1, &m_3dlutTexture);
    glBindTexture(GL_TEXTURE_3D, m_3dlutTexture);
    // Clamping keeps colours at 0 and 1 from blending with the opposite side of the cube.
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    // Linear filtering interpolates between the 32 steps. The minifying filter must be set as
    // well: GL's default expects mipmaps, and this texture has a single level.
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Storage is allocated once; later rebuilds overwrite it in place, which works because the
    // size never changes.
    if (create)
        m_gl33->glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA16F, n, n, n, 0, GL_RGB, GL_FLOAT, m_3dlutArray);
    else
        m_gl33->glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, 0, n, n, n, GL_RGB, GL_FLOAT, m_3dlutArray);
    glBindTexture(GL_TEXTURE_3D, 0);
    glFlush();
}
