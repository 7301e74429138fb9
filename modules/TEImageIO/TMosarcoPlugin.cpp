/*
 * Makes the module's two effects known twice under the same names: to QML under the engine's uri,
 * and to TEFactory with the functions that create each effect and its worker.
 */
#include "TMosarcoPlugin.h"

#include "TEFactory.h"
#include "TImageExport.h"
#include "TImageExportWorker.h"
#include "TImageImport.h"
#include "TImageImportWorker.h"

#include <QtQml>

TMosarcoPlugin::TMosarcoPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void TMosarcoPlugin::registerTypes(const char* uri)
{
    qmlRegisterType<TImageImport>(uri, 1, 0, "TImageImport");
    // QML can name the enum values through this type, but trying to create one yields the message
    // below.
    qmlRegisterUncreatableMetaObject(ImageReaderProcess::staticMetaObject, uri, 1, 0, "ImageReaderProcess",
                                     QStringLiteral("ImageReaderProcess holds the outcomes of a read"));
    TEFactory::registerClass(QStringLiteral("TImageImport"), createTImageImport, createTImageImportWorker,
                             QVariantMap(), false);
    qmlRegisterType<TImageExport>(uri, 1, 0, "TImageExport");
    TEFactory::registerClass(QStringLiteral("TImageExport"), createTImageExport, createTImageExportWorker,
                             QVariantMap(), false);
}
