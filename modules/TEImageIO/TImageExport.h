#pragma once

#include "TEffect.h"

#include <QString>
#include <QVariantMap>

// Writes its input to a file: callers set destUrl, then metaData (the export
// options map: "FILE_URL", "IMAGE_FORMAT", "COLOR_SPACE", "JPEG_FORMAT",
// "JPEG_QUALITY", "SAVE_ALPHA", "TIFF_BITDEPTH", "TIFF_COMPRESSION",
// "PNG_BITDEPTH", "PNG_COMPRESSION", "PNG_INTERLACE"), then procOutput();
// procDone(tag, isSuccess, msg) reports the result. The writing and the size
// it is written at are TImageExportWorker's.
class TImageExport : public TEffect
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap metaData READ metaData WRITE setmetaData NOTIFY metaDataChanged)
    Q_PROPERTY(QString destUrl READ destUrl WRITE setdestUrl NOTIFY destUrlChanged)

public:
    explicit TImageExport(QObject* parent = nullptr);
    ~TImageExport() override;

    QVariantMap metaData() const { return paramValue<QVariantMap>(QStringLiteral("metaData")); }
    QString destUrl() const { return paramValue<QString>(QStringLiteral("destUrl")); }

signals:
    void metaDataChanged(const QVariantMap& value);
    void destUrlChanged(const QString& value);

public slots:
    void setmetaData(const QVariantMap& value);
    void setdestUrl(const QString& value);
};

// The factory of the class for TEFactory: the parent becomes the new effect's
// parent only when it is a TTreeNode.
Q_DECL_EXPORT TEBase* createTImageExport(TEBase* parent);
