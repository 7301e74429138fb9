/*
 * Routes Qt's log messages, once install has run, through handleMessage, which ignores the source
 * context and prints level and text to stderr.
 */
#include "ZnMessageHandler.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>

namespace {

const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug";
    case QtInfoMsg:
        return "Info";
    case QtWarningMsg:
        return "Warning";
    case QtCriticalMsg:
        return "Critical";
    case QtFatalMsg:
        return "Fatal";
    }
    return "Debug";
}

void handleMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n", levelName(type), text.constData());
    // Qt ends the program after the handler returns from a fatal message, so nothing may stay
    // buffered.
    std::fflush(stderr);
}

} // namespace

void ZnMessageHandler::install()
{
    qInstallMessageHandler(handleMessage);
}
