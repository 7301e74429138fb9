/*
 * Holds the latest request's parameters and the names whose values changed since the one before.
 */
#include "TImprocWorker.h"

#include "GLProg.h"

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

void TImprocWorker::takeParams(const QMap<QString, QVariant>& params)
{
    // The first request has nothing to compare with, so every name counts as changed.
    if (!m_hadRequest) {
        m_changed = QSet<QString>(params.keyBegin(), params.keyEnd());
        m_hadRequest = true;
    } else {
        m_changed.clear();
        for (auto it = params.cbegin(); it != params.cend(); ++it) {
            const auto old = m_params.constFind(it.key());
            // After a=1, b=2, a request with a=1, b=3 marks b alone. A name missing from the new
            // request is not marked.
            if (old == m_params.cend() || old.value() != it.value())
                m_changed.insert(it.key());
        }
    }
    m_params = params;
}

bool TImprocWorker::isPmValueChanged(const QString& name) const
{
    return m_changed.contains(name);
}

void TImprocWorker::clearParamsChange(const QString& name)
{
    if (name.isEmpty())
        m_changed.clear();
    else
        m_changed.remove(name);
}

void TImprocWorker::playNice()
{
    GLProg::yield();
}
