import QtQuick 2.5

// Test root of the standalone program's saving of a camera photo, built on
// SavingMemoryDriver.qml: the photo opened through the open dialog is saved
// with Ctrl+Shift+S three times, as "camera-1.jpg", "camera-2.tif" and
// "camera-3.png" (the test program types the names and confirms each
// options box), then Ctrl+Q.
SavingMemoryDriver {
    saves: 3
    savedName: function (count) { return "camera-" + count + [".jpg", ".tif", ".png"][count - 1] }
}
