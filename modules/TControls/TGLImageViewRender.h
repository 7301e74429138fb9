#pragma once

#include <QOpenGLFunctions>
#include <qopengl.h>

class QOpenGLBuffer;
class QOpenGLFunctions_3_3_Core;
class QOpenGLShaderProgram;
class QOpenGLVertexArrayObject;

// Draws a texture into the bound frame buffer through the display colour
// look-up table (a 32^3 RGB cube filled from the display colour
// management). Program, quad, vertex array and table are shared by all
// instances: made by the first, freed by the last. They belong to the render
// thread's context; all views are assumed to render in that one context.
//
// The table's dirty mark is shared too: whichever view draws first after it
// was set rebuilds the table, so no view of the same frame draws with the old
// one (all views synchronise before any of them renders).
//
// The quad is copied with blending, depth and scissor tests off, so the frame
// buffer receives the image's pixels and alpha unchanged apart from the table.
// A shader that fails to build is logged with its log; the drawer then only
// clears the frame buffer to opaque black.
class TGLImageViewRender : protected QOpenGLFunctions
{
public:
    static constexpr int kLutSize = 32;

    TGLImageViewRender();
    ~TGLImageViewRender();

    TGLImageViewRender(const TGLImageViewRender&) = delete;
    TGLImageViewRender& operator=(const TGLImageViewRender&) = delete;

    // Render thread.
    static void setLutDirty() { s_lutDirty = true; }
    // Render thread, the target frame buffer bound with its viewport.
    void render(GLuint textureId);

private:
    static void createShared();
    static void destroyShared();
    void updateLUT();

    QOpenGLFunctions_3_3_Core* m_gl33 = nullptr;

    static int m_count;
    static bool s_lutDirty;
    static QOpenGLShaderProgram* m_program;
    static QOpenGLBuffer* m_vertex;
    static QOpenGLVertexArrayObject* m_object;
    static GLuint m_3dlutTexture;
    static float m_3dlutArray[kLutSize * kLutSize * kLutSize * 3];
    static const float g_vPositionTriangleStrip[12];
};
