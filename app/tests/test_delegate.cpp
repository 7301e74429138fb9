// The application delegate: file-open hand-over, names and folders, and what
// QML sees of it.
#include "QtPrinters.h"
#include "ZnAppDelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileOpenEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Both signals go into one list with their argument as text, a mode as its decimal number, so that
// the order between the two signals can be checked as well.
struct Emission
{
    QString signal;
    QString value;
    // Read from the delegate while the signal is being handled, so it tells whether the mode was
    // stored before or after that emission.
    ZnAppDelegate::EditorMode modeAtEmission;
};

// Records every change signal with the mode the delegate had at that moment.
QList<Emission>* recordEmissions(ZnAppDelegate& delegate)
{
    // The caller owns the list and must keep it as long as the delegate can emit: the lambdas hold
    // a bare pointer, and their connections last until the delegate is destroyed.
    auto* emissions = new QList<Emission>;
    QObject::connect(&delegate, &ZnAppDelegate::fileNameChanged, [&delegate, emissions](const QString& name) {
        emissions->append({"fileNameChanged", name, delegate.editorMode()});
    });
    QObject::connect(&delegate, &ZnAppDelegate::editorModeChanged,
                     [&delegate, emissions](ZnAppDelegate::EditorMode mode) {
                         emissions->append({"editorModeChanged", QString::number(mode), delegate.editorMode()});
                     });
    return emissions;
}

} // namespace

TEST(ZnAppDelegate, FileOpenSwitchesToTheExternalEditor)
{
    // Starting in ExternalEditor leaves the mode as it was, yet the same three emissions are
    // expected.
    for (const auto startMode : {ZnAppDelegate::Standalone, ZnAppDelegate::ExternalEditor}) {
        ZnAppDelegate delegate;
        delegate.setEditorMode(startMode);
        std::unique_ptr<QList<Emission>> emissions(recordEmissions(delegate));
        // sendEvent passes an event through the filters of the application object before its
        // receiver gets it, so the delegate sees the event without an event loop running.
        qApp->installEventFilter(&delegate);
        QFileOpenEvent event(QStringLiteral("/photos/handed over.jpg"));
        QCoreApplication::sendEvent(qApp, &event);
        qApp->removeEventFilter(&delegate);

        EXPECT_EQ(delegate.fileName(), QStringLiteral("/photos/handed over.jpg"));
        EXPECT_EQ(delegate.editorMode(), ZnAppDelegate::ExternalEditor);
        // Must be an ASSERT, since the at() calls below need three entries.
        ASSERT_EQ(emissions->size(), 3) << "start mode " << startMode;
        EXPECT_EQ(emissions->at(0).signal, "fileNameChanged");
        // The name is announced twice, before and after the switch of mode. Only the Standalone
        // run can tell the two apart: mode 0 at the first emission, 2 at the second.
        EXPECT_EQ(emissions->at(0).modeAtEmission, startMode);
        EXPECT_EQ(emissions->at(1).signal, "fileNameChanged");
        EXPECT_EQ(emissions->at(1).modeAtEmission, ZnAppDelegate::ExternalEditor);
        EXPECT_EQ(emissions->at(2).signal, "editorModeChanged");
        EXPECT_EQ(emissions->at(2).value, QString::number(ZnAppDelegate::ExternalEditor));
    }
}

TEST(ZnAppDelegate, OtherEventsPassAndPlainStoresEmitNothing)
{
    ZnAppDelegate delegate;
    std::unique_ptr<QList<Emission>> emissions(recordEmissions(delegate));
    QObject target;
    QEvent event(QEvent::User);
    // False lets the event go on to its target.
    EXPECT_FALSE(delegate.eventFilter(&target, &event));
    delegate.setEditorMode(ZnAppDelegate::PhotoshopPlugin);
    delegate.setErrorCode(ZnAppDelegate::ERR_UNKNOWN);
    delegate.setSilentMode(true);
    // The recorder listens to the name and mode signals only, so this says that setEditorMode
    // stores silently, unlike the file-open path, which emits editorModeChanged.
    EXPECT_TRUE(emissions->isEmpty());

    delegate.setFileName("a.jpg");
    delegate.setFileName("a.jpg");
    EXPECT_EQ(emissions->size(), 2) << "every setFileName emits";
}

TEST(ZnAppDelegate, SaveProposalAndFolders)
{
    // The proposal drops the file's own folder, cuts the name at its first dot and adds "-Edit"
    // without an extension: "photo.final.tif" gives "photo-Edit". The folder is joined with a
    // plain "/", so "/x/" yields a double slash and an empty folder yields "/c-Edit".
    const struct
    {
        const char* file;
        const char* folder;
        const char* proposal;
    } cases[] = {
        {"photo.final.tif", "/x", "/x/photo-Edit"},
        {"/elsewhere/c.jpg", "", "/c-Edit"},
        {"img.png", "/x/", "/x//img-Edit"},
        {"noext", "/y", "/y/noext-Edit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZnAppDelegate::proposedSaveFileName(c.file, c.folder), QString(c.proposal)) << c.file;

    // The name as the dialog gave it, with the filter selected there.
    const QString jpeg = "JPEG Images (*.jpg *.jpeg)";
    // The first pattern of the filter supplies the extension, but only for a name without one. An
    // extension already there stays, even if unknown or at odds with the filter. A dot in a folder
    // name or at the start of the file name is no extension, and an empty name stays empty.
    const struct
    {
        const char* chosen;
        QString filter;
        const char* path;
    } extensions[] = {
        {"/x/chelsea-Edit", jpeg, "/x/chelsea-Edit.jpg"},
        {"/x/chelsea-Edit", "  TIFF Images (*.tif *.tiff)", "/x/chelsea-Edit.tif"},
        {"/x/chelsea-Edit", " PNG Images (*.png)", "/x/chelsea-Edit.png"},
        {"/x/typed.png", jpeg, "/x/typed.png"},
        {"/x/typed.TIFF", jpeg, "/x/typed.TIFF"},
        {"/x/odd.jpe", jpeg, "/x/odd.jpe"},
        {"/x.y/plain", jpeg, "/x.y/plain.jpg"},
        {"/x/.hidden", jpeg, "/x/.hidden.jpg"},
        {"/x/plain", "All files", "/x/plain"},
        {"/x/plain", "", "/x/plain"},
        {"", jpeg, ""},
    };
    for (const auto& c : extensions)
        EXPECT_EQ(ZnAppDelegate::withFilterExtension(c.chosen, c.filter), QString(c.path))
            << c.chosen << " " << c.filter.toStdString();

    ZnAppDelegate delegate;
    EXPECT_EQ(delegate.getSaveFolderUrl("/a/b/c.jpg"), QUrl::fromLocalFile("/a/b"));
    const QString resources = delegate.getAppResourceDirPath();
    // absolutePath folds the ".." away without the folder having to exist.
    EXPECT_EQ(resources, QDir(QCoreApplication::applicationDirPath() + "/../Resources").absolutePath() + "/");
    EXPECT_FALSE(resources.contains(".."));
    EXPECT_TRUE(delegate.getUserPictureDirUrl().isLocalFile());
}

TEST(ZnAppDelegate, PresetFoldersOfEarlierEditions)
{
    // Must come before any path is asked for: it moves the standard locations to test folders, so
    // the removals below don't reach the user's real presets.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("ZantherTest");
    QCoreApplication::setApplicationName("delegate test");
    const QString parent =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/../");
    const QString velarte = parent + "/Zanther Velarte/QML/OfflineStorage/Databases";
    const QString lumora = parent + "/Zanther Lumora/QML/OfflineStorage/Databases";
    // Remains of an interrupted run would break the "folder missing" check.
    QDir(velarte).removeRecursively();
    QDir(lumora).removeRecursively();

    ZnAppDelegate delegate;
    EXPECT_EQ(delegate.getUserPresetFolderPath("Zanther Velarte 2"), QString()) << "folder missing";
    QDir().mkpath(velarte);
    QDir().mkpath(lumora);
    // The match is on a part of the name and minds case: "Zanther Velarte 2" finds the folder
    // without the 2, and Velarte wins where both names occur.
    const struct
    {
        const char* product;
        QString folder;
    } cases[] = {
        {"Zanther Velarte 2", velarte}, {"Zanther Lumora", lumora}, {"Velarte and Lumora", velarte},
        {"zanther velarte", QString()}, {"Mosarco", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(delegate.getUserPresetFolderPath(c.product), c.folder) << c.product;
    QDir(parent + "/Zanther Velarte").removeRecursively();
    QDir(parent + "/Zanther Lumora").removeRecursively();
}

TEST(ZnAppDelegate, ScreenChangeUpdatesTheDisplayProfile)
{
    ZnAppDelegate delegate;
    QWindow window;
    delegate.setDeviceColorProfile(&window);
    // The spy starts after the window is handed over, so only the screen change is counted. The
    // screen passed is the window's current one; the update comes all the same.
    QSignalSpy updated(&delegate, &ZnAppDelegate::deviceProfileUpdated);
    delegate.onScreenChanged(window.screen());
    EXPECT_EQ(updated.count(), 1);
}

TEST(ZnAppDelegate, QmlSeesEnumerationsPropertiesAndNames)
{
    QCoreApplication::setApplicationName("Zanther Velarte 2");
    QCoreApplication::setApplicationVersion("2.0.5");
    qmlRegisterType<ZnAppDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
    // Declared before the engine and so destroyed after it, which keeps the context property valid
    // for as long as QML can use it.
    ZnAppDelegate delegate;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("tAppDelegate", &delegate);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.2\nimport ZnAppDelegate 1.0\nQtObject {\n"
                      "  property string title: tAppDelegate.getAppName() + ' V' + tAppDelegate.getAppVersion()\n"
                      "  property var codes: [ZnAppDelegate.Standalone, ZnAppDelegate.PhotoshopPlugin,\n"
                      "      ZnAppDelegate.ExternalEditor, ZnAppDelegate.ERR_NONE, ZnAppDelegate.ERR_USERCANCELLED,\n"
                      "      ZnAppDelegate.ERR_UNKNOWN]\n"
                      "  Component.onCompleted: { tAppDelegate.errorCode = ZnAppDelegate.ERR_USERCANCELLED;\n"
                      "      tAppDelegate.silentMode = true }\n"
                      "}\n",
                      QUrl());
    // create() evaluates the bindings and runs onCompleted before it returns, so the delegate can
    // be checked right away.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("title").toString(), QStringLiteral("Zanther Velarte 2 V2.0.5"));
    // Pins the numbers of both enumerations, each counting 0, 1, 2; a new enumerator put in
    // between would shift them.
    EXPECT_EQ(object->property("codes").toList(), (QVariantList {0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(delegate.errorCode(), ZnAppDelegate::ERR_USERCANCELLED);
    EXPECT_TRUE(delegate.silentMode());
}
