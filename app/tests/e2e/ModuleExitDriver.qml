import QtQuick 2.5
import QtQuick.Dialogs 1.2
import Qt.labs.settings 1.0
import TBase 1.0

// Test root that leaves an effect module of the node-editor edition without
// saving: the welcome box closed, the photo chelsea.png of the picture folder
// opened, the chooser card named in the settings group "e2eModuleExit"
// clicked, a number typed into the named slider's field (in the named panel,
// opened first), Ctrl+Q, and No to "save the change before exit?". The
// program must then end by itself. Input, grabs and log lines as in E2eDriver.
E2eDriver {
    id: moduleExit

    property var topLevel: null

    steps: exitSteps
    findStart: function () { return findTopLevel() }

    Settings {
        id: path
        category: "e2eModuleExit"
        property string card: ""
        property string panel: ""
        property string slider: ""
        property string typed: ""
    }

    readonly property var exitSteps: [
        function () {
            topLevel = entry
            closeWelcome(nextStep)
        },
        function () {
            main.globalActions.newProject(TUtils.stringToUrl(folder + "/chelsea.png"))
            waitFor("opened", function () { return TUtils.tsmatSize(topLevel.output).width > 0 }, nextStep)
        },
        function () { openCard(topLevel, path.card, nextStep) },
        function () {
            entry.actions.actShowEditing.checked = true
            if (path.panel !== "")
                findChild(entry, path.panel).state = "expanded"
            var field = findChild(findChild(entry, path.slider), "textField")
            if (!field)
                return fail("no field in " + path.slider)
            waitSettledThen("field shown", function () {
                typeInto(field, path.typed, function () {
                    pressKeys("Return")
                    waitSettledThen("changed", nextStep, function () { return entry.actions.shouldShowExitWarning() })
                })
            }, function () { return field.visible && field.width > 0 })
        },
        function () {
            log("changed")
            pressKeys("ctrl+q")
            answerExitQuestion(StandardButton.No, "no", awaitQuit)
        }
    ]
}
