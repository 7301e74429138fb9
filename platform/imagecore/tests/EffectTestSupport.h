#pragma once

// Helpers of the effect tests: waiting on the GUI thread while the image
// server works, a running server per test, and an ordered log of an object's
// signals.

#include "TImpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace effecttest {

// Serves the GUI event loop until condition holds; false after msec.
inline bool waitFor(const std::function<bool()>& condition, int msec = 20000)
{
    QDeadlineTimer deadline(msec);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Lets queued GUI-thread work run for a while (for "nothing arrives" checks).
inline void settle(int msec = 150)
{
    waitFor([] { return false; }, msec);
}

// A test with a ready image server.
class ServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_server = std::make_unique<TImpServer>();
        m_server->componentComplete();
        ASSERT_TRUE(waitFor([&] { return m_server->isReady(); }));
    }

    std::unique_ptr<TImpServer> m_server;
};

// Records every signal of an object in emission order. A "<name>Changed"
// signal of a property is logged as "<name>=<value at emission>", others by
// name. (Connected like QSignalSpy: one invisible slot behind qt_metacall.)
class SignalLog : public QObject
{
public:
    explicit SignalLog(QObject* target)
        : m_target(target)
    {
        const QMetaObject* meta = target->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed"
                && method.name() != "objectNameChanged")
                QMetaObject::connect(target, i, this, QObject::staticMetaObject.methodCount(), Qt::DirectConnection);
        }
    }

    int qt_metacall(QMetaObject::Call call, int id, void** args) override
    {
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        record();
        return -1;
    }

    // The entries since the last take.
    QStringList take()
    {
        QStringList entries = m_entries;
        m_entries.clear();
        return entries;
    }

private:
    void record()
    {
        const QString name = QString::fromLatin1(m_target->metaObject()->method(senderSignalIndex()).name());
        const QString key = name.endsWith("Changed") ? name.chopped(7) : QString();
        const int property = key.isEmpty() ? -1 : m_target->metaObject()->indexOfProperty(key.toLatin1());
        if (property < 0) {
            m_entries.append(name);
            return;
        }
        m_entries.append(key + "=" + format(m_target->metaObject()->property(property).read(m_target)));
    }

    static QString format(const QVariant& value)
    {
        if (value.userType() == QMetaType::QPointF)
            return QString("(%1,%2)").arg(value.toPointF().x()).arg(value.toPointF().y());
        if (value.userType() == QMetaType::Float || value.userType() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', 4);
        return value.toString();
    }

    QObject* m_target;
    QStringList m_entries;
};

} // namespace effecttest
