// A second installation of the program for the community tests, in a process
// of its own (the local storage shares one connection per database name in a
// process): its entry document on a fresh storage, with the settings of the
// given organisation and application. Each line on the standard input is an
// expression evaluated in the entry document (tDatabase is its facade, syncs
// counts the ended synchronisations); its result goes out as one line of JSON.
#include "Imagecore.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <organisation> <application>\n", argv[0]);
        return 2;
    }
    QCoreApplication::setOrganizationName(QString::fromLocal8Bit(argv[1]));
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir home;
    Imagecore::init(home.path() + "/coredata/", QUrl(), QDir::cleanPath(home.path() + "/zmrc"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZV_QML_IMPORT_DIR));
    engine.setOfflineStoragePath(home.path() + "/storage");
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\nimport TBase 1.0\nimport TPresets 1.0\n"
                      "Item { property real fontSizeStd: 11\n"
                      "  property int syncs: 0\n"
                      "  property alias tDatabase: _facade\n"
                      "  TDatabaseInterface { id: _facade }\n"
                      "  Connections { target: _facade.dbSync; function onEndSync() { syncs++ } }\n"
                      "  QtObject { id: tLogin; function open(show) {} }\n"
                      "  QtObject { id: tImportBrush; function open(show) {} }\n}\n",
                      QUrl(QStringLiteral("qrc:/CloudProfile.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            app.quit();
            return;
        }
        QQmlExpression expression(engine.contextForObject(root.get()), root.get(),
                                  QStringLiteral("JSON.stringify((function () { return %1; })())")
                                      .arg(QString::fromStdString(line)));
        const QString result = expression.evaluate().toString();
        if (expression.hasError())
            std::fprintf(stderr, "CloudProfile: %s\n", qPrintable(expression.error().toString()));
        std::printf("%s\n", qPrintable(result.isEmpty() ? QStringLiteral("null") : result));
        std::fflush(stdout);
    });
    return app.exec();
}
