#pragma once

// Tests of the host's image mode and of the filter area.

// True for the 16-bit modes, false for the 8-bit ones; raises the integer
// filterBadMode for every mode the plug-in does not take (bitmap included:
// its rows hold one bit per sample).
bool is16Bits();
// True for the grey modes: the image travels as one plane.
bool isGray();
// True when the filter area is smaller than the image (a selection).
bool isPartial();
