/*
 * Runs an effect's request on the server thread and sends the outcome back to the GUI thread.
 * run() gets the worker from workerFor(), loads the request into it and starts processing. The
 * worker normally reports its own end through postEnd(), while fail() covers one that is missing,
 * throws or returns early.
 */
#include "TEffectRequest.h"

#include "TEFactory.h"
#include "TEffect.h"
#include "TEffectWorker.h"
#include "TImpServerThread.h"

#include <QCoreApplication>
#include <QDebug>
#include <exception>

namespace {

const QString kErrorMessage = QStringLiteral("errorMessage");

} // namespace

void TEffectRequest::run() const
{
    TEffectWorker* worker = nullptr;
    QString error;
    try {
        worker = workerFor(owner, className);
        if (!worker) {
            fail(QStringLiteral("no effect worker for class ") + className);
            return;
        }
        worker->beginRequest(*this);
        worker->processProcReq(tag, snapshot);
    } catch (const std::exception& e) {
        error = QStringLiteral("exception in the worker: ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        error = QStringLiteral("unknown exception in the worker");
    }
    // Once procFinished() has sent the end, a later exception is just logged, since another end
    // would report the same request twice.
    if (worker && worker->requestFinished()) {
        if (!error.isEmpty())
            qWarning() << "TEffectRequest::run() - ERROR:" << className << tag << error << "(after its end)";
        return;
    }
    // The worker threw or returned without finishing: the request still ends.
    if (worker)
        worker->m_requestFinished = true;
    // The flag set above makes the worker ignore a late procFinished() for this request.
    fail(error.isEmpty() ? QStringLiteral("the worker ended the request without a result") : error);
}

TEffectWorker* TEffectRequest::workerFor(uint owner, const QString& className)
{
    TImpServerThread* server = TImpServerThread::current();
    if (!server)
        return nullptr;
    QObject* made = server->worker(owner, [&]() -> QObject* { return TEFactory::createWorker(className, owner, 0); });
    // Gives null for an object of another class, which is logged below. If the factory made
    // nothing, null is returned without that warning.
    auto* worker = qobject_cast<TEffectWorker*>(made);
    if (made && !worker)
        qWarning() << "TEffectRequest::workerFor() - ERROR:" << className << "has no effect worker";
    return worker;
}

void TEffectRequest::useInput(TEffectWorker* worker, const TSMat& input)
{
    worker->useInput(input);
}

void TEffectRequest::fail(const QString& message) const
{
    qWarning() << "TEffectRequest::run() - ERROR:" << className << tag << message;
    postEnd(effect, kind, serial, tag, false, {{kErrorMessage, message}});
}

void TEffectRequest::postEnd(const QPointer<TEffect>& effect, int kind, quint64 serial, const QString& tag, bool ok,
                             const QVariantMap& updates)
{
    // The application object is the receiver because the effect may be gone by the time the call
    // is delivered. The lambda holds copies of the values and tests the QPointer on the GUI
    // thread, right before use.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [effect, kind, serial, tag, ok, updates] {
        if (effect)
            effect->requestEnded(kind, serial, tag, ok, updates);
    }, Qt::QueuedConnection);
}

void TEffectRequest::postProgress(const QPointer<TEffect>& effect, int percent, const QString& text)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [effect, percent, text] {
        if (effect)
            emit effect->blockingBusy(percent, text);
    }, Qt::QueuedConnection);
}
