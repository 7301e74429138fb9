/*
 * Turns the program's record into terminated strings, whatever bytes the program left in it.
 */
#include "RecordReadBack.h"

#include <cstring>

namespace RecordReadBack {

void errorMessage(const IPCParams& record, char (&message)[sizeof(IPCParams::message)])
{
    // A status still at running means no final one was ever written.
    if (record.status == ZnIpcStatus::running) {
        std::strcpy(message, "Error: plug-in has crashed.");
    } else if (record.status == ZnIpcStatus::error) {
        std::memcpy(message, record.message, sizeof(message));
        // A message that fills the whole array loses its last character to the terminator.
        message[sizeof(message) - 1] = '\0';
    } else {
        std::strcpy(message, "Error: unknown.");
    }
}

void presetId(const IPCParams& record, char* id)
{
    std::memcpy(id, record.piParam, sizeof(record.piParam));
    id[sizeof(record.piParam) - 1] = '\0';
}

} // namespace RecordReadBack
