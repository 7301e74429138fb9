#pragma once

#include "TEffect.h"

#include <QUrl>
#include <QVariantMap>

// Reads one image file: QML sets srcUrl and calls procOutput(); the image
// arrives as output (RGB, its longest side capped for the machine, see
// TImageImportWorker). A failed read ends in procDone(tag, false, message) and
// leaves output as it was.
//
// metaData is taken from the worker's update "metaData" after a successful
// request; the worker sends none, so it stays empty.
class TImageImport : public TEffect
{
    Q_OBJECT
    Q_PROPERTY(QUrl srcUrl READ srcUrl WRITE setsrcUrl NOTIFY srcUrlChanged)
    Q_PROPERTY(QVariantMap metaData READ metaData NOTIFY metaDataChanged)

public:
    explicit TImageImport(QObject* parent = nullptr);
    ~TImageImport() override;

    QUrl srcUrl() const { return paramValue<QUrl>(QStringLiteral("srcUrl")); }
    QVariantMap metaData() const { return m_metaData; }

    using TEffect::postProcUpdate;
    bool postProcUpdate(const QString& reqTag, bool ok, const QVariantMap& updates) override;

signals:
    void srcUrlChanged(const QUrl& value);
    void metaDataChanged(const QVariantMap& metaData);

public slots:
    void setsrcUrl(const QUrl& value);
    void setMetaData(const QVariantMap& metaData);

private:
    QVariantMap m_metaData;
};

// The factory of the class for TEFactory: the parent becomes the new effect's
// parent only when it is a TTreeNode.
Q_DECL_EXPORT TEBase* createTImageImport(TEBase* parent);
