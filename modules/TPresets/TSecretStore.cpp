/*
 * Turns the asynchronous QKeychain jobs into blocking calls. Each operation first checks the
 * availability found at construction, then sets up a job on the stack and passes it to finish(),
 * which runs a local event loop until the job ends or time runs out.
 */
#include "TSecretStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QTimer>
#include <qt5keychain/keychain.h>

namespace {

const QString secretService = QStringLiteral("org.freedesktop.secrets");

bool secretServiceRuns()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // A service that D-Bus can start on demand counts as well, since it need not be running before
    // its first use.
    return bus.interface()->isServiceRegistered(secretService).value()
        || bus.interface()->activatableServiceNames().value().contains(secretService);
}

// Runs a job to its end (at most a few seconds) and tells whether it succeeded.
bool finish(QKeychain::Job& job)
{
    // The job lives on the caller's stack, so it must not delete itself.
    job.setAutoDelete(false);
    bool finished = false;
    // Other events of this thread are handled while waiting, so callers can be re-entered during a
    // call.
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    // A job that ended within start() has already called quit(), which has no effect before
    // exec(); entering the loop would then wait out the full five seconds.
    if (!finished)
        loop.exec();
    return finished && job.error() == QKeychain::NoError;
}

} // namespace

// Asked once: a service that appears or goes away later does not change the answer.
TSecretStore::TSecretStore(QObject* parent)
    : QObject(parent)
    , m_available(secretServiceRuns())
{
}

bool TSecretStore::write(const QString& key, const QString& secret)
{
    if (!m_available)
        return false;
    QKeychain::WritePasswordJob job(m_service);
    // Without this QKeychain could fall back to storing the secret unencrypted.
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(secret);
    return finish(job);
}

QString TSecretStore::read(const QString& key)
{
    if (!m_available)
        return QString();
    QKeychain::ReadPasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(key);
    return finish(job) ? job.textData() : QString();
}

bool TSecretStore::remove(const QString& key)
{
    if (!m_available)
        return false;
    QKeychain::DeletePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(key);
    return finish(job);
}
