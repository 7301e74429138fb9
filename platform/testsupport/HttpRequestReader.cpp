/*
 * Parses requests out of a connection's growing buffer. An incomplete request leaves both buffer
 * and result untouched, so the caller appends more bytes and calls again.
 */
#include "HttpRequestReader.h"

QByteArray HttpRequest::header(const QByteArray& name) const
{
    const QByteArray wanted = name.toLower();
    for (const auto& entry : headers) {
        if (entry.first.toLower() == wanted)
            return entry.second;
    }
    return QByteArray();
}

bool takeHttpRequest(QByteArray& buffer, HttpRequest& request)
{
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    HttpRequest read;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    read.method = requestLine.value(0);
    read.target = requestLine.value(1);
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() drops.
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            read.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    // An absent or unreadable length gives 0, hence an empty body.
    const int length = read.header("content-length").toInt();
    if (buffer.size() < headEnd + 4 + length)
        return false;
    read.body = buffer.mid(headEnd + 4, length);
    // With headEnd 20 and length 5, 29 bytes go; a following request's bytes stay.
    buffer.remove(0, headEnd + 4 + length);
    request = read;
    return true;
}
