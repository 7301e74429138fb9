// Qt Quick Test runner for the program's popup guard: the guard is installed
// on the test application as the program installs it, and "popups" tells the
// tests how many popup windows are shown.
#include "ZnPopupGuard.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QWindow>
#include <QtQuickTest/quicktest.h>

class ShownPopups : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE int count() const
    {
        int shown = 0;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            shown += window->type() == Qt::Popup && window->isVisible();
        return shown;
    }
};

class PopupGuardSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { qApp->installEventFilter(&m_guard); }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("popups"), &m_popups);
    }

private:
    ZnPopupGuard m_guard;
    ShownPopups m_popups;
};

QUICK_TEST_MAIN_WITH_SETUP(zvpopupguard, PopupGuardSetup)

#include "PopupGuardTestMain.moc"
