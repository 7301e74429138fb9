#pragma once

#include <QString>

// Legacy brush-set and canvas names of first-generation painterly presets and
// the GUIDs of the resources that replace them. Names compare case-sensitively;
// an unknown name gives an empty string.
namespace PresetNameTables {

QString brushGuid(const QString& legacyName);
QString canvasGuid(const QString& legacyName);

} // namespace PresetNameTables
