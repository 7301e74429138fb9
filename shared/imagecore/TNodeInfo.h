#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The descriptor of an older-framework node class, handed to
// TNodeFactory::registerNodeClass. A plain value record, built inline by
// every registering module; it stores what it is given and checks nothing.
struct TNodeInfo
{
    TNodeInfo() = default;
    TNodeInfo(const QString& text, const QString& category, const QUrl& icon, const QString& desc,
              const QStringList& preferredClasses, const QStringList& reservedClasses,
              const QStringList& excludeChildren)
        : text(text)
        , category(category)
        , icon(icon)
        , desc(desc)
        , preferredClasses(preferredClasses)
        , reservedClasses(reservedClasses)
        , excludeChildren(excludeChildren)
    {
    }

    QString text;                 // display name
    QString category;             // "Hidden": not offered
    QUrl icon;                    // may be empty
    QString desc;                 // may be empty
    QStringList preferredClasses; // offered first under a node of this class
    QStringList reservedClasses;  // no registration fills it
    QStringList excludeChildren;  // may not be added under a node of this class
};
