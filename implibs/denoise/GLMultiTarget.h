#pragma once

#include "NlmDenoiseExport.h"
#include "TSFbo.h"

#include <vector>

class GLProg;

// A frame buffer that draws into several images of one size at once: output
// location i of the fragment shader goes to the i-th image. Holds copies of
// the images; made, used and destroyed with the GL context current.
class NLMDENOISE_EXPORT GLMultiTarget
{
public:
    explicit GLMultiTarget(const std::vector<TSFbo>& images);
    ~GLMultiTarget();
    GLMultiTarget(const GLMultiTarget&) = delete;
    GLMultiTarget& operator=(const GLMultiTarget&) = delete;

    const TSFbo& image(int i) const { return m_images[size_t(i)]; }

    // Draws the full rectangle over all images with program under the
    // caller's blend state (per image through glEnablei / glDisablei); the
    // previous draw frame buffer and viewport come back afterwards.
    void draw(GLProg& program);

private:
    std::vector<TSFbo> m_images;
    GLuint m_fbo = 0;
};
