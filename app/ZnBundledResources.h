#pragma once

#include <QString>

// The brush atlases, canvases and overlay textures the build generates ship
// beside the program. At start-up they are copied into the user's resource
// folder, where the effects and layers look them up by GUID. Files the folder already has are
// left alone, so a user's own or downloaded resources are never replaced.
class ZnBundledResources
{
public:
    // The folder of the generated resources relative to the program.
    static QString bundledFolder();
    // Copies every brush, canvas and texture file (".json", ".png", ".tx",
    // "_thumb.jpg") of `from` missing in `to`; returns the
    // number of files copied.
    static int install(const QString& from, const QString& to);
};
