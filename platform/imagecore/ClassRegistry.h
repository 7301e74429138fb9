#pragma once

// The registry behind TEFactory and TNodeFactory: named entries in
// registration order behind one mutex (plug-ins register on the GUI thread,
// the server thread creates workers). Entry needs a QString member `name`.

#include <QDebug>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

template <typename Entry>
class ClassRegistry
{
public:
    // A name registered again replaces the earlier entry, with a warning
    // prefixed by caller ("TEFactory::registerClass()").
    void add(const Entry& entry, const char* caller)
    {
        QMutexLocker lock(&m_mutex);
        for (Entry& e : m_entries) {
            if (e.name == entry.name) {
                qWarning() << caller << "- class registered again, the later registration replaces the earlier:"
                           << entry.name;
                e = entry;
                return;
            }
        }
        m_entries.append(entry);
    }

    bool contains(const QString& name) const
    {
        QMutexLocker lock(&m_mutex);
        return find(name) != nullptr;
    }

    // One member of the named entry; a value-initialised one (null for the
    // create functions) when the name is not registered.
    template <typename Field>
    Field field(const QString& name, Field Entry::*member) const
    {
        QMutexLocker lock(&m_mutex);
        const Entry* e = find(name);
        return e ? e->*member : Field();
    }

    // The names of the entries keep accepts, in registration order.
    template <typename Keep>
    QStringList names(Keep keep) const
    {
        QMutexLocker lock(&m_mutex);
        QStringList result;
        for (const Entry& e : m_entries) {
            if (keep(e))
                result.append(e.name);
        }
        return result;
    }

private:
    const Entry* find(const QString& name) const
    {
        for (const Entry& e : m_entries) {
            if (e.name == name)
                return &e;
        }
        return nullptr;
    }

    mutable QMutex m_mutex;
    QList<Entry> m_entries;
};
