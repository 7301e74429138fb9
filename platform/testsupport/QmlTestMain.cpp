// Qt Quick Test entry point. The surface format and context sharing are set
// before the test application exists, as the program does. The settings live
// in a private folder, and the community service is a closed port on
// 127.0.0.1: no test reaches another host. Tests wait for frames through
// FrameWait (module ZvQmlTest).
#include "FrameWait.h"
#include "GLTestContext.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

namespace {
struct CoreProfileSetup
{
    CoreProfileSetup() { zvtest::useCoreProfileByDefault(); }
} s_coreProfileSetup;

// Settings and data (the offline storage among them) in a private folder;
// a test set-up may still point the data elsewhere.
struct PrivateHome
{
    PrivateHome()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    }
    QTemporaryDir home;
} s_privateHome;

void useLoopbackCommunity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZvTests"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tests.invalid"));
    QSettings settings;
    settings.beginGroup(QStringLiteral("Community"));
    settings.setValue(QStringLiteral("scheme"), QStringLiteral("http"));
    settings.setValue(QStringLiteral("backendBase"), QStringLiteral("127.0.0.1:1/v3/"));
    settings.setValue(QStringLiteral("developmentBase"), QStringLiteral("127.0.0.1:1/public/v3/"));
    settings.setValue(QStringLiteral("siteUrl"), QStringLiteral("http://127.0.0.1:1"));
    settings.setValue(QStringLiteral("textureStorageUrl"), QStringLiteral("http://127.0.0.1:1/textures/"));
}

void registerFrameWait()
{
    FrameWait::registerType();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(useLoopbackCommunity)
Q_COREAPP_STARTUP_FUNCTION(registerFrameWait)

QUICK_TEST_MAIN(zvqmltest)
