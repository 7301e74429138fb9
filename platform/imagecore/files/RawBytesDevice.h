#pragma once

#include <QBuffer>
#include <QByteArray>
#include <vector>

namespace Imagecore {
namespace detail {

// Bytes in memory read as a device, without a copy: the bytes must outlive it.
class RawBytesDevice : public QBuffer
{
public:
    explicit RawBytesDevice(const std::vector<unsigned char>& bytes);

private:
    QByteArray m_raw;
};

} // namespace detail
} // namespace Imagecore
