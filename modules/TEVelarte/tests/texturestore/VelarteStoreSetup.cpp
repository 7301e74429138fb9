// The application delegate stand-in under the program's URI and the frame
// tests' photo loader, for the painterly screen on a store of its own.
#include "FrameTestTools.h"
#include "TestAppDelegate.h"

#include <QtQml>

namespace {

void registerTypes()
{
    qmlRegisterType<TestAppDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
    qmlRegisterSingletonType<FrameTestTools>("FrameTest", 1, 0, "FrameTestTools",
                                             [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new FrameTestTools(engine); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerTypes)
