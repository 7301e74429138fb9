/*
 * Starts and stops the library and holds its process-wide settings. init stores the folders,
 * creates them where needed and registers resources and value types; it must run before the
 * program's first window. The folder getters return copies taken under the same mutex that guards
 * writing. shutDown sets an atomic flag and runs the registered hooks.
 */
#include "Imagecore.h"

#include "ColorProfile.h"
#include "ImagecoreInternal.h"
#include "TResource.h"
#include "TSFbo.h"
#include "TSMat.h"
#include "TSceneGraphDriverLock.h"
#include "Workspace.h"

#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <vector>

// Q_INIT_RESOURCE declares a function and so must be used at global namespace.
static void initImagecoreResources()
{
    // Resources linked in from a static library are not registered by themselves.
    Q_INIT_RESOURCE(imagecore);
}

namespace {

struct CoreState
{
    QMutex mutex;
    QString sharedDataFolder;
    QString zmrcFolder;
    QString userDataFolder;
    QUrl url;
    std::vector<std::function<void()>> shutDownHooks;
    std::atomic_bool shutDown{false};
};

CoreState& state()
{
    // Created at the first call, which C++ makes thread-safe, so hooks can be added before init
    // has run.
    static CoreState s;
    return s;
}

// Native separators, no trailing separator (cleanPath drops it).
QString resourceFolderOf(const QString& folder)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(folder)));
}

// The parent of the resource folder, ending with a separator.
QString userDataFolderOf(const QString& resourceFolder)
{
    // Without this check the appended "/.." would turn an empty folder into a path at the file
    // system's root.
    if (resourceFolder.isEmpty())
        return QString();
    QString parent = QDir::cleanPath(QDir::fromNativeSeparators(resourceFolder) + "/..");
    // "/a/b" becomes "/a" and gets its separator here; a parent that is the root "/" already ends
    // with one.
    if (!parent.endsWith('/'))
        parent += '/';
    return QDir::toNativeSeparators(parent);
}

void registerValueTypes()
{
    // Registered types can travel in a QVariant and through queued signal connections.
    TSMat::registerMetaType();
    TResource::registerMetaType();
    qRegisterMetaType<TSFbo>("TSFbo");
}

} // namespace

namespace Imagecore {

void init(const QString& sharedDataFolder, const QUrl& url, const QString& resourceFolder)
{
    CoreState& s = state();
    {
        // The lock covers only the assignments: zmrcFolder() and userDataFolder() below take the
        // same non-recursive mutex and would deadlock if it were still held.
        QMutexLocker lock(&s.mutex);
        s.sharedDataFolder = sharedDataFolder;
        s.zmrcFolder = resourceFolderOf(resourceFolder);
        s.userDataFolder = userDataFolderOf(s.zmrcFolder);
        s.url = url;
    }
    for (const QString& folder : {sharedDataFolder, resourceFolder}) {
        // mkpath also succeeds for an existing folder; a failure is logged and initialization goes
        // on.
        if (!folder.isEmpty() && !QDir().mkpath(folder))
            qWarning() << "Imagecore::init() - cannot create folder" << folder;
    }

    initImagecoreResources();
    registerValueTypes();
    detail::registerFrameworkTypes();
    Workspace::m_colorManagementSystem.setDeviceColorProfile(ColorProfile::sRGB());
    TSceneGraphDriverLock::install(); // before the program's first window
    qDebug() << "Imagecore::init() - resource folder" << zmrcFolder() << "user data folder" << userDataFolder();
}

void shutDown()
{
    // exchange returns the previous value, so of several calls, even simultaneous ones, only the
    // first runs the hooks. The flag is already set while they run, so a hook that asks
    // isShutDown() gets true.
    if (state().shutDown.exchange(true))
        return;
    detail::runShutDownHooks();
}

bool isShutDown()
{
    return state().shutDown.load();
}

QString zmrcFolder()
{
    QMutexLocker lock(&state().mutex);
    return state().zmrcFolder;
}

QString userDataFolder()
{
    QMutexLocker lock(&state().mutex);
    return state().userDataFolder;
}

QString sharedDataFolder()
{
    QMutexLocker lock(&state().mutex);
    return state().sharedDataFolder;
}

namespace detail {

void addShutDownHook(const std::function<void()>& hook)
{
    QMutexLocker lock(&state().mutex);
    state().shutDownHooks.push_back(hook);
}

// The list is taken out before the hooks run, so each runs once and may use
// the core's state without deadlock.
void runShutDownHooks()
{
    std::vector<std::function<void()>> hooks;
    {
        QMutexLocker lock(&state().mutex);
        // A hook added while others run lands in the fresh list and is not part of this pass.
        hooks.swap(state().shutDownHooks);
    }
    for (const auto& hook : hooks)
        hook();
}

} // namespace detail
} // namespace Imagecore
