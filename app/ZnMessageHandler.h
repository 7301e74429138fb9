#pragma once

// The program's message handler: one line per message on the standard error
// stream, with its level, flushed at once so that the order of lines from the
// program and from the host filter plug-in's watcher stays readable.
namespace ZnMessageHandler {
void install();
}
