#pragma once

#include "ZnFileDialogSelectionGuard.h"
#include "ZnPopupDeletionGuard.h"
#include "ZnPopupFocusKeeper.h"
#include "ZnPopupGuard.h"

class QCoreApplication;

// The program's answers to faults of the toolkit it runs on (Qt 5.15's
// widgets and X11 layer, Quick Controls 1): each an event filter on the
// application, installed for this object's life and removed with it. Each
// class's comment names the behaviour it works around.
class ZnQtWorkarounds
{
public:
    explicit ZnQtWorkarounds(QCoreApplication& app);
    ~ZnQtWorkarounds();
    ZnQtWorkarounds(const ZnQtWorkarounds&) = delete;
    ZnQtWorkarounds& operator=(const ZnQtWorkarounds&) = delete;

private:
    QCoreApplication& m_app;
    ZnPopupGuard m_popupGuard;
    ZnPopupFocusKeeper m_popupFocusKeeper;
    ZnPopupDeletionGuard m_popupDeletionGuard;
    ZnFileDialogSelectionGuard m_fileDialogSelectionGuard;
};
