#pragma once

#include "TUid.h"

#include <QOpenGLFunctions>
#include <algorithm>

// The uid of a worker's input uploaded at a decimation in an internal format:
// the upload and the compositor that recognises it name it alike.
inline uint inputFboUid(uint inputUid, int decimation, GLenum internalFormat)
{
    return TUid::hash(TUid::hash(inputUid, uint(std::max(1, decimation))), uint(internalFormat));
}
