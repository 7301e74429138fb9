/*
 * Sets the property by name, turning a null text into an empty, non-null one.
 */
#include "TDialogText.h"

#include <QVariant>

void TDialogText::write(QObject* dialog, const QString& name, const QString& text) const
{
    if (dialog)
        dialog->setProperty(name.toUtf8().constData(), text.isNull() ? QString(QLatin1String("")) : text);
}
