// The image server item and its thread: start-up from C++ and from QML,
// the GL information, and the order in which queued requests run.
#include "../TImpRequestQueue.h"
#include "EffectTestSupport.h"
#include "TImpServer.h"
#include "TImpServerThread.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>
#include <atomic>

namespace {

using effecttest::waitFor;

// Running the request appends its tag to the log, so the log must outlive the request. Fields
// after the callback keep their defaults.
TImpRequest request(uint owner, TImpRequest::Kind kind, const QString& tag, QStringList* log)
{
    return {owner, kind, tag, [log, tag] { log->append(tag); }};
}

// Empties the queue in the order it would be served, without running anything. The queue is one
// instance shared by all tests, so each has to leave it empty for the next.
QStringList drain(TImpRequestQueue& queue)
{
    QStringList tags;
    TImpRequest next;
    while (queue.takeNext(next))
        tags.append(next.tag);
    return tags;
}

} // namespace

TEST(ImpServer, ReadyIsQueuedAfterCompletionAndReportsTheGL)
{
    TImpServer server;
    QSignalSpy readyChanged(&server, &TImpServer::isReadyChanged);
    // No QML engine makes this item, so the test itself calls what the engine would call after
    // setting the properties.
    server.componentComplete();
    // Sleeping blocks this thread without handling events, so a change delivered through the event
    // loop cannot arrive before waitFor.
    QThread::msleep(50); // even when the context is current by now, the change waits for the event loop
    EXPECT_FALSE(server.isReady());
    EXPECT_EQ(readyChanged.count(), 0);
    ASSERT_TRUE(waitFor([&] { return server.isReady(); }));
    EXPECT_EQ(readyChanged.count(), 1);

    EXPECT_EQ(server.openGLInfo().split(" | ").size(), 4) << server.openGLInfo().toStdString();
    EXPECT_TRUE(server.openGLInfo().contains("GLSL"));
    EXPECT_FALSE(TImpServer::gpuRenderer().isEmpty());
    EXPECT_GE(TImpServer::glMaxTextureSize(), 2048);
    EXPECT_GT(TImpServer::cpuRamKB(), 0);
    EXPECT_NE(TImpServer::glFuncs(), nullptr);
    EXPECT_NE(TImpServerThread::m_fboViewProvider_p, nullptr);
}

TEST(ImpServer, RequestsRunOnTheServerThreadWithItsContextCurrent)
{
    TImpServer server;
    server.componentComplete();
    ASSERT_TRUE(waitFor([&] { return server.isReady(); }));

    // Atomics, because the request writes them on the server's thread while the test polls them on
    // its own.
    std::atomic<QThread*> ranOn{nullptr};
    std::atomic<bool> hadContext{false};
    TImpRequestQueue::instance().enqueue({0, TImpRequest::Output, "probe", [&] {
        ranOn = QThread::currentThread();
        hadContext = QOpenGLContext::currentContext() != nullptr && TImpServer::glFuncs() != nullptr;
    }});
    ASSERT_TRUE(waitFor([&] { return ranOn.load() != nullptr; }));
    EXPECT_EQ(ranOn.load(), TImpServerThread::current());
    EXPECT_TRUE(hadContext.load());
}

TEST(ImpServer, ServerStartsFromQmlAndTurnsReadyAfterCompletion)
{
    qmlRegisterType<TImpServer>("ZvTest", 1, 0, "TImpServer");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The property starts as true, so reading false afterwards proves both that the completion
    // handler ran and that the server was not ready at that moment.
    component.setData("import QtQuick 2.15\nimport ZvTest 1.0\n"
                      "TImpServer { property bool readyAtCompletion: true\n"
                      "             Component.onCompleted: readyAtCompletion = isReady }",
                      QUrl());
    std::unique_ptr<QObject> server(component.create());
    ASSERT_TRUE(server) << component.errorString().toStdString();
    EXPECT_FALSE(server->property("readyAtCompletion").toBool());
    ASSERT_TRUE(waitFor([&] { return server->property("isReady").toBool(); }));
    EXPECT_FALSE(server->property("openGLInfo").toString().isEmpty());
}

TEST(ImpServer, ASecondItemReportsTheRunningServer)
{
    TImpServer first;
    first.componentComplete();
    ASSERT_TRUE(waitFor([&] { return first.isReady(); }));
    // Taken before the second item completes, so the comparison below shows that the second item
    // joined this thread and did not start another.
    QThread* running = TImpServerThread::current();
    TImpServer second;
    second.componentComplete();
    ASSERT_TRUE(waitFor([&] { return second.isReady(); }));
    EXPECT_EQ(TImpServerThread::current(), running);
}

TEST(ImpServer, RequestsQueuedBeforeTheServerRunAfterItStarts)
{
    std::atomic<int> ran{0};
    // The queue takes requests with no server running, and starting one must not discard them.
    TImpRequestQueue::instance().enqueue({0, TImpRequest::Output, "early", [&] { ++ran; }});
    TImpServer server;
    server.componentComplete();
    ASSERT_TRUE(waitFor([&] { return ran.load() == 1; }));
}

// Kinds are served as Control, Output, Preview, Preset, whatever the order of arrival. Within a
// kind the earlier request goes first, even across owners: output A of owner 2 precedes output B
// of owner 1.
TEST(ImpRequestQueue, OrdersByKindThenArrival)
{
    TImpRequestQueue& queue = TImpRequestQueue::instance();
    // A request left by an earlier test would spoil the order checked here.
    ASSERT_EQ(queue.size(), 0);
    QStringList log;
    queue.enqueue(request(1, TImpRequest::Preset, "preset", &log));
    queue.enqueue(request(1, TImpRequest::Preview, "preview", &log));
    queue.enqueue(request(2, TImpRequest::Output, "output A", &log));
    queue.enqueue(request(1, TImpRequest::Output, "output B", &log));
    queue.enqueue(request(0, TImpRequest::Control, "control", &log));
    EXPECT_EQ(drain(queue), QStringList({"control", "output A", "output B", "preview", "preset"}));
}

TEST(ImpRequestQueue, NewestPreviewOfAnOwnerWins)
{
    TImpRequestQueue& queue = TImpRequestQueue::instance();
    QStringList log;
    EXPECT_EQ(queue.enqueue(request(1, TImpRequest::Preview, "p1", &log)), 0);
    EXPECT_EQ(queue.enqueue(request(2, TImpRequest::Preview, "other", &log)), 0);
    EXPECT_EQ(queue.enqueue(request(1, TImpRequest::Output, "out", &log)), 0);
    // The return value counts the requests replaced: p1 goes, while owner 2's preview and owner
    // 1's output stay. The new preview joins at the back and does not inherit p1's place, so it
    // comes out after "other".
    EXPECT_EQ(queue.enqueue(request(1, TImpRequest::Preview, "p2", &log)), 1);
    EXPECT_EQ(drain(queue), QStringList({"out", "other", "p2"}));
}

// A request that only shows its owner's newest state drops the owner's
// queued ones of its kind and tag, no other request.
TEST(ImpRequestQueue, NewestRefreshOfAnOwnerWins)
{
    TImpRequestQueue& queue = TImpRequestQueue::instance();
    QStringList log;
    // The tag decides what gets replaced, so refreshes sharing a tag need a separate name to be
    // told apart in the log.
    const auto refresh = [&](uint owner, const QString& tag, const QString& name) {
        TImpRequest r = request(owner, TImpRequest::Node, tag, &log);
        r.tag = tag;
        r.run = [&log, name] { log.append(name); };
        r.newestWins = true;
        return r;
    };
    EXPECT_EQ(queue.enqueue(refresh(1, "", "r1")), 0);
    EXPECT_EQ(queue.enqueue(request(1, TImpRequest::Node, "", &log)), 0) << "a save replaces nothing";
    EXPECT_EQ(queue.enqueue(refresh(1, "tag", "tagged")), 0);
    EXPECT_EQ(queue.enqueue(refresh(2, "", "other")), 0);
    // The count is 1, not 2: r1 goes, but the plain request of the same owner, kind and tag stays
    // because it does not have newestWins set. The differently tagged refresh and owner 2's stay
    // as well.
    EXPECT_EQ(queue.enqueue(refresh(1, "", "r2")), 1);
    EXPECT_EQ(queue.enqueue(refresh(1, "", "r3")), 1);
    TImpRequest next;
    // The requests are run here, not just drained, because the names are written by their
    // callbacks.
    while (queue.takeNext(next))
        next.run();
    EXPECT_EQ(log, QStringList({"", "tagged", "other", "r3"}));
}

// Outputs are never replaced, and whatever drops a request tells it once why.
TEST(ImpRequestQueue, EveryRequestRunsOrHearsOnceThatItWasDropped)
{
    TImpRequestQueue& queue = TImpRequestQueue::instance();
    QStringList ran;
    QStringList unrun;
    const auto tracked = [&](uint owner, TImpRequest::Kind kind, const QString& tag) {
        TImpRequest r = request(owner, kind, tag, &ran);
        // Records the tag with the reason, so the list below checks who was told, in what order
        // and why, and a second call would show as an extra entry.
        r.unrun = [&unrun, tag](const QString& why) { unrun.append(tag + ": " + why); };
        return r;
    };
    EXPECT_EQ(queue.enqueue(tracked(1, TImpRequest::Output, "save 1")), 0);
    EXPECT_EQ(queue.enqueue(tracked(1, TImpRequest::Output, "save 2")), 0) << "a second output replaces nothing";
    queue.enqueue(tracked(1, TImpRequest::Preview, "preview 1"));
    EXPECT_EQ(queue.enqueue(tracked(1, TImpRequest::Preview, "preview 2")), 1);
    queue.enqueue(tracked(1, TImpRequest::Preset, "preset"));
    EXPECT_EQ(queue.remove(1, TImpRequest::Preset, "preset"), 1);
    queue.enqueue(tracked(2, TImpRequest::Output, "other"));
    EXPECT_EQ(queue.clear(2, "the image changed"), 1);
    // Three are left: both saves and preview 2. Closing tells them in serving order, so the
    // outputs hear before the preview.
    EXPECT_EQ(queue.close(), 3);
    // A closed queue refuses requests, and as it is shared, the steps below and later tests need
    // it open again.
    queue.reopen();
    // A replaced or removed request hears an empty reason; clear passes on its caller's text, and
    // close gives its own.
    EXPECT_EQ(unrun, QStringList({"preview 1: ", "preset: ", "other: the image changed",
                                  "save 1: The image server has stopped.", "save 2: The image server has stopped.",
                                  "preview 2: The image server has stopped."}));
    EXPECT_TRUE(ran.isEmpty());

    queue.enqueue(tracked(1, TImpRequest::Output, "taken"));
    TImpRequest next;
    // Once taken, the request belongs to the caller: close finds nothing to drop, and the list of
    // dropped ones stays at six.
    ASSERT_TRUE(queue.takeNext(next));
    next.run();
    EXPECT_EQ(queue.close(), 0);
    queue.reopen();
    EXPECT_EQ(ran, QStringList({"taken"}));
    EXPECT_EQ(unrun.size(), 6) << "a request taken to run is not told it was dropped";
}

TEST(ImpRequestQueue, ClearDropsOnlyTheOwnersRequestsAndCloseRejects)
{
    TImpRequestQueue& queue = TImpRequestQueue::instance();
    QStringList log;
    queue.enqueue(request(1, TImpRequest::Output, "a", &log));
    queue.enqueue(request(2, TImpRequest::Output, "b", &log));
    queue.enqueue(request(1, TImpRequest::Preview, "c", &log));
    // Clearing goes by owner across kinds: output a and preview c go, owner 2's output b stays.
    EXPECT_EQ(queue.clear(1), 2);
    EXPECT_EQ(queue.size(), 1);

    EXPECT_EQ(queue.close(), 1);
    // Refusal is -1, distinct from 0, which means accepted with nothing replaced.
    EXPECT_EQ(queue.enqueue(request(1, TImpRequest::Output, "late", &log)), -1);
    EXPECT_EQ(queue.size(), 0);
    queue.reopen();
    EXPECT_EQ(queue.enqueue(request(1, TImpRequest::Output, "again", &log)), 0);
    EXPECT_EQ(drain(queue), QStringList({"again"}));
    EXPECT_TRUE(log.isEmpty()) << "taking a request does not run it";
}
