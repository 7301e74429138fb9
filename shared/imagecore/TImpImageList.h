#pragma once

#include "ImagecoreExport.h"
#include "TNode.h"

#include <QUrl>

// The image-list node of an older-framework tree (node class and QML type
// "TImpImageList", registered by TControls): "imageUrl" names the image the
// tree takes as its source (the hosting server opens it).
class IMAGECORE_EXPORT TImpImageList : public TNode
{
    Q_OBJECT
    Q_PROPERTY(QUrl imageUrl READ imageUrl WRITE setImageUrl NOTIFY imageUrlChanged)

public:
    explicit TImpImageList(TImproc* parent = nullptr, unsigned id = 0);
    ~TImpImageList() override;

    TImprocWorker* createImproc() override;

    QUrl imageUrl() const { return paramValue<QUrl>(QStringLiteral("imageUrl")); }
    void setImageUrl(const QUrl& url);

signals:
    void imageUrlChanged();
};
