#pragma once

// Registers the library's embedded files (the shaders under
// ":/NTexture/gl/shaders/" and the layers' panels); the plug-in and the
// tests call it.
void ntxInitResources();
