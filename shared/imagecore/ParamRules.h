#pragma once

#include <QPointF>
#include <QVariant>
#include <cmath>

// The two rules every parameter accessor shares, on the object side (TEBase)
// and the worker side (TEBaseWorker): how a stored value is read as a type,
// and when a new value counts as a change.
namespace ParamRules {

// The stored value if it holds T, else QVariant's conversion to T when that
// succeeds, else T's empty value (also for an absent, invalid entry).
template <typename T>
T fromVariant(const QVariant& stored)
{
    const int typeId = qMetaTypeId<T>();
    if (stored.userType() == typeId)
        return stored.value<T>();
    if (!stored.isValid())
        return T();
    QVariant converted(stored);
    if (converted.convert(typeId))
        return converted.value<T>();
    return T();
}

// A QVariant parameter is read as stored.
template <>
inline QVariant fromVariant<QVariant>(const QVariant& stored)
{
    return stored;
}

// A NaN or an infinity stands for no usable number; workers read the default
// in its place.
template <typename T>
bool isFinite(const T&)
{
    return true;
}

template <>
inline bool isFinite<float>(const float& value)
{
    return std::isfinite(value);
}

template <>
inline bool isFinite<double>(const double& value)
{
    return std::isfinite(value);
}

template <>
inline bool isFinite<QPointF>(const QPointF& value)
{
    return std::isfinite(value.x()) && std::isfinite(value.y());
}

// A stored float, double or point holding a NaN or an infinity.
template <>
inline bool isFinite<QVariant>(const QVariant& value)
{
    switch (int(value.userType())) {
    case QMetaType::Float:
        return isFinite(value.value<float>());
    case QMetaType::Double:
        return isFinite(value.value<double>());
    case QMetaType::QPointF:
        return isFinite(value.value<QPointF>());
    default:
        return true;
    }
}

// Inequality unless a type has its own rule below (int, bool, double, QString,
// QColor, QUrl, QVariantMap, TSMat, TResource and enums such as
// TTreeNodeLayer::BlendMode compare with their operator!=).
template <typename T>
bool differs(const T& oldValue, const T& newValue)
{
    return oldValue != newValue;
}

// Sliders jitter: a float changes only by more than 1e-6, computed in single
// precision. Writing a NaN is no change; a stored NaN (a preset's) gives way
// to any number, so a control can always mend it.
template <>
inline bool differs<float>(const float& oldValue, const float& newValue)
{
    if (std::isnan(oldValue))
        return !std::isnan(newValue);
    return std::fabs(oldValue - newValue) > 1e-6f;
}

// Points change when x or y moves by more than 1e-6 (double precision).
template <>
inline bool differs<QPointF>(const QPointF& oldValue, const QPointF& newValue)
{
    return std::fabs(oldValue.x() - newValue.x()) > 1e-6 || std::fabs(oldValue.y() - newValue.y()) > 1e-6;
}

// A stored variant that wraps a variant is unwrapped once before comparing.
template <>
inline bool differs<QVariant>(const QVariant& oldValue, const QVariant& newValue)
{
    if (oldValue.userType() == QMetaType::QVariant)
        return oldValue.value<QVariant>() != newValue;
    return oldValue != newValue;
}

} // namespace ParamRules
