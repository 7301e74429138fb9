/*
 * Opens the caller's vector as a read-only buffer; m_raw is a member because QBuffer keeps a
 * pointer to it.
 */
#include "RawBytesDevice.h"

namespace Imagecore {
namespace detail {

RawBytesDevice::RawBytesDevice(const std::vector<unsigned char>& bytes)
    : m_raw(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())))
{
    setBuffer(&m_raw);
    open(QIODevice::ReadOnly);
}

} // namespace detail
} // namespace Imagecore
