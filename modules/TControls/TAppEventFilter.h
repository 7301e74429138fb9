#pragma once

#include <QCoreApplication>

// Makes one Filter (a QObject taking its parent) and installs it as an event
// filter of the application, once however often it is asked. The plug-in
// may be loaded on the engine's loader thread: the filter is made and
// installed on the application's thread.
template <class Filter>
void installAppEventFilterOnce()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [app] {
        static Filter* installed = nullptr;
        if (installed)
            return;
        installed = new Filter(app);
        app->installEventFilter(installed);
    });
}
