import QtQuick 2.5

// Test root of the node-editor edition's saving of a camera photo (451
// pixels wide as it is seen), built on MosarcoSavingMemoryDriver.qml: on
// the path "path.txt" names, saved three times, as "camera-1.jpg",
// "camera-2.tif" and "camera-3.png", then Ctrl+Q.
MosarcoSavingMemoryDriver {
    side: 451
    saves: 3
    savedName: function (count) { return "camera-" + count + [".jpg", ".tif", ".png"][count - 1] }
}
