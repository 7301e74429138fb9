// Qt Quick Test entry point. The surface format and context sharing are set
// before the test application exists, as the program does.
#include "GLTestContext.h"

#include <QtQuickTest/quicktest.h>

namespace {
struct CoreProfileSetup
{
    CoreProfileSetup() { zvtest::useCoreProfileByDefault(); }
} s_coreProfileSetup;
} // namespace

QUICK_TEST_MAIN(zvqmltest)
