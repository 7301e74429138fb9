#include "StandinThread.h"

#include "CloudStandin.h"

StandinThread::StandinThread()
{
    // The context object's thread decides where the work runs, so it moves before the first call.
    m_context.moveToThread(&m_thread);
    m_thread.start();
    call([this] {
        m_standin = new CloudStandin();
        // Port 0 lets the system pick a free one; m_port stays 0 when listening fails.
        if (m_standin->listen(0))
            m_port = m_standin->port();
    });
}

StandinThread::~StandinThread()
{
    // Deleted while the event loop still runs, since after quit() the blocking call would never
    // return.
    call([this] { delete m_standin; });
    m_thread.quit();
    m_thread.wait();
}

void StandinThread::addAccount(const QString& username, const QString& password)
{
    call([&] { m_standin->addAccount(username, password, username + "@example.org", username, username); });
}

QString StandinThread::userGuid(const QString& username)
{
    QString guid;
    call([&] { guid = m_standin->userGuid(username); });
    return guid;
}

void StandinThread::setDown(bool down)
{
    call([&] { m_standin->setDown(down); });
}

QVariantList StandinThread::requests()
{
    QVariantList list;
    call([&] {
        for (int i = 0; i < m_standin->requestCount(); ++i)
            list << m_standin->request(i);
    });
    return list;
}

QVariantList StandinThread::rows(const QString& table)
{
    QVariantList list;
    call([&] { list = m_standin->rows(table); });
    return list;
}

void StandinThread::call(const std::function<void()>& work)
{
    // Blocking keeps the callers' captured references valid; calling this from the worker thread
    // itself would deadlock.
    QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
}
