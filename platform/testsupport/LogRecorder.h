#pragma once
// Keeps every log message of a test run so that a test can count them.
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zvtest {

class LogRecorder
{
public:
    static void install() { previous() = qInstallMessageHandler(record); }
    static void uninstall() { qInstallMessageHandler(previous()); }

    static void clear()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
    }

    // The lines since the last clear that contain text.
    static QStringList matching(const QString& text)
    {
        QMutexLocker lock(&mutex());
        return lines().filter(text);
    }
    static int count(const QString& text) { return int(matching(text).size()); }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        {
            QMutexLocker lock(&mutex());
            lines() << message;
        }
        if (previous())
            previous()(type, context, message);
    }

    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler p = nullptr;
        return p;
    }
};

} // namespace zvtest
