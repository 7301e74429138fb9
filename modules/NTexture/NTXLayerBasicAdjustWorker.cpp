/*
 * Reads the layer's eight parameters and runs up to two GPU stages, the second working on the
 * result of the first. The image travels through a local handle and is handed back in io at the
 * end, with an empty string as the result text.
 */
#include "NTXLayerBasicAdjustWorker.h"

#include "TXClarity.h"
#include "TXTempTintSatVib.h"

#include <algorithm>
#include <cmath>

namespace {

// A stage runs when one of its values is 0.01 or more in magnitude.
bool runs(std::initializer_list<float> values)
{
    // Each value is tested alone, not their sum: -0.01 starts the stage, while four values of
    // 0.009 do not.
    return std::any_of(values.begin(), values.end(), [](float v) { return std::fabs(v) >= 0.01f; });
}

} // namespace

QString NTXLayerBasicAdjustWorker::doProc(TSFbo& io)
{
    const auto value = [this](const char* key) { return paramValue<float>(QLatin1String(key)); };
    const float details = value("details"), shadow = value("shadow"), midtone = value("midtone"),
                highlight = value("highlight");
    TSFbo toned = io;
    if (runs({details, shadow, midtone, highlight})) {
        TXClarity clarity;
        // A positive clarity lowers the two coarse scales; a negative one
        // changes only the fine ones.
        clarity.m_params[QStringLiteral("micro")] = details;
        clarity.m_params[QStringLiteral("small")] = details;
        // Details 0.4 gives micro and small 0.4, medium -0.1 and large -0.3; details -0.4 gives
        // -0.4, -0.4, 0 and 0.
        clarity.m_params[QStringLiteral("medium")] = details > 0.f ? -0.25f * details : 0.f;
        clarity.m_params[QStringLiteral("large")] = details > 0.f ? -0.75f * details : 0.f;
        clarity.m_params[QStringLiteral("midtone")] = midtone;
        clarity.m_params[QStringLiteral("black")] = shadow;
        clarity.m_params[QStringLiteral("white")] = highlight;
        toned = clarity.proc(io);
    }

    const float saturation = value("saturation"), vibrance = value("vibrance"), temperature = value("temperature"),
                tint = value("tint");
    if (runs({saturation, vibrance, temperature, tint})) {
        TXTempTintSatVib colour;
        colour.m_params[QStringLiteral("temperature")] = temperature;
        colour.m_params[QStringLiteral("tint")] = tint;
        colour.m_params[QStringLiteral("saturation")] = saturation;
        // The filter's key is "vibrant", although the layer's parameter is "vibrance".
        colour.m_params[QStringLiteral("vibrant")] = vibrance;
        // Takes toned, not io, or the tone stage would be lost; when that stage was skipped, toned
        // still holds the input.
        toned = colour.proc(toned);
    }
    io = toned;
    return QString();
}
