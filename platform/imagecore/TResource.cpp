/*
 * Gives a name and type pair the behaviour of a Qt value: construction registers the type, and the
 * stream operators write and read the two strings in one order, name first.
 */
#include "TResource.h"

TResource::TResource(const QString& name, const QString& type)
    : m_name(name), m_type(type)
{
    registerMetaType();
    if (!m_name.isEmpty() && m_type.isEmpty())
        qWarning() << "ERROR!!! - TResource type is missing:" << m_name << m_type << "<<<<";
}

void TResource::registerMetaType()
{
    // The static's initialiser runs once, even with several threads constructing resources; later
    // calls only test that it has run.
    static const bool registered = [] {
        qRegisterMetaType<TResource>("TResource");
        qRegisterMetaTypeStreamOperators<TResource>("TResource");
        QMetaType::registerEqualsComparator<TResource>();
        QMetaType::registerDebugStreamOperator<TResource>();
        return true;
    }();
    Q_UNUSED(registered);
}

QDataStream& operator<<(QDataStream& stream, const TResource& resource)
{
    return stream << resource.name() << resource.type();
}

QDataStream& operator>>(QDataStream& stream, TResource& resource)
{
    QString name;
    QString type;
    stream >> name >> type;
    // Assigns a whole new object, so a value read from a stream passes the constructor's check
    // too.
    resource = TResource(name, type);
    return stream;
}

QDebug operator<<(QDebug debug, const TResource& resource)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "TResource(" << resource.name() << ", " << resource.type() << ')';
    return debug;
}
