#include "TImageImport.h"

#include "ParamAccessors.h"
#include "TTreeNode.h"

TImageImport::TImageImport(QObject* parent)
    : TEffect(parent)
{
    defineParam<QUrl>(QStringLiteral("srcUrl"), QUrl(), true);
    finalizeConstructor(QStringLiteral("TImageImport"), ver(1, 0));
}

TImageImport::~TImageImport() = default;

bool TImageImport::postProcUpdate(const QString& reqTag, bool ok, const QVariantMap& updates)
{
    if (ok)
        setMetaData(updates.value(QStringLiteral("metaData")).toMap());
    return TEffect::postProcUpdate(reqTag, ok, updates);
}

ZV_PARAM_SETTER(TImageImport, const QUrl&, srcUrl, srcUrl, setsrcUrl, value, setParamValue<QUrl>)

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
