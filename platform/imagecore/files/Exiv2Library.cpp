/*
 * Sets up Exiv2's process-wide state behind a once flag, so ready() may be called repeatedly and
 * from several threads, and copies an Exiv2 IO object's content into a vector.
 */
#include "Exiv2Library.h"

#include <QDebug>
#include <exiv2/exiv2.hpp>
#include <mutex>

namespace Imagecore {
namespace detail {

namespace {

void lockXmp(void* data, bool lock)
{
    auto* mutex = static_cast<std::recursive_mutex*>(data);
    if (lock)
        mutex->lock();
    else
        mutex->unlock();
}

void logExiv2(int, const char* message)
{
    qDebug() << "Exiv2:" << QString::fromUtf8(message).trimmed();
}

} // namespace

void Exiv2Library::ready()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Static because the toolkit keeps this address and locks through it after the lambda has
        // returned.
        static std::recursive_mutex xmpMutex;
        Exiv2::LogMsg::setHandler(logExiv2);
        Exiv2::XmpParser::initialize(lockXmp, &xmpMutex);
        // The namespace of the Extended XMP's link, which Exiv2 does not know.
        Exiv2::XmpProperties::registerNs("http://ns.adobe.com/xmp/note/", "xmpNote");
    });
}

std::vector<unsigned char> Exiv2Library::bytes(Exiv2::BasicIo& io)
{
    // Reads start at the current position, which after writing is the end.
    io.seek(0, Exiv2::BasicIo::beg);
    const Exiv2::DataBuf buffer = io.read(long(io.size()));
    return std::vector<unsigned char>(buffer.pData_, buffer.pData_ + buffer.size_);
}

} // namespace detail
} // namespace Imagecore
