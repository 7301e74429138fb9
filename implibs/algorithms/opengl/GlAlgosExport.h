#pragma once

// Classes of libglalgos keep default visibility even inside modules built
// with hidden symbols.
#define GLALGOS_EXPORT __attribute__((visibility("default")))
