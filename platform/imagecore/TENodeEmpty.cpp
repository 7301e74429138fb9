/*
 * Adds a name and version to TTreeNodeLayer; a parent that is no TTreeNode becomes null.
 */
#include "TENodeEmpty.h"

TENodeEmpty::TENodeEmpty(TTreeNode* parent)
    : TTreeNodeLayer(parent)
{
    finalizeConstructor(QStringLiteral("TENodeEmpty"), ver(1, 0));
}

TENodeEmpty::~TENodeEmpty() = default;

TEBase* createTENodeEmpty(TEBase* parent)
{
    return new TENodeEmpty(qobject_cast<TTreeNode*>(parent));
}
