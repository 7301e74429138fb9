#pragma once

// Registers the module's embedded files (panel and shaders); the plug-in and
// the tests call it.
void adjustInitResources();
