// Registers what the frame's tests need beside the real modules: the
// application delegate stand-in under the program's URI "ZnAppDelegate", the
// recording effect and a photo loader under "FrameTest", the core's resource
// folder with the painterly brushes, and a preset store of this run only.
#include "FrameTestTools.h"
#include "Imagecore.h"
#include "RecordingEffect.h"
#include "TestAppDelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtQml>

namespace {

void setUp()
{
    // The program's identity, so that the frame's settings persist as they do there.
    QCoreApplication::setOrganizationName(QStringLiteral("ZantherFrameTest"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("frametest.invalid"));
    // The engines' offline storage, so the preset store starts empty each run.
    static QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    Imagecore::init(QDir::temp().filePath(QStringLiteral("tcomponents-test-shared")), QUrl(),
                    QStringLiteral(VELARTE_RESOURCE_DIR));
    qmlRegisterType<TestAppDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
    qmlRegisterType<RecordingEffect>("FrameTest", 1, 0, "RecordingEffect");
    qmlRegisterSingletonType<FrameTestTools>("FrameTest", 1, 0, "FrameTestTools",
                                             [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new FrameTestTools(engine); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUp)
