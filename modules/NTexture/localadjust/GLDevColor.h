#pragma once

#include "GLProg.h"

#include <QMatrix3x3>

class TSFbo;

// One pass of "adjust_temptintsatvib.fsh": the colour matrix adaptionM, then
// saturation and vibrance (sgamma shapes weakly saturated colours, below the
// chroma ratio lineart). The caller sets saturation, lineart and sgamma.
class GLDevColor
{
public:
    GLDevColor();

    bool isValid() const { return m_program.isValid(); }
    // A new image of in's size and internal format.
    TSFbo proc(TSFbo in);

    QMatrix3x3 adaptionM;
    float saturation = 0.f;
    float lineart = 0.f;
    float sgamma = 1.f;

private:
    GLProg m_program;
};
