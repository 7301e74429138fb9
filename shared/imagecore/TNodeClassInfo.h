#pragma once

#include "ImagecoreExport.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

// What the editors ask about node classes (QML singleton, one per engine,
// published by TBase; no state of its own). Answers from the older
// framework's TNodeFactory; guiQML, desc, icon and text of a class that is
// not registered there fall back to TEFactory::info ("qml", "desc", "icon",
// "text") so layer classes are answered too. Unknown classes give empty
// values.
//
// The add-node lists for a parent class cls: the registered classes whose
// category is not "Hidden" and that cls does not exclude (its
// excludeChildren), in registration order; categoryList gives their
// categories in order of first appearance.
class IMAGECORE_EXPORT TNodeClassInfo : public QObject
{
    Q_OBJECT

public:
    explicit TNodeClassInfo(QObject* parent = nullptr);
    ~TNodeClassInfo() override;

    Q_INVOKABLE QUrl guiQML(const QString& cls) const;
    Q_INVOKABLE QString desc(const QString& cls) const;
    Q_INVOKABLE QUrl icon(const QString& cls) const;
    Q_INVOKABLE QString text(const QString& cls) const;
    Q_INVOKABLE QStringList preferredClasses(const QString& cls) const;
    Q_INVOKABLE QStringList categoryList(const QString& cls) const;
    Q_INVOKABLE QStringList categoryClasses(const QString& cls, const QString& category) const;

private:
    // The classes offered under cls, with their categories.
    QList<QPair<QString, QString>> offeredClasses(const QString& cls) const;
};
