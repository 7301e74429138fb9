#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// A tool's parameter by key: a float as stored, anything else converted; a
// missing key or a value that does not convert reads as 0.
inline float toolParam(const QMap<QString, QVariant>& params, const QString& key)
{
    bool ok = false;
    const float value = params.value(key).toFloat(&ok);
    return ok ? value : 0.f;
}
