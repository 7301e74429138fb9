import QtQuick 2.5
import TBase 1.0

// The node editor's second start on a profile whose preferences hold a
// start-up image: the chooser's "Node Editor" card opens the editor on that
// photo, with no open dialog, where its preview's title ends is logged;
// Ctrl+Q ends it. Input, grabs and log lines as in E2eDriver.
E2eDriver {
    id: secondStart

    steps: startSteps
    findStart: function () { return findTopLevel() }

    // The node editor's window in the main window's module loader.
    function editorItem() {
        var list = main.contentItem.children
        for (var i = 0; i < list.length; ++i) {
            var item = list[i].item
            if (item && item.prefSettings !== undefined && item.mainActions === undefined)
                return item
        }
        return null
    }

    // Where the preview's title ends, against where the right pane begins,
    // in window coordinates, and whether its caption is elided.
    function logTitle(editor) {
        var caption = findChild(findChild(editor, "title"), "caption")
        var pane = findChild(editor, "rightPan")
        var end = Math.round(caption.mapToItem(null, caption.width, 0).x)
        log("title " + caption.text + " ends " + end + " of " + Math.round(pane.mapToItem(null, 0, 0).x)
            + (caption.truncated ? " elided" : " whole"))
    }

    readonly property var startSteps: [
        function () {
            var close = findShown(main.contentItem, "closeButton")
            if (!close)
                return nextStep()
            clickOn(close)
            waitFor("welcome closed", function () { return !close.visible }, nextStep)
        },
        function () {
            var list = findChild(entry, "rightPanel").moduleListView
            list.positionViewAtIndex(list.count - 1, 2) // ListView.End
            waitFor("node editor card", function () { return list.itemAtIndex(list.count - 1) !== null }, function () {
                clickOn(findChild(list.itemAtIndex(list.count - 1), "card"))
                waitFor("node editor", function () { return editorItem() !== null }, nextStep)
            })
        },
        function () {
            log("node editor")
            var actions = findChild(editorItem(), "tMainActions")
            var root = actions.procServer.tnodeModel.rootNode
            waitFor("start-up image", function () { return root.canvasSize.width > 0 }, function () {
                if (actions.fileDialog.visible)
                    return fail("an open dialog at start")
                log("opened without a dialog " + TUtils.urlToFileName(root.imageUrl))
                logTitle(editorItem())
                grab("second start", function () {
                    // The editor's own Exit owns Ctrl+Q while it is loaded.
                    log("exit")
                    pressKeys("ctrl+q")
                    awaitQuit()
                })
            })
        }
    ]
}
