import QtQuick 2.5
import TBase 1.0

// Test root of the open-and-paint path, with real keys and clicks: the
// welcome box closed, the example image painted, then each "photo*" file of
// the user's picture folder in name order opened with Ctrl+O, painted with
// its preset thumbnails, a shown preset cell clicked and painted again; then
// Escape, the screen's Exit. The test program answers the questions and
// types each photo's name into the open dialog.
E2eDriver {
    property var photos: []
    property int photoIndex: 0

    steps: standalone ? openPaintSteps : []

    function inputUid() {
        return TUtils.tsmatUid(entry.teffect.input)
    }

    // The cells wholly inside the gallery's view.
    function shownCells() {
        var grid = findShown(entry, "presetThumbnailGalleryGridView")
        if (!grid)
            return []
        var cells = []
        var list = grid.contentItem.children
        for (var i = 0; i < list.length; ++i) {
            var cell = findChild(list[i], "cellArea")
            if (cell && cell.visible && list[i].width > 0 && inside(list[i], grid))
                cells.push(cell)
        }
        return cells
    }

    function openNext() {
        if (photoIndex >= photos.length) {
            log("exit")
            pressKeysInMain("Escape", awaitQuit)
            return
        }
        var name = photos[photoIndex++]
        var before = inputUid()
        log("open " + name)
        pressKeysInMain("ctrl+o", function () {
            waitSettledThen("painted " + name, function () {
                log("painted " + name)
                clickPreset(name)
            }, function () { return inputUid() !== before && shownCells().length > 1 })
        })
    }

    // A different cell for each photo, clicked once it stands still.
    function clickPreset(name) {
        var cells = shownCells()
        var cell = cells[photoIndex % cells.length]
        waitFor("cell for " + name, placeHeldStill(cell), function () {
            clickOn(cell)
            waitSettledThen("preset " + name, function () {
                log("preset " + name)
                openNext()
            })
        })
    }

    readonly property var openPaintSteps: [
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("example", nextStep) },
        function () {
            var names = TUtils.directoryList(folder)
            for (var i = 0; i < names.length; ++i) {
                if (names[i].indexOf("photo") === 0)
                    photos.push(names[i])
            }
            log("photos " + photos.length)
            openNext()
        }
    ]
}
