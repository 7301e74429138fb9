import QtQuick 2.5

// Test root of the standalone program's saving of a photo without metadata,
// built on SavingMemoryDriver.qml: the photo opened through the open dialog
// is saved with Ctrl+Shift+S twice as a TIFF, "bare-1.tif" and "bare-2.tif"
// (the test program types the names and answers each options box), then
// Ctrl+Q.
SavingMemoryDriver {
    saves: 2
    savedName: function (count) { return "bare-" + count + ".tif" }
}
