/*
 * Makes the layer known in two places: the QML engine gets the type, the registry gets the
 * factories and the display data.
 */
#include "AdjustPlugin.h"

#include "Adjust.h"
#include "AdjustResources.h"
#include "TEFactory.h"

#include <QCoreApplication>
#include <QtQml>

AdjustPlugin::AdjustPlugin(QObject* parent)
    : QQmlExtensionPlugin(parent)
{
}

void AdjustPlugin::registerTypes(const char* uri)
{
    adjustInitResources();
    QVariantMap info;
    // Translated once, at registration: a translator installed later does not change the stored
    // text.
    info[QStringLiteral("text")] = QCoreApplication::translate("AdjustPlugin", "Basic Adjustment");
    info[QStringLiteral("qml")] = QStringLiteral("qrc:/Adjust/AdjustGUI.qml");
    info[QStringLiteral("desc")] = QCoreApplication::translate("AdjustPlugin", "Basic Adjustment bla bla");
    info[QStringLiteral("icon")] = QString();
    qmlRegisterType<Adjust>(uri, 1, 0, "Adjust");
    TEFactory::registerClass(QStringLiteral("Adjust"), createAdjust, createAdjustWorker, info, true);
}
