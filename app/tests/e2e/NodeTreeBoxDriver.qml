import QtQuick 2.5
import QtQuick.Dialogs 1.2

// Test root that plays a person at the on/off box of a node's row in the node
// editor's tree, opened as NodeEditorDriver opens it (the test types
// big.jpg): a V200 Group from Add, a North Star from the group's row, the
// star's box clicked off, its Scale dragged (an undo step), Undo clicked, Redo
// clicked. After each the log has the star's flag and what its box shows:
// "<what> active <true|false> shows <checked|unchecked>". Then Ctrl+Q, No
// to the question.
// Input, grabs and log lines as in E2eDriver.
NodeEditorDriver {
    id: box

    // Welcome, the node editor's card, the photo, the editing pane, the
    // group, the star.
    steps: editorSteps.slice(0, 4).concat(editorSteps.slice(5, 7), boxSteps)

    // "<what> active <true|false> shows <checked|unchecked>"; the star's row
    // is found again, as undo and redo read the rows afresh.
    function logBox(what, then) {
        waitFor(what + " row", function () { return rowPart(star, "nodeActive") !== null }, function () {
            log(what + " active " + star.active + " shows " + (rowPart(star, "nodeActive").checked ? "checked"
                                                                                                 : "unchecked"))
            then()
        })
    }

    readonly property var boxSteps: [
        function () {
            clickOn(rowPart(star, "nodeActive"))
            grabWhen("box off", function () { return !star.active }, function () { logBox("box off", nextStep) })
        },
        function () {
            scaleBefore = star.scaleToSprite
            dragSlider(star, "scaleToSprite", 1.5, "scaled", function () { logBox("scaled", nextStep) })
        },
        function () {
            clickOn(part("undoButton"))
            grabWhen("undone", function () { return Math.abs(star.scaleToSprite - scaleBefore) < 1e-4 }, function () {
                logBox("undone", nextStep)
            })
        },
        function () {
            clickOn(part("redoButton"))
            grabWhen("redone", function () { return star.scaleToSprite > scaleBefore + 0.5 }, function () {
                logBox("redone", nextStep)
            })
        },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
        }
    ]
}
