/*
 * Sets up a layer that defines no parameters, and provides the two factories the plug-in registers
 * for it.
 */
#include "NDrawShape.h"

#include "NDrawShapeWorker.h"

NDrawShape::NDrawShape(TTreeNode* parent)
    : TTreeNodeLayer(QStringLiteral("NDrawShape"), ver(1, 0), parent)
{
}

TEBase* createNDrawShape(TEBase* parent)
{
    return new NDrawShape(qobject_cast<TTreeNode*>(parent));
}

TEBaseWorker* createNDrawShapeWorker(const QString& name, unsigned a, unsigned b)
{
    return new NDrawShapeWorker(name, a, b);
}
