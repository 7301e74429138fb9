/*
 * Joins two tables by class name and registers each match with QML and with the node factory.
 * rows() supplies the texts, categories and child lists, bindings() the meta-object and creation
 * functions. registerNodeClasses puts the bindings in a hash, then walks the rows in order and
 * passes over those without a binding. Rows refer to their child lists through member pointers,
 * which are resolved against one ClassLists object built for the call.
 */
#include "NLFRegistration.h"

#include "NLFBoundClasses.h"
#include "NLFResources.h"
#include "TNodeInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QUrl>
#include <QtQml>

namespace NLF {

namespace {

// One instance per class gives functions of the same signature, so a plain pointer to each fits
// into Binding::registerQmlType.
template <typename T>
void registerQml(const char* uri, const char* qmlName)
{
    qmlRegisterType<T>(uri, 1, 0, qmlName);
}

} // namespace

ClassLists::ClassLists()
{
    elementClasses = QStringList{"GStarBurstSunRays", "GStarBurstFanRays", "GStarBurstSunRaysLong",
                                 "GStarBurstSunRaysDense", "GStarBurstSunRaysSymmetric", "GStarBurstSnowGlow",
                                 "GGlowDiscFading", "GGlowRing", "GGlowEdgeRing", "GChromaHoop", "GSpotLight",
                                 "GStreakCombo", "GStreakBumpCombo", "GLensTextureCombo", "GSpreadCombo",
                                 "GLightMask"};
    // The lists build on one another, so elementClasses has to be filled before this line and
    // groups before the exclusion lists. A class added to elementClasses also reaches the two
    // lists derived from it.
    positionGroupChildClasses = elementClasses;
    positionGroupChildClasses.removeAll(QStringLiteral("GSpreadCombo"));
    const QStringList groups{"GGroupOnXY", "GGroupOnRay"};
    rayGroupExcludeChildren = groups;
    positionGroupExcludeChildren = groups + QStringList{"GSpreadCombo"};
    lightFlareElementNode_excludeChildren = groups + elementClasses;
    streakSmoothBumpExcludeChildren = groups + QStringList{"GLightScatterOcclusionPostProcess"};
    v2ElementClasses = QStringList{"V2GlowDiscFading", "V2GlowRing", "V2StreakCombo", "V2StreakBumpCombo",
                                   "V2SpotLight", "V2ChromaHoop", "V2LensTextureCombo", "V2SpreadCombo",
                                   "V2NorthStar", "V2StarBurstSunRaysSymmetric", "V2SnowGlowVer2",
                                   "V2StarBurstFanRays", "V2StarBurstSnowGlow", "V2StarBurstNormalSunRays",
                                   "V2StarBurstSunRaysDense", "V2StarBurstSunRaysLong", "V2LightMask",
                                   "V2LoadImageDrawIt"};
}

// The text serves as the hash key in registerNodeClasses as well as the source for translation, so
// rewording it also changes which translation is found.
const char* categoryText(Category category)
{
    switch (category) {
    case ZorudOdori:
        return "Zorud Odori";
    case ZorudOdoriDeveloperUse:
        return "Zorud Odori DeveloperUse";
    case Hidden:
        return "Hidden";
    case A2ZorudOdori:
        return "A2 Zorud Odori";
    case V2LightFlareDeveloper:
        return "V2 LightFlare Developer";
    }
    return "";
}

QString translated(const char* text)
{
    // Qt returns the source text itself when no translation is installed for it.
    return QCoreApplication::translate("QQmlExtensionPlugin", text);
}

// The class name is only turned into a string here, so a row can name a class whose header is not
// included.
QList<Row> rows()
{
    return {
#define NLF_ROW(Class, qmlName, text, category, icon, preferred, exclude) \
    {#Class, qmlName, text, category, icon, &ClassLists::preferred, &ClassLists::exclude},
#include "NLFRegistration.def"
#undef NLF_ROW
    };
}

// Here the class itself is used: its type must be complete and its two create functions declared,
// which is why the headers of the bound classes are included above.
QList<Binding> bindings()
{
    return {
#define NLF_BOUND(Class) {#Class, &Class::staticMetaObject, &registerQml<Class>, create##Class, create##Class##Worker},
#include "NLFBoundClasses.def"
#undef NLF_BOUND
    };
}

QUrl panelUrl(const char* className)
{
    return QUrl(QStringLiteral("qrc:/NLightFlare/%1GUI.qml").arg(QLatin1String(className)));
}

QUrl iconUrl(const char* icon)
{
    // The first character is read directly, so icon must not be null; a row without an icon passes
    // an empty text and gets an empty URL instead of the bare folder.
    return *icon ? QUrl(QStringLiteral("qrc:/NLightFlare/icons/") + QLatin1String(icon)) : QUrl();
}

void registerNodeClasses(const char* uri)
{
    nlfInitResources();
    QHash<QString, QString> categories;
    // Each category is translated once. A new enum value has to be added to this list too, or
    // value() below silently yields an empty category.
    for (Category c : {ZorudOdoriDeveloperUse, ZorudOdori, Hidden, A2ZorudOdori, V2LightFlareDeveloper})
        categories.insert(categoryText(c), translated(categoryText(c)));
    const ClassLists lists;
    qDebug() << "lightFlareElementNode_excludeChildren: " << lists.lightFlareElementNode_excludeChildren;
    qDebug() << "end priting lightFlareElementNode_excludeChildren";

    QHash<QString, Binding> bound;
    // insert replaces an earlier entry with the same key, so of two bindings for one class name
    // the later wins.
    for (const Binding& b : bindings())
        bound.insert(QLatin1String(b.className), b);
    for (const Row& row : rows()) {
        const auto it = bound.constFind(QLatin1String(row.className));
        if (it == bound.constEnd())
            continue;
        it->registerQmlType(uri, row.qmlName);
        const TNodeInfo info(translated(row.text), categories.value(categoryText(row.category)), iconUrl(row.icon),
                             QString(), lists.*row.preferredClasses, QStringList(), lists.*row.excludeChildren);
        // The factory key comes from the meta-object, while the panel file is found by the row's
        // own class name.
        TNodeFactory::registerNodeClass(QLatin1String(it->metaObject->className()), it->create, it->createWorker,
                                        panelUrl(row.className), info);
    }
}

} // namespace NLF
