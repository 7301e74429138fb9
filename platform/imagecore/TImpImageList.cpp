#include "TImpImageList.h"

#include "TImpImageListWorker.h"

#include <QUrl>

TImpImageList::TImpImageList(TImproc* parent, unsigned id)
    : TNode(parent, id)
{
    defineParam<QUrl>(QStringLiteral("imageUrl"), QUrl(), true);
    finalizeTNodeClass(QStringLiteral("TImpImageList"));
}

TImpImageList::~TImpImageList() = default;

TImprocWorker* TImpImageList::createImproc()
{
    return new TImpImageListWorker(0, 0);
}
