/*
 * Chooses the light-scatter program for a method index and computes its decay and exposure
 * uniforms. Exposure is the reciprocal of the summed sample weights, so brightness does not depend
 * on the decay.
 */
#include "LFLightScatter.h"

#include <algorithm>
#include <cmath>

namespace LFLightScatter {

Method method(int methodIndex, int first)
{
    if (methodIndex == first)
        return Method::Decaying;
    if (methodIndex == first + 1)
        return Method::Continuous;
    // Any other index means no scattering: an empty program name and exposure 0.
    return Method::None;
}

const char* program(Method m)
{
    switch (m) {
    case Method::Decaying:
        return "lightscatterocclusion.frag";
    case Method::Continuous:
        return "lightscatterocclusionmethod2.frag";
    case Method::None:
        break;
    }
    return "";
}

float decayingWeight(float decay)
{
    // NaN would pass through clamp unchanged, so it is taken as 1, no decay. The result stays
    // within 0.8..1; decay 0.5 gives 0.9.
    const double usable = std::isnan(decay) ? 1.0 : std::clamp(double(decay), 0.0, 1.0);
    return float(0.2 * usable + 0.8);
}

float weightSum(float decay)
{
    const float d = decayingWeight(decay);
    // The geometric sum below would be 0 / 0 here.
    if (d == 1.f)
        return float(kSamples);
    return float((1.0 - std::pow(double(d), double(kSamples))) / (1.0 - double(d)));
}

float decayUniform(Method m, float decay)
{
    return m == Method::Decaying ? decayingWeight(decay) : decay;
}

float exposure(Method m, float decay, float k)
{
    switch (m) {
    case Method::Decaying:
        return 1.f / (k * weightSum(decay));
    case Method::Continuous:
        return 1.f / (float(kSamples) * k);
    case Method::None:
        break;
    }
    return 0.f;
}

float elementExposure(Method m, float decay)
{
    if (m == Method::Decaying)
        return 2.f * (1.f / weightSum(decay));
    return exposure(m, decay, 1.f);
}

} // namespace LFLightScatter
