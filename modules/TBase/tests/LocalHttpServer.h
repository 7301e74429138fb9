#pragma once

#include "HttpRequestReader.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QVariantMap>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the tests: answers each request
// from a table of paths (anything else is 404), records what it received and,
// while replies are held, answers nothing until releaseReplies().
class LocalHttpServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requestReceived)
    Q_PROPERTY(bool holdReplies READ holdReplies WRITE setHoldReplies)

public:
    using Received = HttpRequest;

    explicit LocalHttpServer(QObject* parent = nullptr);

    QString baseUrl() const;
    int requestCount() const { return m_received.size(); }
    bool holdReplies() const { return m_holdReplies; }
    void setHoldReplies(bool hold) { m_holdReplies = hold; }
    const Received& received(int index) const { return m_received.at(index); }

    void setResponse(const QString& path, int status, const QByteArray& body);
    // The same with a text body, sent as UTF-8.
    Q_INVOKABLE void setTextResponse(const QString& path, int status, const QString& body);
    Q_INVOKABLE void releaseReplies();
    // The request's path without the query.
    Q_INVOKABLE QString requestPath(int index) const;
    // A query value decoded as a form decoder does ("+" is a space, then %XX).
    Q_INVOKABLE QString queryValue(int index, const QString& key) const;
    // The query value read as Base64 of UTF-8 text.
    Q_INVOKABLE QString base64QueryText(int index, const QString& key) const;

signals:
    void requestReceived();

private:
    struct Response
    {
        int status = 404;
        QByteArray body;
    };

    void onReadyRead(QTcpSocket* socket);
    void reply(QTcpSocket* socket, const QByteArray& target);

    QTcpServer m_server;
    QMap<QString, Response> m_responses;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_held;
    QList<Received> m_received;
    bool m_holdReplies = false;
};
