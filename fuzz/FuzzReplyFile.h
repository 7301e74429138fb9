#pragma once

#include <cstddef>
#include <cstdint>

// A reader's reply as the program is handed it: the bytes in a memory file
// of their own, sealed as a reader seals it. Closed when it goes.
class FuzzReplyFile
{
public:
    FuzzReplyFile(const uint8_t* data, size_t size);
    ~FuzzReplyFile();
    FuzzReplyFile(const FuzzReplyFile&) = delete;
    FuzzReplyFile& operator=(const FuzzReplyFile&) = delete;

    // -1 when it cannot be made.
    int fd() const { return m_fd; }

private:
    int m_fd;
};
