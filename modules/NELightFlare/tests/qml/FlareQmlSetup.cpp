// Set-up of the flare panels' Qt Quick test: the recording effect as
// "FlareTest" 1.0 RecordingEffect, and the singleton FlareTest counting the
// warnings about QML files, so a test can see that a panel loads without one.
#include "Imagecore.h"
#include "LogRecorder.h"
#include "RecordingEffect.h"

#include <QDir>
#include <QtQml>

namespace {

// The test runner installs its own handler at start; the counter goes in
// front of it when the test first asks.
class FlareTest : public QObject
{
    Q_OBJECT

public:
    FlareTest() { zvtest::LogRecorder::install(); }

    Q_INVOKABLE int qmlWarnings() const
    {
        return int(zvtest::LogRecorder::lines(QtWarningMsg).filter(QLatin1String(".qml")).size());
    }
};

void setUpFlareTests()
{
    const QString data = QDir::temp().filePath(QStringLiteral("flarefx-qml-test"));
    Imagecore::init(data + QStringLiteral("/shared/"), QUrl(), data + QStringLiteral("/zmrc"));
    qmlRegisterType<RecordingEffect>("FlareTest", 1, 0, "RecordingEffect");
    qmlRegisterSingletonType<FlareTest>("FlareTest", 1, 0, "FlareTest",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return new FlareTest(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpFlareTests)

#include "FlareQmlSetup.moc"
