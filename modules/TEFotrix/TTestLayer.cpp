/*
 * Constructs a masked effect that defines no parameters beyond those of TEffectMask.
 */
#include "TTestLayer.h"

TTestLayer::TTestLayer(QObject* parent)
    : TEffectMask(parent)
{
    finalizeConstructor(QStringLiteral("TTestLayer"), ver(1, 0));
}

TEBase* createTTestLayer(TEBase* parent)
{
    return new TTestLayer(qobject_cast<TTreeNode*>(parent));
}
