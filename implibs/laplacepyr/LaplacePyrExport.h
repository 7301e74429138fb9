#pragma once

// LLFProc keeps default visibility even inside modules built with hidden symbols.
#define LAPLACEPYR_EXPORT __attribute__((visibility("default")))
