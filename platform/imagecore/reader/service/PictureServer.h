#pragma once

namespace Imagecore {
namespace detail {

// The picture reader's side (zv-image-reader --pictures): it answers the
// requests on its standard input, a packet socket, one after another, each
// read by BoundedImageReader or ImageIOManager::getImageSize as the
// program would read it, until the program closes the socket.
class PictureServer
{
public:
    // Exits with ReaderReply::OutOfMemory when its memory limit is reached.
    static int serve();
};

} // namespace detail
} // namespace Imagecore
