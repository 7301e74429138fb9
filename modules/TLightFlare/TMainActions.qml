import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0

// The light-flare action set: Apply and Cancel besides the shared actions.
// Both leave the editor; taken while a save runs they wait for it through
// the top-level actions. The module entry answers applyTaken (Apply's render
// follows) and cancelTaken (finished with false).
TMainActionsBase {
    id: top

    property alias actApply: aApply
    property alias actCancel: aCancel

    signal applyTaken()
    signal cancelTaken()

    function leave(action, go) {
        if (!globalActions.waitsForSave(function () { action.trigger() }))
            go()
    }

    // A recent file: the URL goes to the top-level module, which asks first
    // about unsaved work, its own or this editor's; true when it names an image.
    function newProject(url) {
        globalActions.openAsking(url)
        return TUtils.getUrlImageSize(url).width > 0
    }

    root: procServer ? procServer.rootNode : null
    preference: TMainPreferrence {}

    Action {
        id: aApply
        text: "Apply"
        onTriggered: top.leave(aApply, function () {
            top.applyTaken()
            top.procServer.apply()
        })
    }
    Action {
        id: aCancel
        text: "Cancel"
        onTriggered: top.leave(aCancel, top.cancelTaken)
    }
}
