// A reply of the community service to a pull, a push or a login, as the
// program receives it: the transport's checks, the synchronisation's parsing
// and storing (cloud migrations included) and the login's reading of the user,
// on a store restored before every input.
#include "CloudReplyHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CloudReplyHarness::instance().run(data, size);
    return 0;
}
