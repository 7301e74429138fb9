#pragma once

#include <QSize>
#include <qopengl.h>

class LFEdition;
class TSFbo;

// A multisampled colour image (GL_TEXTURE_2D_MULTISAMPLE of at least the
// asked sample count, fixed sample locations) with its frame buffer, started
// opaque black, resolved into a TSFbo of the same size. The GL objects live
// as long as this object; the current context must stay the same.
class LFMultisampleImage
{
public:
    enum class Resolve { Auto, Blit, Shader };

    LFMultisampleImage(QSize size, int samples, GLenum internalFormat);
    ~LFMultisampleImage();
    LFMultisampleImage(const LFMultisampleImage&) = delete;
    LFMultisampleImage& operator=(const LFMultisampleImage&) = delete;

    // Binds the frame buffer for drawing over the whole image.
    void bindViewport();
    // The samples the driver gave.
    int samples() const { return m_samples; }
    // Overwrites all of target (alpha 1). Auto blits when this context's
    // driver accepts a resolving blit into target's format, else averages
    // the samples in a shader (of the edition's); the choice is made once per
    // context and format.
    void resolveInto(const LFEdition& edition, TSFbo& target, Resolve how = Resolve::Auto);

    static bool blitResolves(GLenum targetFormat);

private:
    void blitInto(TSFbo& target);
    void averageInto(const LFEdition& edition, TSFbo& target);

    QSize m_size;
    int m_samples = 0;
    GLenum m_format = 0;
    GLuint m_texture = 0;
    GLuint m_fbo = 0;
};
