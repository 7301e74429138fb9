// Starts the preset store once, as the program's start-up does, on the
// offline storage given as the only argument; exits 0 when the store reported
// databaseUp. The store-file tests run and kill it.
#include "Imagecore.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <offline storage folder>\n", argv[0]);
        return 2;
    }
    const QString storage = QString::fromLocal8Bit(argv[1]);
    Imagecore::init(storage + "/../shared/", QUrl(), QDir::cleanPath(storage + "/../zmrc"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZV_QML_IMPORT_DIR));
    engine.setOfflineStoragePath(storage);
    QQmlComponent component(&engine);
    component.setData("import TPresets 1.0\nTDatabase { property bool up: false; onDatabaseUp: up = true }", QUrl());
    QScopedPointer<QObject> store(component.create());
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }
    return store->property("up").toBool() ? 0 : 3;
}
