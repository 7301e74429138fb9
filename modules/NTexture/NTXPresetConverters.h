#pragma once

#include <QStringList>
#include <QVariantMap>

// The converters of first-generation (version 0.0) layer presets to version
// 2.0, one per layer class but the image layer; each is generated from its
// class's table (NTXLayerFrame.inc): a copy of the class defaults, the keys
// every layer shares (NTXHelperClass), then the class's own keys.
Q_DECL_EXPORT QVariantMap NTXLayerBasicAdjust_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerBorder_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerDoubleExposure_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerDirtyDust_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerLightLeak_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerTexture_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerDiffusion_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerEdgeBlur_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerEdgeExposure_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerFilmGrain_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerPosterize_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerDualTone_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerColorOverlay_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerVignette_presetToV20(const QVariantMap& preset);

// The basic adjustment layer's keys that kept their names from version 0.0:
// filled once, on the first conversion, by NTXLayerBasicAdjust_sameKeysSetup.
extern QStringList NTXLayerBasicAdjust_sameKeys;
void NTXLayerBasicAdjust_sameKeysSetup();
// Copies every same key from the preset (an empty value when it lacks one).
void NTXLayerBasicAdjust_copySameKeys(const QVariantMap& preset, QVariantMap& result);
