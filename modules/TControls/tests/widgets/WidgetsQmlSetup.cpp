// Set-up of the widget tests: the singleton "WidgetsTest" 1.0 with the core's
// blend-mode count, so the QML table can be checked against the core's list,
// and the run's log lines, so a test can look for warnings.
#include "GLBlendMode.h"
#include "LogRecorder.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtQml>

namespace {

class WidgetsTest : public QObject
{
    Q_OBJECT
    // Blend modes a user can choose: every mode before None.
    Q_PROPERTY(int coreBlendModeCount READ coreBlendModeCount CONSTANT)

public:
    // Records from its making, when the test runner's own handler is in place.
    WidgetsTest() { zvtest::LogRecorder::install(); }
    ~WidgetsTest() override { zvtest::LogRecorder::uninstall(); }

    int coreBlendModeCount() const { return GLBlendMode::None; }

    // The log lines since the last clearLog that contain text.
    Q_INVOKABLE QStringList logLines(const QString& text) const { return zvtest::LogRecorder::matching(text); }
    Q_INVOKABLE void clearLog() { zvtest::LogRecorder::clear(); }
};

void setUpWidgetsTests()
{
    qmlRegisterSingletonType<WidgetsTest>("WidgetsTest", 1, 0, "WidgetsTest",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new WidgetsTest(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpWidgetsTests)

#include "WidgetsQmlSetup.moc"
