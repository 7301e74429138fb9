#pragma once

#include "TSFbo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <vector>

class GLFilterPass;
class LocalAdjustPassFactory;

// Changes the local contrast of a single-channel intensity image at four
// detail scales without halos: a fast local Laplacian filter. The image is
// remapped around K reference levels (four per draw, by the Remap pass),
// the Laplacian pyramids of the remapped images are interpolated per pixel
// between the two levels bracketing its own smoothed intensity, and the
// result is collapsed.
//
// Level i of every pyramid is (w / 2^i) x (h / 2^i); there are
// floor(log2(shorter side)) - 1 levels. The level images exist only during
// proc. GL thread only.
class GLLocalAdjustFilter
{
public:
    GLLocalAdjustFilter();
    ~GLLocalAdjustFilter();

    GLLocalAdjustFilter(const GLLocalAdjustFilter&) = delete;
    GLLocalAdjustFilter& operator=(const GLLocalAdjustFilter&) = delete;

    void setup(float micro, float small, float medium, float large);
    void setup(int levels, float sigma, float alpha, float beta, float noise);

    void alloc(int width, int height);
    void dealloc();
    // Filters the first channel of src into dst (which has src's size). dst
    // gets a copy of src when there is no Remap pass or the shorter side is
    // below 4.
    void proc(const TSFbo& src, TSFbo& dst);

    void convertRGBtoLAB(const TSFbo& src, TSFbo& dst);
    void convertLABtoRGB(const TSFbo& src, TSFbo& dst);
    void selectFirstChannel(TSFbo& src, TSFbo& dst);
    void mergeChannels(TSFbo& first, TSFbo& second, TSFbo& dst);

    int levelCount() const { return m_levels; }
    int referenceCount() const { return m_K; }
    // The pass of that name, null when the factory made none.
    GLFilterPass* pass(const QString& name) const { return m_passes.value(name); }

    // Levels of a shorter side: the frexp exponent minus 2.
    static int levelsFor(int width, int height);

private:
    void initRenderTechniques();
    void gaussianStep(GLFilterPass* blur, TSFbo& from, TSFbo& through, TSFbo& into);
    void blend(GLFilterPass* blender, TSFbo& src1, TSFbo& src2, float weight, TSFbo& target);
    void interpolate(GLFilterPass* interp, int group, int level);
    void onePass(const char* name, const char* failure, std::initializer_list<std::pair<const char*, TSFbo*>> inputs,
                 TSFbo& dst);

    QList<QString> m_passNames;
    QMap<QString, GLFilterPass*> m_passes;
    std::unique_ptr<LocalAdjustPassFactory> m_factory;
    int m_levels = 0;
    int m_K = 0;
    std::vector<TSFbo> m_gaussian;
    std::vector<TSFbo> m_laplacian;
    std::vector<TSFbo> m_output;
    std::vector<TSFbo> m_scratch;
    std::vector<TSFbo> m_collapse;
    std::vector<TSFbo> m_remapped;
};
