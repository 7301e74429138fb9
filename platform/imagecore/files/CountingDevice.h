#pragma once

#include "ReadProgress.h"

#include <QtGlobal>

namespace Imagecore {
namespace detail {

// A file or buffer whose every read by a decoder (Qt's image readers) is
// progress (ReadProgress::bytesTaken).
template <typename Device>
class CountingDevice : public Device
{
public:
    using Device::Device;

protected:
    qint64 readData(char* data, qint64 most) override
    {
        ReadProgress::bytesTaken();
        return Device::readData(data, most);
    }
};

} // namespace detail
} // namespace Imagecore
