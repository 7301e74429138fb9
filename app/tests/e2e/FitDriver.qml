import QtQuick 2.5
import TBase 1.0

// Test root that plays a person opening photos on the node-editor edition's
// top-level screen: the welcome box closed, then "portrait.jpg",
// "square.jpg" and "landscape.jpg" in turn through the open dialog. Each
// photo is grabbed as it opens ("opened-<name>"), then after a click on In
// and one on Fit ("fit-<name>"); the view is logged as "top view". Exit.
// Input, grabs and log lines as in E2eDriver.
E2eDriver {
    id: fit

    readonly property var photos: [{"name": "portrait", "width": 2000}, {"name": "square", "width": 2400},
                                   {"name": "landscape", "width": 3000}]
    property int photoIndex: 0

    steps: fitSteps
    findStart: function () { return findTopLevel() }

    function history() {
        return entry.mainActions.imHistory
    }

    function view() {
        return findShown(entry, "imageview")
    }

    // The photo is the current image and the view has drawn it at the zoom.
    function shownAt(width, zoom) {
        var v = view()
        return TUtils.tsmatSize(entry.output).width === width && !history().isBusy && v
               && Math.abs(v.width * v.scale - width * zoom) < 1
    }

    function clickOnAction(action) {
        var button = findByAction(findChild(entry, "mainToolBar"), action)
        if (!button)
            return fail("no button of " + action.text)
        clickOn(button)
    }

    function openPhoto() {
        var photo = photos[photoIndex]
        log("open dialog " + photo.name)
        pressKeysInMain("ctrl+o", function () {
            waitSettledThen("opened " + photo.name, function () {
                log("opened " + photo.name + " zoom " + entry.mainActions.imPreview.zoom)
                logRect("top view", view().parent)
                grab("opened-" + photo.name, zoomInThenFit)
            }, function () { return shownAt(photo.width, entry.mainActions.imPreview.fitZoom) })
        })
    }

    function zoomInThenFit() {
        var photo = photos[photoIndex]
        var actions = entry.mainActions
        clickOnAction(actions.actZoomIn)
        waitFor("zoomed in " + photo.name, function () { return actions.imPreview.zoom > actions.imPreview.fitZoom }, function () {
            clickOnAction(actions.actZoomFit)
            waitSettledThen("fit " + photo.name, function () {
                log("fit " + photo.name)
                grab("fit-" + photo.name, nextStep)
            }, function () { return shownAt(photo.width, actions.imPreview.fitZoom) })
        })
    }

    readonly property var fitSteps: [
        function () { closeWelcome(nextStep) },
        function () { openPhoto() },
        function () { photoIndex = 1; openPhoto() },
        function () { photoIndex = 2; openPhoto() },
        function () {
            log("exit")
            main.globalActions.actExit.trigger()
            awaitQuit()
        }
    ]
}
