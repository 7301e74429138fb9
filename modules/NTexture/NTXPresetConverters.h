#pragma once

#include <QVariantMap>

// The converters of first-generation (version 0.0) layer presets to version
// 2.0, one per layer class but the image layer; each is generated from its
// class's table (NTXLayerFrame.inc): a copy of the class defaults, the keys
// every layer shares (NTXHelperClass), then the class's own keys.
Q_DECL_EXPORT QVariantMap NTXLayerDiffusion_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerEdgeBlur_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerEdgeExposure_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerFilmGrain_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerPosterize_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerDualTone_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerColorOverlay_presetToV20(const QVariantMap& preset);
Q_DECL_EXPORT QVariantMap NTXLayerVignette_presetToV20(const QVariantMap& preset);
