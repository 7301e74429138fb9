#pragma once

// Registers the module's embedded files (shaders, panels, "basic.png") under
// "qrc:/NBasic/"; the plug-in and the tests call it.
void nbasicInitResources();
