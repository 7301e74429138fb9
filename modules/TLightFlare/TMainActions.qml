import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0

// The light-flare action set: Apply and Cancel besides the shared actions.
// Cancel's trigger is answered by the module entry (finished with false).
TMainActionsBase {
    id: top

    property alias actApply: aApply
    property alias actCancel: aCancel

    // The URL goes to the top-level module; true when it names an image.
    function newProject(url) {
        globalActions.newProject(url)
        return TUtils.getUrlImageSize(url).width > 0
    }

    root: procServer ? procServer.rootNode : null
    preference: TMainPreferrence {}

    Action {
        id: aApply
        text: "Apply"
        onTriggered: top.procServer.apply()
    }
    Action {
        id: aCancel
        text: "Cancel"
    }
}
