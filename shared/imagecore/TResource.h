#pragma once

#include "ImagecoreExport.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QString>

// A named resource of the shared resource folder: name (for texture files the
// GUID) and type (for texture files "TextureEffectV1"). A plain value: copies
// are independent. QML reads the name as `guid`.
class IMAGECORE_EXPORT TResource
{
    Q_GADGET
    Q_PROPERTY(QString guid READ name CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)

public:
    // A non-empty name without a type logs a warning; the object is still complete.
    TResource(const QString& name = QString(), const QString& type = QString());

    QString name() const { return m_name; }
    QString type() const { return m_type; }

    bool operator==(const TResource& other) const { return m_name == other.m_name && m_type == other.m_type; }
    bool operator!=(const TResource& other) const { return !(*this == other); }

    // Registers the meta-type "TResource" with its comparator and its stream and
    // debug operators, so QVariant equality and TJson work. Runs once; also on
    // every construction, since modules may use the type before Imagecore::init.
    static void registerMetaType();

private:
    QString m_name;
    QString m_type;
};

IMAGECORE_EXPORT QDataStream& operator<<(QDataStream& stream, const TResource& resource);
IMAGECORE_EXPORT QDataStream& operator>>(QDataStream& stream, TResource& resource);
IMAGECORE_EXPORT QDebug operator<<(QDebug debug, const TResource& resource);

Q_DECLARE_METATYPE(TResource)
