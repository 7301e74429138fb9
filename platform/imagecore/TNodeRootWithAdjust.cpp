#include "TNodeRootWithAdjust.h"

#include "TNodeRootWithAdjustWorker.h"

#include <QPointF>
#include <QUrl>

TNodeRootWithAdjust::TNodeRootWithAdjust(TImproc* parent, unsigned id)
    : TNode(parent, id)
{
    defineParam<QUrl>(QStringLiteral("imageUrl"), QUrl(), true);
    defineParam<QPointF>(QStringLiteral("inputTranslate"), QPointF(0, 0), true);
    defineParam<float>(QStringLiteral("inputRotate"), 0.f, true);
    defineParam<float>(QStringLiteral("inputScale"), 1.f, true);
    defineParam<float>(QStringLiteral("brightness"), 0.f, true);
    defineParam<float>(QStringLiteral("contrast"), 0.f, true);
    finalizeTNodeClass(QStringLiteral("TNodeRoot"));
}

TNodeRootWithAdjust::~TNodeRootWithAdjust() = default;

TImprocWorker* TNodeRootWithAdjust::createImproc()
{
    return new TNodeRootWithAdjustWorker(0, 0);
}
