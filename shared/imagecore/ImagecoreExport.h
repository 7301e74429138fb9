#pragma once

// Core classes keep default visibility even inside modules built with hidden
// symbols, so type info, vtables and the inline parameter API match across
// libraries.
#define IMAGECORE_EXPORT __attribute__((visibility("default")))
