/*
 * Decodes the text in one forward pass: past the name's line, through the decimal length, then
 * pairing hexadecimal digits into bytes until that length is reached.
 */
#include "PngRawProfile.h"

namespace Imagecore {
namespace detail {

namespace {

int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

QByteArray PngRawProfile::decode(const QByteArray& text)
{
    const int size = text.size();
    // A leading line break is stepped over, or the search would stop there and take an empty name.
    const int nameEnd = text.indexOf('\n', text.startsWith('\n') ? 1 : 0);
    if (nameEnd < 0)
        return {};
    int at = nameEnd + 1;
    while (at < size && text[at] == ' ')
        ++at;
    qint64 length = 0;
    const int digitsFrom = at;
    for (; at < size && text[at] >= '0' && text[at] <= '9'; ++at) {
        length = length * 10 + (text[at] - '0');
        // A byte takes two digits, so in a text of 100 characters a length of 51 cannot be met.
        // Stopping here also keeps the sum from overflowing and bounds the reserve below.
        if (length > size / 2)
            return {};
    }
    if (at == digitsFrom || length == 0)
        return {};
    QByteArray bytes;
    bytes.reserve(int(length));
    // The first digit of a pair waits here, -1 when none does, so a pair may be split by a line
    // break.
    int high = -1;
    for (; at < size && bytes.size() < length; ++at) {
        const int value = nibble(text[at]);
        if (value < 0) {
            if (!isSpace(text[at]))
                return {};
            continue;
        }
        if (high < 0) {
            high = value;
        } else {
            bytes.append(char(high << 4 | value));
            high = -1;
        }
    }
    return bytes.size() == length ? bytes : QByteArray();
}

} // namespace detail
} // namespace Imagecore
