#pragma once

// Registers the library's embedded files (shaders under
// ":/NLightFlare/glshaders/", panels under "qrc:/NLightFlare/", icons under
// "qrc:/NLightFlare/icons/"); the plug-in and the tests call it.
void nlfInitResources();
