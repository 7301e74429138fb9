#pragma once

#include <QStringList>
#include <QVariantMap>

// Converts the parameter map of a first-generation (version 0.0) painterly
// preset, with its dotted keys, legacy brush and canvas names and centres in
// -1..1, into the version 2.0 map of TVelarte's keys. Pure: the result holds
// exactly the 62 keys of version 2.0 and nothing of the legacy map by its old name.
QVariantMap presetToV20(const QVariantMap& legacy);

// Every legacy key presetToV20 reads: a preset without a version that holds
// none of them is no first-generation preset.
QStringList presetV0Keys();
