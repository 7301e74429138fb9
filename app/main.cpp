// Entry of the program (its name is set by the build): start-up, the three editor modes, shut-down.
//
// Editor mode from the command line: argv[0] exactly "Zanther_Velarte" (or
// "Zanther Velarte") is the host filter plug-in starting the program, which
// names the run's segments with an argument "--ipc-run=<tag>"; else a
// standalone start, which becomes the external editor of the file argv[2]
// when there are exactly two arguments.
//
// The UI modules are QML extension plug-ins in the folder "qml" beside the
// program's folder (<build>/qml in the build tree), added to the engine's
// import paths.
//
// Test builds (ZV_TEST_ROOT_OVERRIDE) take the root QML file from the
// environment variable ZV_TEST_MAIN_QML when it is set, so that the start-up
// and the host bridge can run before the UI modules exist.
#include "ImageReaderProcess.h"
#include "Imagecore.h"
#include "PSImageData.h"
#include "PluginInstaller.h"
#include "ZnAppDelegate.h"
#include "ZnBundledResources.h"
#include "ZnHostExchange.h"
#include "ZnMessageHandler.h"
#include "ZnQtWorkarounds.h"
#include "ZnUpdateManager.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTimer>

#include <cstring>
#include <exception>
#include <string>

#ifndef ZV_ORGANIZATION_DOMAIN
#define ZV_ORGANIZATION_DOMAIN "zanther.com"
#endif

namespace {

const char* const hostMarker = "Zanther_Velarte";
const char* const hostMarkerWithBlank = "Zanther Velarte";

QUrl mainQmlUrl()
{
#ifdef ZV_TEST_ROOT_OVERRIDE
    const QString testRoot = qEnvironmentVariable("ZV_TEST_MAIN_QML");
    if (!testRoot.isEmpty())
        return QUrl::fromLocalFile(testRoot);
#endif
    return QUrl(QStringLiteral("qrc:/main.qml"));
}

void initImagecore()
{
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString sharedDataFolder = QDir::cleanPath(dataLocation + "/../Zanther/") + "/";
    const QString resourceFolder = QDir::toNativeSeparators(QDir::cleanPath(dataLocation + "/zmrc/"));
    qDebug() << "main() - Imagecore::init" << sharedDataFolder << resourceFolder;
    Imagecore::init(sharedDataFolder, QUrl(), resourceFolder);
    ZnBundledResources::install(ZnBundledResources::bundledFolder(), Imagecore::zmrcFolder());
}

#ifdef ZV_TEST_ROOT_OVERRIDE
// A test root makes the program's window itself, as its property `main`:
// the delegate is handed that window once it exists, as a plain start hands
// over the root, so that the delegate's dialogs belong to it.
void followTestRootsMain(QQuickWindow* root, ZnAppDelegate& delegate)
{
    QQmlProperty main(root, QStringLiteral("main"));
    if (!main.hasNotifySignal())
        return;
    auto* handOver = new QTimer(root);
    handOver->setSingleShot(true);
    QObject::connect(handOver, &QTimer::timeout, &delegate, [root, &delegate] {
        if (auto* window = qobject_cast<QQuickWindow*>(root->property("main").value<QObject*>()))
            delegate.setDeviceColorProfile(window);
    });
    main.connectNotifySignal(handOver, SLOT(start()));
}
#endif

// Loads the main window and makes the display colour follow its screen; null
// when the root is not a window.
QQuickWindow* loadMainWindow(QQmlApplicationEngine& engine, ZnAppDelegate& delegate)
{
    // The first open's photo reader loads its decoders while the window loads.
    ImageReaderProcess::startSpare();
    const QUrl url = mainQmlUrl();
    qDebug() << "main() - loading" << url.toString();
    engine.load(url);
    const QList<QObject*> roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!window) {
        qWarning("Error: Your root item has to be a Window.");
        return nullptr;
    }
    delegate.setDeviceColorProfile(window);
    QObject::connect(window, &QWindow::screenChanged, &delegate, &ZnAppDelegate::onScreenChanged,
                     Qt::QueuedConnection);
#ifdef ZV_TEST_ROOT_OVERRIDE
    followTestRootsMain(window, delegate);
#endif
    return window;
}

int runStandalone(QApplication& app, QQmlApplicationEngine& engine, ZnAppDelegate& delegate, int argc,
                  char** argv)
{
    delegate.setEditorMode(ZnAppDelegate::Standalone);
    delegate.setSilentMode(false);
    if (argc == 3) {
        delegate.setEditorMode(ZnAppDelegate::ExternalEditor);
        delegate.setFileName(QString::fromLocal8Bit(argv[2]));
    }
    qDebug() << "main() - editor mode" << delegate.editorMode();
    if (!loadMainWindow(engine, delegate)) {
        Imagecore::shutDown();
        return -1;
    }
    const int execReturn = app.exec();
    qDebug() << "app.exec() execReturn=" << execReturn;
    Imagecore::shutDown();
    return execReturn;
}

// Opens the host exchange; false when the run must end here with -1. A host
// that is gone ends the run without anything written.
bool openHostExchange(ZnHostExchange& exchange)
{
    try {
        return exchange.open();
    } catch (int code) {
        qWarning() << "main() - the host exchange cannot be opened, code" << code;
    } catch (const std::exception& e) {
        qWarning() << "main() - the host exchange cannot be opened:" << e.what();
    }
    return false;
}

int runHostFilter(QApplication& app, QQmlApplicationEngine& engine, ZnAppDelegate& delegate, int argc, char** argv)
{
    qDebug() << "Invoked as PS Plugin";
    delegate.setEditorMode(ZnAppDelegate::PhotoshopPlugin);
    std::string tag;
    if (!ZnIpcNameSet::tagFromArguments(argc, argv, tag)) {
        // Another run's segments may carry the fixed names: touch none.
        qWarning() << "main() - the run argument names no valid run";
        Imagecore::shutDown();
        return -1;
    }
    ZnHostExchange exchange{ZnIpcNameSet(tag)};
    if (!openHostExchange(exchange)) {
        Imagecore::shutDown();
        return -1;
    }
    delegate.setSilentMode(exchange.isSilent());
    PSImageData psImageData(exchange.checkedRecord(), exchange.plane(0), exchange.plane(1), exchange.plane(2), nullptr,
                            exchange.profile(), exchange.presetId());
    engine.rootContext()->setContextProperty(QStringLiteral("tPSImageData"), &psImageData);
    if (!loadMainWindow(engine, delegate)) {
        // No result: the status stays as the plug-in wrote it.
        Imagecore::shutDown();
        return -1;
    }
    const int execReturn = app.exec();
    // A result that could not reach the host ends the run with -1.
    const bool delivered = exchange.close(delegate.errorCode());
    qWarning("Program returns back to Photoshop.");
    Imagecore::shutDown();
    return delivered ? execReturn : -1;
}

int run(int argc, char** argv)
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setVersion(3, 3);
    QSurfaceFormat::setDefaultFormat(format);
    qDebug() << "main() - default surface format OpenGL 3.3 core";
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qDebug() << "main() - shared OpenGL contexts";

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationDomain(QStringLiteral(ZV_ORGANIZATION_DOMAIN));
    QCoreApplication::setOrganizationName(QStringLiteral("Zanther"));
    QCoreApplication::setApplicationName(QStringLiteral(ZV_APPLICATION_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.5"));
    qDebug() << "main() - application" << QCoreApplication::applicationName() << QCoreApplication::applicationVersion();

    ZnUpdateManager updateManager(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
    if (updateManager.isTimeToCheckUpdate())
        updateManager.checkForUpdate();

    const bool hostFilter = std::strcmp(argv[0], hostMarker) == 0 || std::strcmp(argv[0], hostMarkerWithBlank) == 0;
    if (std::strcmp(argv[0], hostMarker) != 0 && argc == 1)
        Zanther::PluginInstaller::installPlugins(Zanther::PluginInstaller::detectHost());

    // Outlives the engine: the screens read it while the engine tears them down.
    ZnAppDelegate delegate;
    QQmlApplicationEngine engine;
    engine.addImportPath(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("fontScale"), 1.0);
    qmlRegisterType<ZnAppDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
    qDebug() << "main() - QML engine created";

    initImagecore();

    engine.rootContext()->setContextProperty(QStringLiteral("tAppDelegate"), &delegate);
    app.installEventFilter(&delegate);
    qDebug() << "main() - application delegate installed";
    const ZnQtWorkarounds qtWorkarounds(app);

    qDebug() << "Arguments: " << QCoreApplication::arguments();
    if (hostFilter)
        return runHostFilter(app, engine, delegate, argc, argv);
    return runStandalone(app, engine, delegate, argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    ZnMessageHandler::install();
    // Codes thrown by the host bridge end the program, never escape it.
    try {
        return run(argc, argv);
    } catch (int code) {
        qWarning() << "main() - stopped by error code" << code;
    } catch (const std::exception& e) {
        qWarning() << "main() - stopped by exception:" << e.what();
    }
    return -1;
}
