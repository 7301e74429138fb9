/*
 * Names an extended packet by its digest and cuts it into self-describing segments, each repeating
 * the GUID and total length so a reader can match and place it.
 */
#include "ExtendedXmp.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QtEndian>

namespace Imagecore {
namespace detail {

namespace {

// The explicit length keeps the terminating zero byte, which is part of the signature: 34
// characters plus one.
const std::string kNamespace("http://ns.adobe.com/xmp/extension/\0", 35);
const size_t kPartBytes = 65400;

std::string bigEndian(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return std::string(bytes, 4);
}

} // namespace

std::string ExtendedXmp::guid(const std::string& packet)
{
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(packet), QCryptographicHash::Md5);
    return digest.toHex().toUpper().toStdString();
}

std::vector<std::string> ExtendedXmp::segments(const std::string& packet)
{
    std::vector<std::string> out;
    const std::string head = kNamespace + guid(packet) + bigEndian(quint32(packet.size()));
    // A packet of 100000 bytes gives offsets 0 and 65400, the second part holding 34600.
    for (size_t offset = 0; offset < packet.size(); offset += kPartBytes)
        out.push_back(head + bigEndian(quint32(offset)) + packet.substr(offset, kPartBytes));
    return out;
}

} // namespace detail
} // namespace Imagecore
