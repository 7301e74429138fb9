import QtQuick 2.5

// Test root of the node-editor edition's saving of a photo without metadata
// (the 512-pixel cut-out), built on MosarcoSavingMemoryDriver.qml: on the
// path "path.txt" names, saved twice as a TIFF, "bare-1.tif" and
// "bare-2.tif" (the test program answers the options boxes), then Ctrl+Q.
MosarcoSavingMemoryDriver {
    side: 512
    saves: 2
    savedName: function (count) { return "bare-" + count + ".tif" }
}
