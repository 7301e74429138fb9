#pragma once

// The two blocks the host keeps for the plug-in between calls: the parameter
// block (the preset id, 100 bytes) and the data block (one 32-bit integer).
// Failures land in the host's result, as the host expects.

void CreateParameterHandle();
void CreateDataHandle();
// Makes whichever block is missing.
void CreateMissingHandles();
void LockHandles();
void UnlockHandles();
