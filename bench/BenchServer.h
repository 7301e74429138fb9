#pragma once

// One image server for all benchmarks of a program: started on first use,
// after setUp (what it needs registered), and deleted while the application
// still exists.
#include "TImpServer.h"

#include <QCoreApplication>
#include <functional>

namespace zvbench {

inline TImpServer* sharedServer(const std::function<void()>& setUp = {})
{
    static TImpServer* server = nullptr;
    if (server)
        return server;
    if (setUp)
        setUp();
    server = new TImpServer;
    server->componentComplete();
    while (!server->isReady())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    qAddPostRoutine([] {
        delete server;
        server = nullptr;
    });
    return server;
}

} // namespace zvbench
