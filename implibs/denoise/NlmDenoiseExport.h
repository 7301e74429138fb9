#pragma once

// Classes of libnlmdenoise keep default visibility even inside modules built
// with hidden symbols.
#define NLMDENOISE_EXPORT __attribute__((visibility("default")))
