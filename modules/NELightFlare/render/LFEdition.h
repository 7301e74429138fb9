#pragma once

// The shared renderer set is compiled once per library. The node library
// compiles it with LF_NODE_EDITION 1 and gets its own steps where the two
// libraries draw differently: the area-limited drawing, the glow disc's
// linear last segment and the streak combo's sharp kind.
#ifndef LF_NODE_EDITION
#define LF_NODE_EDITION 0
#endif

namespace LFEdition {

constexpr bool kNodes = LF_NODE_EDITION != 0;

} // namespace LFEdition
