#pragma once

#include "ESTexture.h"
#include "TResource.h"

#include <QSize>
#include <QString>
#include <QVariantMap>

// Shared operations of the layer classes, without state: the layers' preset
// converters create one on the stack.
class NTXHelperClass
{
public:
    // The texture a texture layer's "textureGuid" names, for a render of
    // `size` in the tree's processing mode: the thumbnail GUID + "_thumb.jpg"
    // in mode "PRESET", for a longest side below 550 or without a ".tx",
    // else the full GUID + ".tx", both from the shared resource folder.
    // Empty for another type than "TextureEffectV1" (logged, but not for
    // "DSSMipmaps"), for a name that is not a lowercase GUID (presets come
    // from other users and the name becomes a path; logged) and for missing
    // files. GL thread only.
    ESTexture loadedTextureFromData(const TResource& resource, QString mode, QSize size) const;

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
