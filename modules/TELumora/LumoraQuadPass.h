#pragma once

#include "ShaderFolderPass.h"

#include <QString>

// The frame of the luminous-edge module's own clearing passes: the base quad
// (built once, whatever the size), the target cleared to (0, 0, 0, 1) before
// the draw, the two shaders ":/TELumora/lumora/shaders/<stem>.vert" and
// ".frag", and a wait for the GPU after every render, so the target is
// complete when render() returns.
class LumoraQuadPass : public ShaderFolderPass
{
public:
    explicit LumoraQuadPass(const QString& shaderStem);

    bool render(const QSize& size, TSFbo& target) override;

    // The module's shader folder, which the shared passes take as well.
    static QString shaderFolder();
};
