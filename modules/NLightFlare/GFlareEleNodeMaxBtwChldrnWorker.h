#pragma once

#include "GLightFlareElementWorker.h"

// Renders the node itself: each child on its own over opaque black, the
// brightest by luma kept per pixel, clamped and scaled by the brightness,
// blurred, and added onto the output (alpha the maximum). On every return
// this worker's entry leaves the worker list.
class GFlareEleNodeMaxBtwChldrnWorker : public GLightFlareElementWorker
{
    Q_OBJECT

public:
    GFlareEleNodeMaxBtwChldrnWorker(unsigned a, unsigned b);

    QString proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers) override;

private:
    // The brightest of the children; a child's error text stops the loop.
    QString renderChildren(const TSFbo& in, QList<const TNodeWorker*>& workers, TSFbo& brightest);
    void addOnto(const TSFbo& light, TSFbo& out) const;

    float m_brightness = 1.f;
};
