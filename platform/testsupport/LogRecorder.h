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
    // What the recorder passes on to the handler it went in front of: every
    // message, or (Quiet) only critical and fatal ones, so that the debug
    // lines a test counts stay out of its output.
    enum class Output { Forward, Quiet };

    // One recorded message with where it came from.
    struct Entry
    {
        QtMsgType type;
        QString category;
        QString file;
        QString text;
    };

    // Puts the recorder in front of the current handler. Installing it again
    // (after another handler went in front) keeps what it forwards to.
    static void install(Output output = Output::Forward)
    {
        {
            QMutexLocker lock(&mutex());
            quiet() = output == Output::Quiet;
        }
        const QtMessageHandler current = qInstallMessageHandler(record);
        if (current != record)
            previous() = current;
    }
    static void uninstall() { qInstallMessageHandler(previous()); }

    // Records the messages logged while it lives, from an empty log.
    class Scope
    {
    public:
        explicit Scope(Output output = Output::Forward)
        {
            clear();
            install(output);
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

    // The messages since the last clear, with their type, category and file.
    static QVector<Entry> entries()
    {
        QMutexLocker lock(&mutex());
        return store();
    }

    // The lines since the last clear, all of them or those of one type.
    static QStringList lines()
    {
        QMutexLocker lock(&mutex());
        QStringList all;
        for (const Entry& entry : store())
            all << entry.text;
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
    static int countStartingWith(const QString& text) { return int(startingWith(text).size()); }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        bool forward = true;
        {
            QMutexLocker lock(&mutex());
            store().append({type, QString::fromLatin1(context.category), QString::fromLatin1(context.file), message});
            forward = !quiet() || type == QtCriticalMsg || type == QtFatalMsg;
        }
        if (forward && previous())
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
        for (const Entry& entry : store())
            if (entry.type == type)
                found << entry.text;
        return found;
    }

    static QVector<Entry>& store()
    {
        static QVector<Entry> l;
        return l;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler p = nullptr;
        return p;
    }
    static bool& quiet()
    {
        static bool q = false;
        return q;
    }
};

} // namespace zvtest
