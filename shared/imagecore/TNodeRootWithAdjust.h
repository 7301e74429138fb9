#pragma once

#include "ImagecoreExport.h"
#include "TNode.h"

#include <QPointF>
#include <QUrl>

// The root of an older-framework node tree (node class and QML type
// "TNodeRoot", registered by TControls): the source image ("imageUrl") with
// its placement ("inputTranslate", "inputRotate" in turns, "inputScale") and
// a brightness / contrast adjustment of the result (its worker:
// TNodeRootWithAdjustWorker). A write of a property alone re-renders.
// Presets never change the source: setPreset and computePreset leave
// "imageUrl" as it is.
class IMAGECORE_EXPORT TNodeRootWithAdjust : public TNode
{
    Q_OBJECT
    Q_PROPERTY(QUrl imageUrl READ imageUrl WRITE setImageUrl NOTIFY imageUrlChanged)
    Q_PROPERTY(QPointF inputTranslate READ inputTranslate WRITE setInputTranslate NOTIFY inputTranslateChanged)
    Q_PROPERTY(qreal inputRotate READ inputRotate WRITE setInputRotate NOTIFY inputRotateChanged)
    Q_PROPERTY(qreal inputScale READ inputScale WRITE setInputScale NOTIFY inputScaleChanged)
    Q_PROPERTY(qreal brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(qreal contrast READ contrast WRITE setContrast NOTIFY contrastChanged)

public:
    explicit TNodeRootWithAdjust(TImproc* parent = nullptr, unsigned id = 0);
    ~TNodeRootWithAdjust() override;

    TImprocWorker* createImproc() override;

    void setPreset(const QVariantMap& preset, bool flag = false) override;
    QVariantMap computePreset(const QVariantMap& preset, bool apply = false) override;

    QUrl imageUrl() const { return paramValue<QUrl>(QStringLiteral("imageUrl")); }
    void setImageUrl(const QUrl& url);
    QPointF inputTranslate() const { return paramValue<QPointF>(QStringLiteral("inputTranslate")); }
    void setInputTranslate(QPointF value);
    qreal inputRotate() const { return paramValue<float>(QStringLiteral("inputRotate")); }
    void setInputRotate(qreal value);
    qreal inputScale() const { return paramValue<float>(QStringLiteral("inputScale")); }
    void setInputScale(qreal value);
    qreal brightness() const { return paramValue<float>(QStringLiteral("brightness")); }
    void setBrightness(qreal value);
    qreal contrast() const { return paramValue<float>(QStringLiteral("contrast")); }
    void setContrast(qreal value);

signals:
    void imageUrlChanged();
    void inputTranslateChanged();
    void inputRotateChanged();
    void inputScaleChanged();
    void brightnessChanged();
    void contrastChanged();
};
