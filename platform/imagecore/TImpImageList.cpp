/*
 * Defines the image list node with its one declared parameter, `imageUrl`, and emits
 * imageUrlChanged just when setParamValue returns true for the URL it is given.
 */
#include "TImpImageList.h"

#include "TImpImageListWorker.h"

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

void TImpImageList::setImageUrl(const QUrl& url)
{
    if (TImproc::setParamValue<QUrl>(QStringLiteral("imageUrl"), url))
        emit imageUrlChanged();
}
