// Starts the preset store once, as the program's start-up does, on the
// offline storage given as the first argument; exits 0 when the store reported
// databaseUp, and prints the store's report of a damaged file replaced
// ("report: kept=<file> salvaged=<presets>"). With "reset" it then rebuilds the store as the facade's action
// "Reset Database" does (and must report databaseUp again). The store-file
// tests run and kill it.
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
    const bool reset = argc == 3 && qstrcmp(argv[2], "reset") == 0;
    if (argc != 2 && !reset) {
        std::fprintf(stderr, "usage: %s <offline storage folder> [reset]\n", argv[0]);
        return 2;
    }
    const QString storage = QString::fromLocal8Bit(argv[1]);
    // The core's data folders beside the storage folder, in the test's own temporary place.
    Imagecore::init(storage + "/../coredata/", QUrl(), QDir::cleanPath(storage + "/../zmrc"));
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
    if (!store->property("up").toBool())
        return 3;
    // What the program would tell the person.
    const QString keptAs = store->property("damagedStoreKeptAs").toString();
    if (!keptAs.isEmpty())
        std::printf("report: kept=%s salvaged=%d\n", qPrintable(keptAs), store->property("salvagedPresets").toInt());
    if (reset) {
        store->setProperty("up", false);
        QMetaObject::invokeMethod(store.data(), "init", Q_ARG(QVariant, true), Q_ARG(QVariant, QVariant()));
        if (!store->property("up").toBool())
            return 4;
    }
    return 0;
}
