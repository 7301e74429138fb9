#pragma once

#include "ImagecoreExport.h"
#include "ParamRules.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The parameter object: base of every effect (TEffect) and node (TTreeNode).
//
// All state lives in one state map. Its entry "params" is the parameter map
// (name -> value, each value a QVariant of the type it was last written with);
// the other entries are states such as "showPainting" (the core also keeps
// "_children_" there). The core replaces the whole map with setStateData for
// undo, redo and presets.
//
// Defaults live in two places that always agree: the object's own map
// (answers defaultValue) and the class-keyed table s_defaultParams (answers
// defaultParams and is where preset converters start). defineParam writes the
// object map always and the table once the class name is known (the
// three-argument construction of layers); finalizeConstructor copies the
// object's defaults into the table for objects that learn their name last.
//
// The change-signal switch paramsChangedEnabled belongs to the core: it is off
// during construction and turned on by finalizeConstructor (or at once by the
// named construction); the core turns it off while it installs a whole state
// and then announces the changes itself (emitChangedSignals). Modules only
// read it.
//
// Threads: GUI thread only, including s_defaultParams and the converter table
// (constructors, presets); workers read their own snapshot (TEBaseWorker).
class IMAGECORE_EXPORT TEBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString className READ className CONSTANT)

public:
    using PresetConvertor = QVariantMap (*)(const QVariantMap&);

    explicit TEBase(QObject* parent = nullptr);
    // For classes that know their name and version before defining
    // parameters; no finalizeConstructor follows, so the switch starts on.
    TEBase(const QString& className, int version, QObject* parent = nullptr);
    ~TEBase() override;

    // Version code: major * 10000 + minor * 100 (ver(2, 0) = 20000, ver(0, 0) = 0).
    static int ver(int major, int minor);

    // Class name -> defaults of that class.
    static QMap<QString, QVariantMap> s_defaultParams;

    QString className() const { return m_className; }
    int version() const { return m_version; }

    QVariantMap stateData() const { return m_state; }
    QVariantMap params() const { return m_state.value(QStringLiteral("params")).toMap(); }
    Q_INVOKABLE QVariant defaultValue(const QString& key) const { return m_defaults.value(key); }
    // A copy of s_defaultParams[className()] (the entry is created empty when missing).
    virtual QVariantMap defaultParams() const;

    QStringList unflaggedParams() const { return m_unflaggedParams; }
    QStringList flaggedStates() const { return m_flaggedStates; }
    bool paramsNotifyEnabled() const { return paramsChangedEnabled; }

    // Replaces the whole state map; announces nothing (the caller does).
    virtual void setStateData(const QVariantMap& state);
    // Puts the listed parameters (all when empty) back to their defaults and
    // emits the signals of the properties that changed, then paramsChanged.
    Q_INVOKABLE virtual void resetParams(const QStringList& keys = {});
    // Last call of a constructor: sets class name and version, fills
    // s_defaultParams[className] and turns the change-signal switch on.
    virtual void finalizeConstructor(const QString& className, int version);
    // Preset -> parameter map. v = preset "version" (0 when missing); while
    // v < version(): apply the converter with the greatest from <= v, v = its
    // to. Then parameters absent from the result take their defaults, unknown
    // keys are kept, and "className", "version", "_children_" are dropped. A
    // preset of another class leaves params untouched (see presetError).
    // Defaults also replace an invalid value (JSON null) in any preset and,
    // in a converted preset, an empty string or a NaN or infinity: older
    // presets start from today's defaults.
    virtual void presetToParams(const QVariantMap& preset, QVariantMap& params);
    // "" when the preset may be applied to this object, else
    // "class mismatch: <expected> <given>", or "not a preset of this effect"
    // for a preset without "version" that holds none of the keys the
    // converter from version 0 reads (when it names them). A preset without
    // "className" is taken as this class.
    QString presetError(const QVariantMap& preset) const;

    // One converter per (class, from, to); registering again replaces it.
    // sourceKeys: the keys the converter reads, when it knows them.
    void addPresetConvertor(int fromVer, int toVer, PresetConvertor convertor,
                            const QStringList& sourceKeys = QStringList());

    // ---- header-inline parameter API --------------------------------------

    // Declares a parameter: its default (both default stores) and its current
    // value, stored as T. Emits nothing. Flag false lists the name once.
    template <typename T>
    void defineParam(const QString& name, const T& value, bool flag)
    {
        const QVariant v = QVariant::fromValue(value);
        m_defaults.insert(name, v);
        if (!m_className.isEmpty())
            s_defaultParams[m_className].insert(name, v);
        QVariantMap p = params();
        p.insert(name, v);
        storeParams(p);
        if (!flag && !m_unflaggedParams.contains(name))
            m_unflaggedParams.append(name);
    }

    // Declares a state entry (no default, "params" untouched). Flag true
    // appends the name to the flagged list, repeats included.
    template <typename T>
    void defineState(const QString& name, const T& value, bool flag)
    {
        m_state.insert(name, QVariant::fromValue(value));
        if (flag)
            m_flaggedStates.append(name);
    }

    template <typename T>
    T paramValue(const QString& name) const
    {
        return ParamRules::fromVariant<T>(params().value(name));
    }

    // Stores value as T when it differs from the current one by the change
    // rules of ParamRules (an unchanged value is not written, so an absent
    // name is not created). True only when changed and the switch is on; then
    // paramsChanged() has been emitted.
    template <typename T>
    bool setParamValue(const QString& name, const T& value)
    {
        QVariantMap p = params();
        if (!ParamRules::differs<T>(ParamRules::fromVariant<T>(p.value(name)), value))
            return false;
        p.insert(name, QVariant::fromValue(value));
        storeParams(p);
        if (!paramsChangedEnabled)
            return false;
        emit paramsChanged();
        return true;
    }

    template <typename T>
    T stateValue(const QString& key) const
    {
        return ParamRules::fromVariant<T>(m_state.value(key));
    }

    // False and no write when equal; emits nothing.
    template <typename T>
    bool setStateValue(const QString& key, const T& value)
    {
        if (stateValue<T>(key) == value)
            return false;
        m_state.insert(key, QVariant::fromValue(value));
        return true;
    }

signals:
    void paramsChanged();

protected:
    void setParamsChangedEnabled(bool enabled) { paramsChangedEnabled = enabled; }
    // After the core replaced state (preset, undo, reset): emits the notify
    // signal of every property named like a parameter or state whose value
    // differs from stateBefore, with the new value, then paramsChanged() when
    // a parameter changed. Not gated by the switch.
    void emitChangedSignals(const QVariantMap& stateBefore);

    bool paramsChangedEnabled = false;

private:
    // Writes the parameter map exactly as given, so each value keeps the type
    // it was written with (QVariant's numeric equality would call a float and
    // a double of one value equal and keep the old type).
    void storeParams(const QVariantMap& params) { m_state.insert(QStringLiteral("params"), params); }
    void registerPendingConvertors();

    QVariantMap m_state;
    QVariantMap m_defaults;
    QStringList m_unflaggedParams;
    QStringList m_flaggedStates;
    QString m_className;
    int m_version = 0;
    struct PendingConvertor
    {
        int fromVer;
        int toVer;
        PresetConvertor convertor;
        QStringList sourceKeys;
    };
    QList<PendingConvertor> m_pendingConvertors;
};
