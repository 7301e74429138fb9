#pragma once

#include "BrushPoint.h"
#include "ImagecoreExport.h"
#include "ParamRules.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QOpenGLFunctions_3_3_Core;

// The worker base: lives on the image-server thread and never touches its
// object. Before each request the core hands it a snapshot of the object's
// state (setStateData): "params", "defaultParams" (every key -> default),
// "procMode", "decimation", "_children_" and the object's states by name.
// Values for the object go back through the update map (setUpdateValue,
// allUpdateData), which persists across requests.
//
// The three constructor arguments are passed unchanged by every worker
// factory: the class name, the object's uid (a) and flags (b), both the
// core's business.
class IMAGECORE_EXPORT TEBaseWorker : public QObject
{
    Q_OBJECT

public:
    TEBaseWorker(const QString& className, unsigned a, unsigned b);
    ~TEBaseWorker() override;

    QString className() const { return m_className; }
    unsigned objectUid() const { return m_objectUid; }
    unsigned flags() const { return m_flags; }

    // The snapshot of the current request; the previous one's parameters are
    // kept for isPmValueChanged.
    virtual void setStateData(const QVariantMap& state);
    QVariantMap stateData() const { return m_state; }
    // Empty when the entry is missing or holds no map.
    QVariantMap params() const { return m_state.value(QStringLiteral("params")).toMap(); }
    QVariantMap defaultParams() const { return m_state.value(QStringLiteral("defaultParams")).toMap(); }

    // Reading rule of the object side (ParamRules::fromVariant); a bool read
    // as a float gives 1 or 0. A NaN or an infinity (a preset may carry one)
    // reads as the parameter's default: no stage ever computes with it.
    template <typename T>
    T paramValue(const QString& name) const
    {
        const QVariant stored = params().value(name);
        const T value = ParamRules::fromVariant<T>(stored);
        if (ParamRules::isFinite(stored) && ParamRules::isFinite(value))
            return value;
        return ParamRules::fromVariant<T>(defaultParams().value(name));
    }
    // A snapshot entry by name; T's empty value when missing.
    template <typename T>
    T stateValue(const QString& key) const
    {
        return ParamRules::fromVariant<T>(m_state.value(key));
    }

    // Stores value only when it differs from the stored update value (an
    // absent key reads as T's empty value); returns whether it stored. Forms
    // in use: QString, TSMat, BrushPointMap.
    template <typename T>
    bool setUpdateValue(const QString& key, const T& value)
    {
        if (!(ParamRules::fromVariant<T>(m_updates.value(key)) != value))
            return false;
        m_updates.insert(key, QVariant::fromValue(value));
        return true;
    }
    QVariantMap allUpdateData() const { return m_updates; }

    // True when key's value differs from the worker's previous request, and
    // for every key on the worker's first request. valueUid, when given,
    // receives TUid::hash of the current value.
    bool isPmValueChanged(const QString& key, uint* valueUid = nullptr) const;
    // Every listed parameter equals its "defaultParams" value (floats and
    // points within 1e-6, as the change rule).
    bool isPmDefaultValue(const QStringList& keys) const;
    // TUid::hash over the listed parameters' values, in list order.
    uint paramUid(const QStringList& keys, uint seed) const;
    // Identity of the whole request: all parameters (sorted keys) and the
    // decimation.
    virtual uint stateUid() const;

    // The server's GL information (its cached values; the current context's
    // when no server runs, e.g. in tests). funcs is the table of the context
    // current on the calling thread, the server's own on the server thread.
    int glMaxTextureSize() const;
    QString glGpuRenderer() const;
    // GPU memory when the driver reports it, else the machine's RAM.
    int glRAMSizeKB() const;
    QOpenGLFunctions_3_3_Core* funcs() const;

private:
    QString m_className;
    unsigned m_objectUid;
    unsigned m_flags;
    QVariantMap m_state;
    QVariantMap m_previousParams;
    bool m_hasPreviousRequest = false;
    bool m_hasRequest = false;
    QVariantMap m_updates;
};
