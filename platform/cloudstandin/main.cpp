// zv-cloud-standin --port N [--accounts FILE]: the stand-in community service
// on 127.0.0.1; prints one line per request (method and path).
#include "CloudStandin.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in community service on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption("port", "Port to listen on.", "N");
    const QCommandLineOption accountsOption("accounts", "Accounts, one per line: user,password,email,true name,display name.", "FILE");
    parser.addOptions({portOption, accountsOption});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port == 0 || port > 65535) {
        std::fprintf(stderr, "zv-cloud-standin: --port N (1-65535) is required\n");
        return 2;
    }
    CloudStandin standin;
    if (parser.isSet(accountsOption)) {
        QString error;
        if (!standin.data().loadAccounts(parser.value(accountsOption), &error)) {
            std::fprintf(stderr, "zv-cloud-standin: %s: %s\n", qPrintable(parser.value(accountsOption)), qPrintable(error));
            return 2;
        }
    }
    if (!standin.listen(quint16(port))) {
        std::fprintf(stderr, "zv-cloud-standin: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    QObject::connect(&standin, &CloudStandin::requestReceived, [](const QString& method, const QString& path) {
        std::printf("%s %s\n", qPrintable(method), qPrintable(path));
        std::fflush(stdout);
    });
    return app.exec();
}
