#pragma once

#include <QVariantMap>

// Converts the parameter map of a first-generation (version 0.0) luminous-edge
// preset ("radius", "sharpness", "inverse", "hsl.hue.red", "vignette.size", a
// centre in -1..1 with y pointing up) into the version 2.0 map of TLumora's
// keys. Pure: the result holds exactly 62 keys and nothing of the legacy map
// by its old name; copied keys that the legacy map lacks hold an empty value.
QVariantMap presetToV20(const QVariantMap& legacy);
