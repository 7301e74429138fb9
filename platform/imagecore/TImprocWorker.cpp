#include "TImprocWorker.h"

TImprocWorker::TImprocWorker(unsigned a, unsigned b)
    : m_a(a)
    , m_b(b)
{
}

TImprocWorker::~TImprocWorker() = default;

TImprocWorker* TImprocWorker::parent() const
{
    return qobject_cast<TImprocWorker*>(QObject::parent());
}
