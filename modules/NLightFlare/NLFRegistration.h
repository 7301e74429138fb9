#pragma once

#include "TNodeFactory.h"

#include <QList>
#include <QString>
#include <QStringList>

class QMetaObject;

namespace NLF {

enum Category { ZorudOdori, ZorudOdoriDeveloperUse, Hidden, A2ZorudOdori, V2LightFlareDeveloper };

// The named child lists of the registration, built anew for each call.
struct ClassLists
{
    ClassLists();

    QStringList none;
    QStringList elementClasses;
    QStringList positionGroupChildClasses;
    QStringList rayGroupExcludeChildren;
    QStringList positionGroupExcludeChildren;
    QStringList lightFlareElementNode_excludeChildren;
    QStringList streakSmoothBumpExcludeChildren;
    QStringList v2ElementClasses;
};

// One row of NLFRegistration.def; the list members are those of ClassLists.
struct Row
{
    const char* className;
    const char* qmlName;
    const char* text;
    Category category;
    const char* icon;
    QStringList ClassLists::*preferredClasses;
    QStringList ClassLists::*excludeChildren;
};

// What a linked class brings to its row.
struct Binding
{
    const char* className;
    const QMetaObject* metaObject;
    void (*registerQmlType)(const char* uri, const char* qmlName);
    TNodeFactory::CreateFunction create;
    TNodeFactory::CreateWorkerFunction createWorker;
};

// The source texts, translated in the context "QQmlExtensionPlugin".
const char* categoryText(Category category);
QString translated(const char* text);

QList<Row> rows();
QList<Binding> bindings();
// "qrc:/NLightFlare/<class>GUI.qml"; an icon file under icons/, or empty.
QUrl panelUrl(const char* className);
QUrl iconUrl(const char* icon);

// The resources, the two debug lines, then every bound row in table order:
// its QML type under uri, then its class with TNodeFactory.
void registerNodeClasses(const char* uri);

} // namespace NLF
