#include "TImageExport.h"

#include "TTreeNode.h"

TImageExport::TImageExport(QObject* parent)
    : TEffect(parent)
{
    defineParam<QVariantMap>(QStringLiteral("metaData"), QVariantMap(), true);
    defineParam<QString>(QStringLiteral("destUrl"), QString(), true);
    finalizeConstructor(QStringLiteral("TImageExport"), ver(1, 0));
}

TImageExport::~TImageExport() = default;

void TImageExport::setmetaData(const QVariantMap& value)
{
    if (setParamValue<QVariantMap>(QStringLiteral("metaData"), value))
        emit metaDataChanged(value);
}

void TImageExport::setdestUrl(const QString& value)
{
    if (setParamValue<QString>(QStringLiteral("destUrl"), value))
        emit destUrlChanged(value);
}

TEBase* createTImageExport(TEBase* parent)
{
    return new TImageExport(qobject_cast<TTreeNode*>(parent));
}
