#pragma once

#include <QByteArray>

namespace Imagecore {
namespace detail {

// What the program asks of a photo reader, one message on its packet socket
// carrying the open file: the reader reads what it is handed, never a path.
// The path, whole (any byte but NUL), names the file in the record and the
// messages only.
struct ReaderRequest
{
    QByteArray seam; // the test seam, "" for none (ReaderSeam)
    QByteArray path;

    // The request with `fd` (-1: the file could not be opened).
    bool send(int socket, int fd) const;
    // The next request on `socket`; `fd` the file it carried, else -1. False
    // when none came whole.
    bool receive(int socket, int& fd);
};

} // namespace detail
} // namespace Imagecore
