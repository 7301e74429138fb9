// Registers what the frame's tests need beside the real modules: the
// application delegate stand-in under the program's URI "ZnAppDelegate", the
// recording effect and a photo loader under "FrameTest", and the core's
// resource folder with the painterly brushes.
#include "FrameTestTools.h"
#include "Imagecore.h"
#include "RecordingEffect.h"
#include "TestAppDelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QtQml>

namespace {

void setUp()
{
    // The program's identity, so that the frame's settings persist as they do there.
    QCoreApplication::setOrganizationName(QStringLiteral("ZantherFrameTest"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("frametest.invalid"));
    Imagecore::init(QDir::temp().filePath(QStringLiteral("tcomponents-test-shared")), QUrl(),
                    QStringLiteral(VELARTE_RESOURCE_DIR));
    qmlRegisterType<TestAppDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
    qmlRegisterType<RecordingEffect>("FrameTest", 1, 0, "RecordingEffect");
    qmlRegisterSingletonType<FrameTestTools>("FrameTest", 1, 0, "FrameTestTools",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new FrameTestTools; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUp)

