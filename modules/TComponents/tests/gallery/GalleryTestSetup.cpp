// Registers what the gallery's tests need beside the real modules: the
// application delegate stand-in under the program's URI "ZnAppDelegate", the
// recording effect under "FrameTest" (the frame's test entry creates it) and
// the core with an empty resource folder. The store lives in the private data
// folder of the test run; the community settings stay on the closed loopback
// port of the test main.
#include "Imagecore.h"
#include "RecordingEffect.h"
#include "../TestAppDelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtQml>

namespace {

void setUp()
{
    static QTemporaryDir shared;
    Imagecore::init(shared.path(), QUrl(), shared.path());
    qmlRegisterType<TestAppDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
    qmlRegisterType<RecordingEffect>("FrameTest", 1, 0, "RecordingEffect");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUp)
