#pragma once

// Classes of libgpupass keep default visibility even inside modules built
// with hidden symbols, so passes derived there share type info and vtables.
#define GPUPASS_EXPORT __attribute__((visibility("default")))
