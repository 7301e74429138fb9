import QtQuick 2.5
import QtQuick.Dialogs 1.2

// Test root of the presets run, built on E2eDriver.qml: standalone, it opens
// the photo, lets it paint and changes the brush size as the standalone path
// does, then saves the effect from the editing panel (the name typed into the
// save dialog, a category checked), shows the gallery and finds the new
// preset selected with its thumbnail, marks it favourite, waits until the
// category "Favorite" lists it, and exits without saving the photo. Every step logs a line and
// leaves a grab; the cell's image area is logged as "e2e: cell x y w h".
E2eDriver {
    id: presets

    readonly property string presetName: "Cat Painting"

    steps: [
        standaloneSteps[0], standaloneSteps[1], standaloneSteps[2], standaloneSteps[3], standaloneSteps[4]
    ].concat(presetSteps.map(function (step) {
        return function () {
            try {
                step()
            } catch (e) {
                fail(e + "\n" + e.stack)
            }
        }
    }))

    function gallery() { return entry.presetPan }

    // The save dialog's window while it is shown.
    function saveDialog() {
        var win = findChild(entry, "tPanEditing").saveWindow
        return win && win.visible ? win : null
    }

    function messageBox() {
        for (var i = 0; i < main.data.length; ++i) {
            if (main.data[i] && main.data[i]._which !== undefined)
                return main.data[i]
        }
        return null
    }

    function grid() { return findChild(gallery(), "presetThumbnailGalleryGridView") }

    // The living cell of a row, scrolled into view (cells of a replaced
    // list linger until they are deleted).
    function cellAt(row) {
        var g = grid()
        g.positionViewAtIndex(row, GridView.Contain)
        var columns = Math.max(1, Math.floor(g.width / g.cellWidth))
        return g.itemAt((row % columns + 0.5) * g.cellWidth, (Math.floor(row / columns) + 0.5) * g.cellHeight)
    }

    function selectedCell() { return cellAt(grid().currentIndex) }

    function logCell() {
        var area = findChild(selectedCell(), "imageRect")
        var p = area.mapToItem(main.contentItem, 0, 0)
        log("cell " + Math.round(p.x) + " " + Math.round(p.y) + " " + Math.round(area.width) + " "
            + Math.round(area.height))
    }

    function shownNames() {
        var names = []
        var list = gallery().currentPresets
        for (var i = 0; i < list.count; ++i)
            names.push(list.get(i).name)
        return names
    }

    readonly property var presetSteps: [
        function () {
            clickOn(button("savePresetBtn"))
            waitFor("save dialog", function () { return saveDialog() !== null }, function () {
                var dialog = saveDialog()
                clickOn(dialog.presetNameField)
                waitFor("name field", function () { return dialog.presetNameField.activeFocus }, function () {
                    input("type " + presetName)
                    waitFor("name typed", function () { return dialog.presetName === presetName }, nextStep)
                })
            })
        },
        function () {
            var dialog = saveDialog()
            var box = findChild(dialog.contentItem, "category_" + dialog.selectableCategories[0].guid)
            if (!box)
                return fail("no category to check")
            clickOn(box)
            waitFor("category checked", function () { return box.checked }, function () {
                log("category " + box.text)
                clickOn(findChild(dialog.contentItem, "okButton"))
                waitFor("saved", function () { return saveDialog() === null && !!entry.teffect.paramsInfo.guid },
                        function () {
                            log("saved")
                            nextStep()
                        })
            })
        },
        function () {
            clickOn(button("backBtn"))
            waitSettledThen("gallery", function () {
                logCell()
                log("selected " + gallery().selectedPreset.name)
                grab("gallery", nextStep)
            }, function () {
                var selected = gallery().selectedPreset
                var cell = selectedCell()
                return entry.actions.actShowPreset.checked && !!selected && selected.name === presetName && !!cell
                    && !!cell.thumbnailCache[selected.guid]
            })
        },
        function () {
            var heart = findChild(selectedCell(), "cornerFavoriteImage")
            clickOn(heart)
            waitFor("favourite", function () { return heart.checked }, function () {
                gallery().setCurrentCategoryByIndex(2)
                waitSettledThen("favorite listed", function () {
                    log("favorite listed " + shownNames().join(","))
                    grab("favorite", nextStep)
                }, function () { return shownNames().indexOf(presetName) >= 0 })
            })
        },
        function () {
            log("exit")
            clickOn(button("cancelButton"))
            waitFor("exit question", function () { var box = messageBox(); return box && box.visible }, function () {
                messageBox().click(StandardButton.No)
                awaitQuit()
            })
        }
    ]
}
