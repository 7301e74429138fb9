/*
 * Makes short display strings of paths, byte counts and foreign text.
 */
#include "ReaderText.h"

#include <QFileInfo>
#include <QVector>

namespace Imagecore {
namespace detail {

QString ReaderText::quotedName(const QString& path)
{
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}

QString ReaderText::gigabytes(std::int64_t bytes)
{
    // Counts in units of 2^30 bytes: 1610612736 gives "1.5 GB".
    return QString::number(double(bytes) / double(std::int64_t(1) << 30), 'f', 1) + QStringLiteral(" GB");
}

QString ReaderText::shown(const QByteArray& text)
{
    return shown(QString::fromUtf8(text));
}

QString ReaderText::shown(const QString& text)
{
    // By code point: a lone surrogate is a replacement character here.
    QVector<uint> printable;
    for (const uint c : text.toUcs4()) {
        // Line breaks and tabs become spaces, which simplified() then merges; other unprintable
        // characters are dropped.
        if (QChar::isPrint(c))
            printable.append(c);
        else if (QChar::isSpace(c))
            printable.append(' ');
    }
    const QString shown = QString::fromUcs4(printable.constData(), printable.size()).simplified();
    const QVector<uint> points = shown.toUcs4();
    if (points.size() <= kLongest)
        return shown;
    // Cut by code point, so no surrogate pair is split; the ellipsis brings the length to exactly
    // kLongest.
    return QString::fromUcs4(points.constData(), kLongest - 1) + QChar(0x2026);
}

} // namespace detail
} // namespace Imagecore
