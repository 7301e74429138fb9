#pragma once

#include "NlmDenoiseExport.h"
#include "GLProg.h"
#include "TSFbo.h"

#include <memory>

class GLPyramidBase;
class QOpenGLFunctions_3_3_Core;

// Non-local-means denoising of GPU images: every pixel becomes the mean of
// the pixels in a search window weighted by how alike the blocks around them
// are. Luminance and colour (BT.709 Y and U, V) are denoised apart, colour at
// half resolution. Each pass compares two groups of four horizontal shifts
// and adds their weighted sums to float sums (two images take turns). Made,
// used and destroyed with the GL context current; nothing is kept between
// calls.
//
// Choices: an input narrower or lower than 2 pixels (no shift to compare)
// comes back as a copy (procYorUV: its plain Y or UV); an empty source gives
// empty results.
class NLMDENOISE_EXPORT GLNonLocalMean
{
public:
    enum BLOCKSIZE { BLOCK6x6 = 0, BLOCK8x8 = 1, BLOCK10x10 = 2 };

    GLNonLocalMean();
    ~GLNonLocalMean();
    GLNonLocalMean(const GLNonLocalMean&) = delete;
    GLNonLocalMean& operator=(const GLNonLocalMean&) = delete;

    // s1: fine luminance strength, s2: coarse luminance strength (also picks
    // the block sizes), s3: colour strength, s4: share of the unfiltered
    // luminance kept in the fine pass. Returns RGB of the source's size.
    TSFbo denoise(const TSFbo& source, float s1, float s2, float s3, float s4);

    // Denoised full-resolution luminance into fullY (GL_R16F) and denoised
    // half-resolution RGB into halfRGB (GL_RGB16F); both are replaced.
    // deblur (Reduce Blur, 0 ... 1) gives back that share of the finest
    // luminance detail the fine pass took: fullY's finest pyramid level moves
    // towards the source's (0 leaves the denoised result as it is).
    void denoiseYRGB2(const TSFbo& source, float s1, float s2, float s3, float s4, float deblur, TSFbo& fullY,
                      TSFbo& halfRGB);

    // One non-local-means pass over rgb: a GL_R16F luminance (luminance true)
    // or GL_RG16F (U, V) image of its size.
    TSFbo procYorUV(const TSFbo& rgb, float strength, BLOCKSIZE blockSize, int radius, float centreFactor,
                    float mixOriginal, bool luminance);

private:
    struct Images;
    void prepareSearch(const TSFbo& rgb, const Images& images);
    void compareShifts(Images& images, const QSize& size, int firstX, int secondX, int dy, bool luminance);
    void yuvToRGB(const TSFbo& y, const TSFbo& uv, TSFbo& target);
    void restoreDetail(const TSFbo& sourceDetail, float amount, TSFbo& fullY);

    QOpenGLFunctions_3_3_Core* m_gl = nullptr;
    std::unique_ptr<GLPyramidBase> m_pyramid;
    GLProg m_shiftDistance;
    GLProg m_blockMean[3]; // per BLOCKSIZE
    GLProg m_accumulateY;
    GLProg m_outputY;
    GLProg m_accumulateUV;
    GLProg m_outputUV;
    GLProg m_yuvToRGB;
    GLProg m_maximum;
    GLProg m_restoreDetail;
};
