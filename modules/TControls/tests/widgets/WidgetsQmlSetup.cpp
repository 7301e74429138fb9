// Set-up of the widget tests: the core's blend-mode count as the singleton
// "WidgetsTest" 1.0, so the QML table can be checked against the core's list.
#include "GLBlendMode.h"

#include <QCoreApplication>
#include <QtQml>

namespace {

class WidgetsTest : public QObject
{
    Q_OBJECT
    // Blend modes a user can choose: every mode before None.
    Q_PROPERTY(int coreBlendModeCount READ coreBlendModeCount CONSTANT)

public:
    int coreBlendModeCount() const { return GLBlendMode::None; }
};

void setUpWidgetsTests()
{
    qmlRegisterSingletonType<WidgetsTest>("WidgetsTest", 1, 0, "WidgetsTest",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new WidgetsTest(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpWidgetsTests)

#include "WidgetsQmlSetup.moc"
