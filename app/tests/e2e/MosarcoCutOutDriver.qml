import QtQuick 2.5

// Test root of the cut-out saves on the node-editor edition, built on
// MosarcoSavingMemoryDriver.qml: the 512-pixel cut-out opened, on the path
// "path.txt" names, the path's view logged ("view x y w h") and grabbed
// ("shown.png"), then saved as "cutout-1.jpg", "cutout-2.tif" and
// "cutout-3.png", then Ctrl+Q.
MosarcoSavingMemoryDriver {
    side: 512
    saves: 3
    savedName: function (count) { return "cutout-" + count + [".jpg", ".tif", ".png"][count - 1] }

    steps: mosarcoSteps.slice(0, 3).concat([function () {
        waitSettledThen("shown", function () {
            logViewRect("view", path === "module" ? "procView" : "imageview")
            grab("shown", nextStep)
        })
    }], mosarcoSteps.slice(3))
}
