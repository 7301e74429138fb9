/*
 * Reads the hue and saturation pairs and applies them in a single shader pass, which replaces io.
 */
#include "NTXLayerDualToneWorker.h"

#include "NTXPass.h"

QString NTXLayerDualToneWorker::doProc(TSFbo& io)
{
    const float hlSat = paramValue<float>(QStringLiteral("hlSat"));
    const float sdSat = paramValue<float>(QStringLiteral("sdSat"));
    // One saturation of 0.01 is enough to run the pass; negative values count as off.
    if (hlSat < 0.01f && sdSat < 0.01f)
        return QString();
    NTXPass tone(QStringLiteral("glsplittone.frag"));
    tone.setInput(QStringLiteral("inputTexture0"), io);
    tone.setUniformValue(QStringLiteral("hlHue"), paramValue<float>(QStringLiteral("hlHue")));
    tone.setUniformValue(QStringLiteral("hlSat"), hlSat);
    tone.setUniformValue(QStringLiteral("sdHue"), paramValue<float>(QStringLiteral("sdHue")));
    tone.setUniformValue(QStringLiteral("sdSat"), sdSat);
    tone.setUniformValue(QStringLiteral("transW"), 0.25f);
    // Maps the balance around the middle: -1 gives 0.25, 0 gives 0.5 and 1 gives 0.75.
    tone.setUniformValue(QStringLiteral("midP"), 0.25f * paramValue<float>(QStringLiteral("hsMidp")) + 0.5f);
    io = tone.renderLike(io);
    return QString();
}
