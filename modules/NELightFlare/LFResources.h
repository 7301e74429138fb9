#pragma once

// Registers the library's embedded files (shaders under
// ":/NELightFlare/glshaders/", panels under "qrc:/NELightFlare/"); the
// plug-in and the tests call it.
void lfInitResources();
