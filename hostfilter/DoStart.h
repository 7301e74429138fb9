#pragma once

#include "FilterSelectors.h"

struct IPCParams;

// Ends a run whose status is not 0: records the start's preset id and shows
// the program's message; raises the integer 1 after an alert.
void handleError(IPCParams* record);

namespace ZnFilterError {
// Raised when the host refuses to deliver a plane.
constexpr int planeReadFailed = -2001;
} // namespace ZnFilterError
