/*
 * Answers questions about node classes by name. Panel, description, icon and text come from
 * TNodeFactory when the class is registered there and from TEFactory otherwise. The lists of
 * classes offered below a node are all filtered by offeredClasses, so categories and their classes
 * always agree.
 */
#include "TNodeClassInfo.h"

#include "TEFactory.h"
#include "TNodeFactory.h"

namespace {

// Classes in this category are never offered; the comparison is exact, including case.
const QString kHidden = QStringLiteral("Hidden");

QString fallbackInfo(const QString& cls, const char* key)
{
    // A missing entry gives an empty string, and so an empty QUrl in the callers that build one.
    return TEFactory::info(cls).value(QLatin1String(key)).toString();
}

} // namespace

TNodeClassInfo::TNodeClassInfo(QObject* parent)
    : QObject(parent)
{
}

TNodeClassInfo::~TNodeClassInfo() = default;

QUrl TNodeClassInfo::guiQML(const QString& cls) const
{
    if (TNodeFactory::isRegistered(cls))
        return TNodeFactory::panelUrl(cls);
    return QUrl(fallbackInfo(cls, "qml"));
}

QString TNodeClassInfo::desc(const QString& cls) const
{
    if (TNodeFactory::isRegistered(cls))
        return TNodeFactory::info(cls).desc;
    return fallbackInfo(cls, "desc");
}

QUrl TNodeClassInfo::icon(const QString& cls) const
{
    if (TNodeFactory::isRegistered(cls))
        return TNodeFactory::info(cls).icon;
    return QUrl(fallbackInfo(cls, "icon"));
}

QString TNodeClassInfo::text(const QString& cls) const
{
    if (TNodeFactory::isRegistered(cls))
        return TNodeFactory::info(cls).text;
    return fallbackInfo(cls, "text");
}

QStringList TNodeClassInfo::preferredClasses(const QString& cls) const
{
    return TNodeFactory::info(cls).preferredClasses;
}

QList<QPair<QString, QString>> TNodeClassInfo::offeredClasses(const QString& cls) const
{
    const QStringList excluded = TNodeFactory::info(cls).excludeChildren;
    QList<QPair<QString, QString>> offered;
    for (const QString& name : TNodeFactory::classNames()) {
        const QString category = TNodeFactory::info(name).category;
        // The category travels with the name so that the two methods below need not look it up
        // again.
        if (category != kHidden && !excluded.contains(name))
            offered.append({name, category});
    }
    return offered;
}

QStringList TNodeClassInfo::categoryList(const QString& cls) const
{
    QStringList categories;
    for (const auto& entry : offeredClasses(cls)) {
        // Each category appears once, at the place of its first class, so the order follows the
        // factory's class list.
        if (!categories.contains(entry.second))
            categories.append(entry.second);
    }
    return categories;
}

QStringList TNodeClassInfo::categoryClasses(const QString& cls, const QString& category) const
{
    QStringList classes;
    for (const auto& entry : offeredClasses(cls)) {
        if (entry.second == category)
            classes.append(entry.first);
    }
    return classes;
}
