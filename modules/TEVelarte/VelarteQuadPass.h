#pragma once

#include "ShaderFolderPass.h"

#include <QString>

// The frame of every painterly full-screen pass: the base quad (built once,
// whatever the size), cleared to (0, 0, 0, 1) before the draw, and the two
// shaders ":/TEVelarte/velarte/shaders/<stem>.vert" and ".frag" named like
// the pass. A shader that does not build makes initialize() false (the
// factory then hands out no pass).
class VelarteQuadPass : public ShaderFolderPass
{
public:
    explicit VelarteQuadPass(const QString& shaderStem);

    // The painterly shader folder, which the shared passes take as well.
    static QString shaderFolder();
    // shaderFolder() + stem + suffix.
    static QString shaderPath(const QString& stem, const QString& suffix);
};
