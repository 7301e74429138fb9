#pragma once

#include "ImagecoreExport.h"
#include "ParamRules.h"

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QVariant>
#include <cmath>

class TImprocWorker;

// The parameter object of the older node framework (base of TNode). One map
// name -> value holds the parameters; there is no separate defaults table:
// a definition writes the value that stands until it is set again. Every
// change made through setParamValue is handed to the node's worker with
// enqueueAParam: it waits in a pending map that the image server applies to
// the worker's copy right before the worker's next request.
//
// GUI thread only.
class IMAGECORE_EXPORT TImproc : public QObject
{
    Q_OBJECT

public:
    enum ProcMode { FULL, LOWREZ, THUMBNAIL };
    Q_ENUM(ProcMode)
    // Stored only; presets carry {"TImproc::InputType": n}, 1 by default.
    enum InputType { NoInput = 0, DefaultInput = 1 };
    Q_ENUM(InputType)

    // id: the node's uid when non-zero, else a new TUid is taken.
    explicit TImproc(TImproc* parent = nullptr, unsigned id = 0);
    ~TImproc() override;

    unsigned uid() const { return m_uid; }

    // A new worker for this node (the caller owns it); null for a class
    // without one.
    virtual TImprocWorker* createImproc();
    virtual QMap<QString, QVariant> params() const { return m_params; }

    // True when the stored value changed; it is then handed to the worker.
    // Floats change by more than 1e-6 (single precision), doubles on any
    // difference.
    bool setParamValue(const QString& name, float value);
    bool setParamValue(const QString& name, double value);
    // Queues one changed entry for the worker (the latest value per name wins)
    // and asks for updateFbo (TNode coalesces the renders on the GUI thread).
    void enqueueAParam(const QString& key, const QVariant& value);
    // Re-renders the node's tree; nothing here (TNode renders).
    virtual void updateFbo() {}
    // The queued entries, emptied by the call (the server's side).
    QVariantMap takePendingParams();

    QStringList unflaggedParams() const { return m_unflaggedParams; }

    // ---- header-inline parameter API --------------------------------------

    // Replaces any entry of that name by value, stored as T. Hands nothing
    // over. Flag false lists the name once.
    template <typename T>
    void defineParam(const QString& name, const T& value, bool flag)
    {
        m_params.insert(name, QVariant::fromValue(value));
        if (!flag && !m_unflaggedParams.contains(name))
            m_unflaggedParams.append(name);
    }

    // Inserting lookup (a missing name gets an empty entry even when nothing
    // changes); changed by the rule of changed<T>: store as T, hand over,
    // true.
    template <typename T>
    bool setParamValue(const QString& name, const T& value)
    {
        QVariant& entry = m_params[name];
        if (!changed<T>(ParamRules::fromVariant<T>(entry), value))
            return false;
        entry = QVariant::fromValue(value);
        enqueueAParam(name, entry);
        return true;
    }

    // Non-inserting; T's zero value for a missing or unconvertible entry.
    template <typename T>
    T paramValue(const QString& name) const
    {
        return ParamRules::fromVariant<T>(m_params.value(name));
    }

private:
    template <typename T>
    static bool changed(const T& oldValue, const T& newValue)
    {
        return ParamRules::differs<T>(oldValue, newValue);
    }

    QMap<QString, QVariant> m_params;
    QStringList m_unflaggedParams;
    QVariantMap m_pending;
    unsigned m_uid;
};

// Points of this framework change only by more than 1e-12 in x or y.
template <>
inline bool TImproc::changed<QPointF>(const QPointF& oldValue, const QPointF& newValue)
{
    return std::fabs(oldValue.x() - newValue.x()) > 1e-12 || std::fabs(oldValue.y() - newValue.y()) > 1e-12;
}
