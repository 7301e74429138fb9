/*
 * Keeps an effect's parameters inside a state map, brings presets of older versions up to date and
 * reports changes through the notify signals of the properties. Defaults and converters are stored
 * per class name, shared by its instances, so finalizeConstructor() has to set the name before it
 * files them. presetToParams() checks a preset, runs the converter steps in turn and fills gaps
 * with defaults. resetParams() takes a copy of the state first, and emitChangedSignals() compares
 * it with the new state.
 */
#include "TEBase.h"

#include "ImagecoreInternal.h"

#include <QDebug>
#include <QMetaProperty>

QMap<QString, QVariantMap> TEBase::s_defaultParams;

namespace {

struct ConvertorStep
{
    TEBase::PresetConvertor convertor;
    QStringList sourceKeys;
};

struct Convertor
{
    int toVer;
    ConvertorStep step;
};

// Class name -> (from, to) -> converter.
using ConvertorTable = QMap<QString, QMap<QPair<int, int>, ConvertorStep>>;

ConvertorTable& convertorTable()
{
    static ConvertorTable table;
    return table;
}

// The registered step for version v: the greatest from <= v that moves
// forward (ties: the greatest to).
bool findConvertor(const QString& className, int v, Convertor& found)
{
    const auto& steps = convertorTable().value(className);
    bool ok = false;
    int bestFrom = 0;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        const int from = it.key().first;
        const int to = it.key().second;
        if (from > v || to <= v)
            continue;
        // With v at 1 and steps 0 to 3, 1 to 2 and 1 to 3 registered, 1 to 3 wins: the greatest
        // start comes first, then the greatest end.
        if (!ok || from > bestFrom || (from == bestFrom && to > found.toVer)) {
            ok = true;
            bestFrom = from;
            found = {to, it.value()};
        }
    }
    return ok;
}

const QString kParams = QStringLiteral("params");
const QString kClassName = QStringLiteral("className");
const QString kVersion = QStringLiteral("version");
const QString kChildren = QStringLiteral("_children_");

// A value that says nothing: the parameter's default stands in for it.
bool isEmptyValue(const QVariant& value, bool converted)
{
    if (!value.isValid())
        return true;
    // Without a conversion an empty string or a non-finite number counts as a given value; after
    // one, both yield to the default.
    if (!converted)
        return false;
    if (value.userType() == QMetaType::QString && value.toString().isEmpty())
        return true;
    return !ParamRules::isFinite(value);
}

bool holdsAny(const QVariantMap& preset, const QStringList& keys)
{
    for (const QString& key : keys) {
        if (preset.contains(key))
            return true;
    }
    return false;
}

} // namespace

void Imagecore::detail::emitNotify(QObject* object, const QMetaProperty& property)
{
    const QMetaMethod notify = property.notifySignal();
    if (notify.parameterCount() == 0) {
        notify.invoke(object, Qt::DirectConnection);
        return;
    }
    QVariant value = property.read(object);
    const int argType = notify.parameterType(0);
    if (argType == QMetaType::QVariant) {
        notify.invoke(object, Qt::DirectConnection, Q_ARG(QVariant, value));
        return;
    }
    // The generic argument below passes a raw pointer under a type name, so the value must first
    // have exactly the type that the signal declares.
    if (value.userType() != argType && !value.convert(argType)) {
        qWarning() << "Imagecore::emitNotify() - cannot pass" << property.name() << "to" << notify.methodSignature();
        return;
    }
    notify.invoke(object, Qt::DirectConnection, QGenericArgument(value.typeName(), value.constData()));
}

TEBase::TEBase(QObject* parent)
    : QObject(parent)
{
    Imagecore::detail::registerFrameworkTypes();
    m_state.insert(kParams, QVariantMap());
}

TEBase::TEBase(const QString& className, int version, QObject* parent)
    : TEBase(parent)
{
    m_className = className;
    m_version = version;
    paramsChangedEnabled = true;
}

TEBase::~TEBase() = default;

int TEBase::ver(int major, int minor)
{
    // ver(1, 2) is 10200; versions compare in the right order as long as minor stays below 100.
    return major * 10000 + minor * 100;
}

QVariantMap TEBase::defaultParams() const
{
    return s_defaultParams[m_className];
}

void TEBase::setStateData(const QVariantMap& state)
{
    m_state = state;
}

void TEBase::resetParams(const QStringList& keys)
{
    const QVariantMap before = m_state;
    QVariantMap p = params();
    // An empty list means all parameters that have a default; a name without one is passed over
    // and keeps its value.
    const QStringList names = keys.isEmpty() ? QStringList(m_defaults.keys()) : keys;
    for (const QString& name : names) {
        const auto it = m_defaults.constFind(name);
        if (it != m_defaults.cend())
            p.insert(name, it.value());
    }
    storeParams(p);
    emitChangedSignals(before);
}

void TEBase::finalizeConstructor(const QString& className, int version)
{
    m_className = className;
    m_version = version;
    s_defaultParams[className] = m_defaults;
    registerPendingConvertors();
    paramsChangedEnabled = true;
}

QString TEBase::presetError(const QVariantMap& preset) const
{
    const auto it = preset.constFind(kClassName);
    if (it != preset.cend() && it.value().toString() != m_className)
        return QStringLiteral("class mismatch: %1 %2").arg(m_className, it.value().toString());
    // A preset without a version is taken as version 0. If the step from there names source keys
    // and the preset has none of them, it is refused; a step without such keys lets it pass.
    Convertor first{};
    if (!preset.contains(kVersion) && m_version > 0 && findConvertor(m_className, 0, first)
        && !first.step.sourceKeys.isEmpty() && !holdsAny(preset, first.step.sourceKeys))
        return QStringLiteral("not a preset of this effect");
    return QString();
}

void TEBase::presetToParams(const QVariantMap& preset, QVariantMap& params)
{
    const QString error = presetError(preset);
    // On an error params is left untouched.
    if (!error.isEmpty()) {
        qWarning() << "TEBase::presetToParams() -" << error;
        return;
    }
    QVariantMap result = preset;
    int v = preset.value(kVersion).toInt();
    bool converted = false;
    // findConvertor() returns steps that end beyond v, so v grows each round and the loop ends.
    // With m_version 10200 and steps 0 to 10000 and 10000 to 10200, a preset without a version
    // takes two rounds; if a step is missing, what was converted so far is kept.
    while (v < m_version) {
        Convertor step{};
        if (!findConvertor(m_className, v, step)) {
            qWarning() << "TEBase::presetToParams() - no converter for" << m_className << "from version" << v;
            break;
        }
        result = step.step.convertor(result);
        v = step.toVer;
        converted = true;
    }
    // Removed after the loop, so the converters can still read these keys.
    result.remove(kClassName);
    result.remove(kVersion);
    result.remove(kChildren);
    for (auto it = m_defaults.cbegin(); it != m_defaults.cend(); ++it) {
        const auto given = result.constFind(it.key());
        if (given == result.cend() || isEmptyValue(given.value(), converted))
            result.insert(it.key(), it.value());
    }
    params = result;
}

void TEBase::addPresetConvertor(int fromVer, int toVer, PresetConvertor convertor, const QStringList& sourceKeys)
{
    // Steps added in a constructor, before the class name is known, wait here until
    // finalizeConstructor() files them.
    m_pendingConvertors.append({fromVer, toVer, convertor, sourceKeys});
    if (!m_className.isEmpty())
        registerPendingConvertors();
}

void TEBase::registerPendingConvertors()
{
    auto& steps = convertorTable()[m_className];
    // The table outlives the instances, and inserting under the same pair of versions replaces the
    // step, so further instances of a class do not pile up duplicates.
    for (const PendingConvertor& c : qAsConst(m_pendingConvertors))
        steps.insert(qMakePair(c.fromVer, c.toVer), ConvertorStep{c.convertor, c.sourceKeys});
    m_pendingConvertors.clear();
}

void TEBase::emitChangedSignals(const QVariantMap& stateBefore)
{
    const QVariantMap paramsBefore = stateBefore.value(kParams).toMap();
    const QVariantMap paramsNow = params();
    const QMetaObject* meta = metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.hasNotifySignal())
            continue;
        const QString name = QString::fromLatin1(property.name());
        bool changed = false;
        // A name found in the parameter maps is compared there, others in the state itself. params
        // is passed over because paramsChanged() follows once at the end.
        if (paramsBefore.contains(name) || paramsNow.contains(name))
            changed = paramsBefore.value(name) != paramsNow.value(name);
        else if (name != kParams)
            changed = stateBefore.value(name) != m_state.value(name);
        if (!changed)
            continue;
        Imagecore::detail::emitNotify(this, property);
    }
    if (paramsBefore != paramsNow)
        emit paramsChanged();
}
