#pragma once

#include <QVariantMap>

// Shared operations of the layer classes, without state: the layers' preset
// converters create one on the stack.
class NTXHelperClass
{
public:
    // Writes the keys every layer shares (transform, blending, selection) from
    // a first-generation preset into the new map; a missing or unconvertible
    // old value gives 0, false or (0, 0). Other keys of the new map stay.
    void convertPresetV1toV2_forNodeCommonGUIs(const QVariantMap& old, QVariantMap& result) const;
    // Writes the texture keys of the texture layers: "textureGuid" from the
    // base name of old "fileName", the placement keys copied unchanged (an
    // empty value when missing). Runs after the common conversion, so its
    // "scale" replaces the 1.0 written there.
    void convertPresetV1toV2_forNodeLoadTexture(const QVariantMap& old, QVariantMap& result) const;
};
