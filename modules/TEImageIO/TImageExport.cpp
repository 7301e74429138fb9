/*
 * Keeps the options map and the destination text as effect parameters; the worker reads them by
 * the same keys and does the writing.
 */
#include "TImageExport.h"

#include "ParamAccessors.h"
#include "TTreeNode.h"

TImageExport::TImageExport(QObject* parent)
    : TEffect(parent)
{
    defineParam<QVariantMap>(QStringLiteral("metaData"), QVariantMap(), true);
    defineParam<QString>(QStringLiteral("destUrl"), QString(), true);
    finalizeConstructor(QStringLiteral("TImageExport"), ver(1, 0));
}

TImageExport::~TImageExport() = default;

// The argument is a const reference but the stored type is plain, so the macro gets both.
ZV_PARAM_SETTER(TImageExport, const QVariantMap&, metaData, metaData, setmetaData, value, setParamValue<QVariantMap>)
ZV_PARAM_SETTER(TImageExport, const QString&, destUrl, destUrl, setdestUrl, value, setParamValue<QString>)

TEBase* createTImageExport(TEBase* parent)
{
    return new TImageExport(qobject_cast<TTreeNode*>(parent));
}
