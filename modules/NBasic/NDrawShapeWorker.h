#pragma once

#include "GLVertices.h"
#include "TTreeNodeLayerWorker.h"

class QTransform;

// Replaces the layer's image by a transparent RGBA8 image of half its size
// (halves rounded up) with an opaque yellow triangle right of the centre and
// a half-transparent one left of it, both keeping their pixel proportions
// whatever the aspect.
class NDrawShapeWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    NDrawShapeWorker(const QString& name, unsigned a, unsigned b);
    ~NDrawShapeWorker() override;

    QString doProc(TSFbo& io) override;

private:
    GLVertices m_triangle;
};
