#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace Imagecore {
namespace detail {

// The words both readers' failures are told in, and what a reader says shown
// as text it cannot harm: cut to a length a message box holds, printable.
class ReaderText
{
public:
    // The most characters of a reader's text shown.
    static constexpr int kLongest = 300;

    // The file name of `path` in double quotes.
    static QString quotedName(const QString& path);
    // "1.5 GB".
    static QString gigabytes(std::int64_t bytes);
    // `text` (UTF-8) trimmed, without control characters, at most kLongest
    // characters ("…" where it was cut).
    static QString shown(const QByteArray& text);
    static QString shown(const QString& text);
};

} // namespace detail
} // namespace Imagecore
