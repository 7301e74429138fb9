#pragma once
// Keeps every log message of a test run so that a test can count them.
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

namespace zvtest {

class LogRecorder
{
public:
    // Puts the recorder in front of the current handler. Installing it again
    // (after another handler went in front) keeps what it forwards to.
    static void install()
    {
        const QtMessageHandler current = qInstallMessageHandler(record);
        if (current != record)
            previous() = current;
    }
    static void uninstall() { qInstallMessageHandler(previous()); }

    // Records the messages logged while it lives, from an empty log.
    class Scope
    {
    public:
        Scope()
        {
            clear();
            install();
        }
        ~Scope() { uninstall(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static void clear()
    {
        QMutexLocker lock(&mutex());
        store().clear();
    }

    // The lines since the last clear, all of them or those of one type.
    static QStringList lines()
    {
        QMutexLocker lock(&mutex());
        QStringList all;
        for (const Line& line : store())
            all << line.text;
        return all;
    }
    static QStringList lines(QtMsgType type)
    {
        QMutexLocker lock(&mutex());
        return ofType(type);
    }

    // The lines of one type since the last clear, clearing the log.
    static QStringList take(QtMsgType type)
    {
        QMutexLocker lock(&mutex());
        const QStringList taken = ofType(type);
        store().clear();
        return taken;
    }

    // The lines since the last clear that contain text.
    static QStringList matching(const QString& text) { return lines().filter(text); }
    static int count(const QString& text) { return int(matching(text).size()); }

    // The lines since the last clear that start with text.
    static QStringList startingWith(const QString& text)
    {
        QStringList found;
        for (const QString& line : lines())
            if (line.startsWith(text))
                found << line;
        return found;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        {
            QMutexLocker lock(&mutex());
            store().append({type, message});
        }
        if (previous())
            previous()(type, context, message);
    }

    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    // The caller holds the lock.
    static QStringList ofType(QtMsgType type)
    {
        QStringList found;
        for (const Line& line : store())
            if (line.type == type)
                found << line.text;
        return found;
    }

    struct Line
    {
        QtMsgType type;
        QString text;
    };
    static QVector<Line>& store()
    {
        static QVector<Line> l;
        return l;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler p = nullptr;
        return p;
    }
};

} // namespace zvtest
