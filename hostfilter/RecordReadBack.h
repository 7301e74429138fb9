#pragma once

#include "IPCParams.h"

// What the plug-in reads back from the record the program wrote.
namespace RecordReadBack {

// The alert text of a run that ended with a status other than done and
// cancelled: the program's message for an error, NUL-terminated in any case.
void errorMessage(const IPCParams& record, char (&message)[sizeof(IPCParams::message)]);

// The preset id the program handed back, NUL-terminated, into the
// sizeof(IPCParams::piParam) bytes at id.
void presetId(const IPCParams& record, char* id);

} // namespace RecordReadBack
