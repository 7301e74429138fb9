/*
 * Builds arcs; the default one ends at 6.28, just short of a full turn.
 */
#include "Arc.h"

namespace Sampling {

Arc::Arc() : start(0.f), end(6.28f) {}

Arc::Arc(float start, float end) : start(start), end(end) {}

} // namespace Sampling
