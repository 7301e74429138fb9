#include "TImageImport.h"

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

void TImageImport::setsrcUrl(const QUrl& value)
{
    if (setParamValue<QUrl>(QStringLiteral("srcUrl"), value))
        emit srcUrlChanged(value);
}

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
