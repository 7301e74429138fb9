import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0

// One round of the open-and-paint path for scripts/open-paint-loop.sh: the
// example image painted, then each "photo*" file of the user's picture
// folder in name order opened as the open dialog hands it over, painted with
// its preset thumbnails, a preset cell clicked and painted again, then Exit
// with the save question answered No.
// No pointer input; log lines as in E2eDriver.
E2eDriver {
    property var photos: []
    property int photoIndex: 0

    function inputUid() {
        return TUtils.tsmatUid(entry.teffect.input)
    }

    // The shown cell after `count` cells, counted round.
    function presetCell(count) {
        var cells = []
        var collect = function (item) {
            if (!item || !item.visible)
                return
            if (item.objectName === "tnDelegate")
                cells.push(item.parent)
            for (var i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(main.contentItem)
        return cells.length > 0 ? cells[count % cells.length] : null
    }

    function openNext() {
        if (photoIndex >= photos.length) {
            log("exit")
            entry.actions.actCancel.trigger()
            answerExitQuestion(StandardButton.No, "no", awaitQuit)
            return
        }
        var name = photos[photoIndex++]
        var before = inputUid()
        log("open " + name)
        main.globalActions.openFileChosen(TUtils.stringToUrl(folder + "/" + name), TUtils.stringToUrl(folder))
        waitSettledThen("painted " + name, function () {
            log("painted " + name)
            clickPreset(name)
        }, function () { return inputUid() !== before })
    }

    function clickPreset(name) {
        var cell = presetCell(photoIndex)
        if (!cell)
            return fail("no preset cell for " + name)
        cell.clicked()
        waitSettledThen("preset " + name, function () {
            log("preset " + name)
            openNext()
        })
    }

    steps: [
        function () {
            var names = TUtils.directoryList(folder)
            for (var i = 0; i < names.length; ++i) {
                if (names[i].indexOf("photo") === 0)
                    photos.push(names[i])
            }
            log("photos " + photos.length)
            waitSettledThen("example", nextStep)
        },
        openNext
    ]
}
