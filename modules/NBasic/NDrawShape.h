#pragma once

#include "TTreeNodeLayer.h"

class TEBase;
class TEBaseWorker;

// A test layer without parameters: its worker draws two yellow triangles on
// a transparent half-size image (NDrawShapeWorker).
class NDrawShape : public TTreeNodeLayer
{
    Q_OBJECT

public:
    explicit NDrawShape(TTreeNode* parent = nullptr);
};

Q_DECL_EXPORT TEBase* createNDrawShape(TEBase* parent);
Q_DECL_EXPORT TEBaseWorker* createNDrawShapeWorker(const QString& name, unsigned a, unsigned b);
