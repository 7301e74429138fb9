/*
 * Gives each object its uid, a fresh one where the id is 0, and gathers parameter values until
 * they are taken.
 */
#include "TImproc.h"

#include "ImagecoreInternal.h"
#include "TUid.h"

TImproc::TImproc(TImproc* parent, unsigned id)
    : QObject(parent)
    , m_uid(id != 0 ? id : TUid().uid())
{
    Imagecore::detail::registerFrameworkTypes();
}

TImproc::~TImproc() = default;

TImprocWorker* TImproc::createImproc()
{
    return nullptr;
}

bool TImproc::setParamValue(const QString& name, float value)
{
    return setParamValue<float>(name, value);
}

bool TImproc::setParamValue(const QString& name, double value)
{
    return setParamValue<double>(name, value);
}

void TImproc::enqueueAParam(const QString& key, const QVariant& value)
{
    // A key queued twice before the taking keeps its latest value.
    m_pending.insert(key, value);
    updateFbo();
}

QVariantMap TImproc::takePendingParams()
{
    QVariantMap pending;
    // The swap leaves m_pending empty, so nothing is handed out twice.
    pending.swap(m_pending);
    return pending;
}
