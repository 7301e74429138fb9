/*
 * Blends a layer's finished image onto what lies below it, using a compositor made on the first
 * pass and kept for later ones.
 */
#include "TTreeNodeLayerWorker.h"

#include "LayerCompositor.h"

TTreeNodeLayerWorker::TTreeNodeLayerWorker(const QString& className, unsigned a, unsigned b)
    : TTreeNodeWorker(className, a, b)
{
}

TTreeNodeLayerWorker::~TTreeNodeLayerWorker() = default;

QString TTreeNodeLayerWorker::postProc(const TSFbo& layer, TSFbo& below)
{
    if (!m_compositor)
        m_compositor = std::make_unique<LayerCompositor>();
    // Stays empty unless a mask thumbnail is wanted; storing it even then replaces the mask of an
    // earlier pass.
    TSFbo mask;
    const QString error = m_compositor->composite(params(), layer, below, {}, wantsMaskThumbnail() ? &mask : nullptr);
    keepMaskThumbnail(mask);
    return error;
}
