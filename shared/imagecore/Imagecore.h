#pragma once

#include "ImagecoreExport.h"

#include <QString>
#include <QUrl>

// Start-up, shut-down and the folders of the core library.
namespace Imagecore {

// Once, after the QML engine exists and before any QML is loaded. Keeps both
// folders (creating them when missing), registers the embedded shaders and the
// core meta-types, and resets the display colour management to sRGB. No GL work:
// the image server starts later. The URL is kept and otherwise unused.
IMAGECORE_EXPORT void init(const QString& sharedDataFolder, const QUrl& url, const QString& resourceFolder);

// Once, after the event loop, while the QML engine and the effects still exist.
// Sets the process-wide shut-down flag and runs the registered shut-down hooks
// (the image server drains and stops there). Later calls do nothing.
IMAGECORE_EXPORT void shutDown();
// True from the start of shutDown(): long work on the server thread checks it
// between steps and gives up its result, so the program can always quit.
IMAGECORE_EXPORT bool isShutDown();

// The shared resource folder as given to init, with native separators and no
// trailing separator; callers join file names with "/".
IMAGECORE_EXPORT QString zmrcFolder();

// The data folder that holds the resource folder, ending with a separator, so
// that userDataFolder() + "zmrc/" is the resource folder ("zmrc:/" URLs).
IMAGECORE_EXPORT QString userDataFolder();

// The first init argument, unchanged.
IMAGECORE_EXPORT QString sharedDataFolder();

} // namespace Imagecore
