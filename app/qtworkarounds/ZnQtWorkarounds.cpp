/*
 * Hooks the four guards into the application and unhooks them on destruction; the application is
 * held by reference and must outlive this object.
 */
#include "ZnQtWorkarounds.h"

#include <QCoreApplication>

ZnQtWorkarounds::ZnQtWorkarounds(QCoreApplication& app)
    : m_app(app)
{
    app.installEventFilter(&m_popupGuard);
    app.installEventFilter(&m_popupFocusKeeper);
    app.installEventFilter(&m_popupDeletionGuard);
    // The X focus events reach the guard only this way.
    app.installNativeEventFilter(&m_popupDeletionGuard);
    app.installEventFilter(&m_fileDialogSelectionGuard);
}

ZnQtWorkarounds::~ZnQtWorkarounds()
{
    m_app.removeEventFilter(&m_fileDialogSelectionGuard);
    m_app.removeNativeEventFilter(&m_popupDeletionGuard);
    m_app.removeEventFilter(&m_popupDeletionGuard);
    m_app.removeEventFilter(&m_popupFocusKeeper);
    m_app.removeEventFilter(&m_popupGuard);
}
