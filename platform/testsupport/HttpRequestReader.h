#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// One HTTP/1.1 request as the local test servers receive it.
struct HttpRequest
{
    QByteArray method;
    QByteArray target; // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent, names as sent
    QByteArray body;

    // The first value of a header, its name in any letter case; empty if absent.
    QByteArray header(const QByteArray& name) const;
};

// Takes one whole request (head and the body its Content-Length announces)
// from the front of what a connection has sent; false while it is incomplete.
bool takeHttpRequest(QByteArray& buffer, HttpRequest& request);
