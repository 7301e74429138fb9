#pragma once

#include <QString>

// The brush atlases and canvases the build generates ship beside the program.
// At start-up they are copied into the user's resource folder, where the
// painterly effect looks them up by GUID. Files the folder already has are
// left alone, so a user's own or downloaded resources are never replaced.
class ZnBundledResources
{
public:
    // The folder of the generated resources relative to the program.
    static QString bundledFolder();
    // Copies every brush and canvas file of `from` missing in `to`; returns the
    // number of files copied.
    static int install(const QString& from, const QString& to);
};
