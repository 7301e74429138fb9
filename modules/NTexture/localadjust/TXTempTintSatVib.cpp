/*
 * Converts the four tool values into the settings of one GLDevColor render: temperature and tint
 * become an adaptation matrix, and vibrance becomes a gamma. The values are read from m_params on
 * each proc call.
 */
#include "TXTempTintSatVib.h"

#include "GLDevColor.h"
#include "GLProg.h"
#include "ToolParams.h"
#include "color_science/ColorScience.h"

#include <QOpenGLFunctions_3_3_Core>
#include <cmath>

TXTempTintSatVib::TXTempTintSatVib()
{
    setDefaultParams();
}

void TXTempTintSatVib::setDefaultParams()
{
    m_params.clear();
    for (const char* key : {"temperature", "tint", "saturation", "vibrant"})
        m_params.insert(QLatin1String(key), 0.f);
}

float TXTempTintSatVib::kelvinOf(float t)
{
    // Works in mired, a million divided by kelvin, so 200 is 5000 K. For t = 0.9 this gives 84.3
    // mired, about 11863 K; for t = -0.9, 245 mired, about 4082 K. The cap also keeps a large t
    // from dividing by zero or a negative number.
    const float mired = float(t <= 0.f ? 200.0 - 50.0 * double(t) : 200.0 * (1.0 - 0.6428 * double(t)));
    return mired < 71.4f ? 14005.6015625f : 1000000.f / mired;
}

TSFbo TXTempTintSatVib::proc(const TSFbo& in)
{
    const float t = 0.9f * toolParam(m_params, QStringLiteral("temperature"));
    const float tint = toolParam(m_params, QStringLiteral("tint"));
    const float saturation = toolParam(m_params, QStringLiteral("saturation"));
    const float vibrant = toolParam(m_params, QStringLiteral("vibrant"));
    if (std::fabs(t) < 0.001f && std::fabs(tint) < 0.001f && std::fabs(saturation) < 0.001f
        && std::fabs(vibrant) < 0.001f)
        return in;

    GLDevColor devColor;
    if (!devColor.isValid())
        return in;
    const cv::Matx33f M = ColorScience::getAdaptationMatrix(5000.f, kelvinOf(t), float(-0.02 * double(tint)));
    cv::Matx33f inverse = cv::Matx33f::zeros();
    if (cv::determinant(M) != 0.0)
        inverse = M.inv(cv::DECOMP_LU);
    // Both matrix types take their values row by row, so no transpose is needed.
    devColor.adaptionM = QMatrix3x3(inverse.val);
    devColor.saturation = saturation;
    devColor.lineart = 0.5f;
    // Gamma is 1 at vibrance 0, 0.35 at 1 and 3 at -1.
    devColor.sgamma = float(vibrant >= 0.f ? 1.0 - 0.65 * double(vibrant) : 1.0 - 2.0 * double(vibrant));
    TSFbo result = devColor.proc(in);
    // Blocks until the GPU has finished, so the returned image is fully rendered.
    GLProg::funcs()->glFinish();
    return result;
}
