#pragma once

#include <QObject>
#include <QString>

// Writes the texts of a platform dialog (QtQuick.Dialogs). The widget box
// behind such a dialog ignores a text that is unset, and an empty text
// written from QML arrives unset, so the box would go on showing an earlier
// question's details; an empty text written here is set, and clears them.
// The QML singleton "TDialogText".
class TDialogText : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Sets the text property `name` of `dialog` to `text`.
    Q_INVOKABLE void write(QObject* dialog, const QString& name, const QString& text) const;
};
