#include "TImageImport.h"

#include "ParamAccessors.h"
#include "TTreeNode.h"

TImageImport::TImageImport(QObject* parent)
    : TEffect(parent)
{
#define IMPORT_PARAM_REF(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "ImageImportParams.def"
#undef IMPORT_PARAM_REF
    finalizeConstructor(QStringLiteral("TImageImport"), ver(1, 0));
}

TImageImport::~TImageImport() = default;

bool TImageImport::postProcUpdate(const QString& reqTag, bool ok, const QVariantMap& updates)
{
    if (ok)
        setMetaData(updates.value(QStringLiteral("metaData")).toMap());
    return TEffect::postProcUpdate(reqTag, ok, updates);
}

#define IMPORT_PARAM_REF(Type, key, initial) ZV_PARAM_ACCESSORS_REF(TImageImport, Type, key)
#include "ImageImportParams.def"
#undef IMPORT_PARAM_REF

void TImageImport::setMetaData(const QVariantMap& metaData)
{
    if (metaData == m_metaData)
        return;
    m_metaData = metaData;
    emit metaDataChanged(m_metaData);
}

TEBase* createTImageImport(TEBase* parent)
{
    return new TImageImport(qobject_cast<TTreeNode*>(parent));
}
