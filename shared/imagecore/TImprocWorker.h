#pragma once

#include "ImagecoreExport.h"
#include "ParamRules.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QVariant>

// The worker side of TImproc: the core's copy of its node's parameters,
// filled from the node's map and the changes handed over. Lives on the
// image-server thread; worker code reads only this copy.
//
// Before each request the core hands the worker its node's parameters
// (takeParams); isPmValueChanged then tells, for the request in hand, which
// entries differ from the previous request's (every entry on the worker's
// first request); clearParamsChange forgets some of them.
class IMAGECORE_EXPORT TImprocWorker : public QObject
{
    Q_OBJECT

public:
    // The two values are the core's; every worker passes them unchanged.
    TImprocWorker(unsigned a, unsigned b);
    ~TImprocWorker() override;

    // The QObject parent as a worker; null when it has none or it is none.
    virtual TImprocWorker* parent() const;

    unsigned a() const { return m_a; }
    unsigned b() const { return m_b; }

    QMap<QString, QVariant> params() const { return m_params; }
    void setParams(const QMap<QString, QVariant>& params) { m_params = params; }

    // The core's side: this request's parameters; the changed entries are
    // those that differ from the previous copy (all of them the first time).
    void takeParams(const QMap<QString, QVariant>& params);

    bool isPmValueChanged(const QString& name) const;
    // "" forgets every change.
    void clearParamsChange(const QString& name);
    // A yield point between long steps: other server work gets a turn.
    void playNice();

    // Non-inserting; T's zero value for a missing or unconvertible entry.
    template <typename T>
    T paramValue(const QString& name) const
    {
        return ParamRules::fromVariant<T>(m_params.value(name));
    }

private:
    unsigned m_a;
    unsigned m_b;
    bool m_hadRequest = false;
    QMap<QString, QVariant> m_params;
    QSet<QString> m_changed;
};
