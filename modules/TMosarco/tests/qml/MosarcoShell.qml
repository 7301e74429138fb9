import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0
import TControls 1.0
import TPresets 1.0

// The main window's global objects as the node editor finds them by name,
// with a real image server and the real preset store. The message dialog
// records what it is asked to say and keeps the last reason of a failed save.
Item {
    id: znMain

    width: 1400
    height: 1000

    property real fontSizeStd: 11
    property alias server: tNodeProcServer
    property alias database: tDatabase
    property alias messageDialog: tMessageDialog
    property alias global: globalActions

    // Creates a QML file in this document's context, so it sees the globals.
    function create(url, props) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready)
            console.log(component.errorString())
        return component.createObject(znMain, props || {})
    }

    TImpServer {
        id: tNodeProcServer
    }

    TDatabaseInterface {
        id: tDatabase
        module_uid: "TMosarco"
    }

    QtObject {
        id: tMessageDialog
        property var asked: []
        property string reason: ""
        function cannotSaveFile(why) {
            asked.push("cannotSaveFile")
            reason = why || ""
        }
        function cannotOpenFile() {
            asked.push("cannotOpenFile")
        }
        function imageChanged() {
            asked.push("imageChanged")
        }
        function dragDropImageChanged(fileUrl) {
            asked.push("dragDropImageChanged " + fileUrl)
        }
    }

    // The top-level actions: while `saving` a way out waits (the last one
    // taken is held), else none does; they count how the editor's saves ended
    // and keep the messages of the failed opens.
    QtObject {
        id: globalActions
        property var openFailures: []
        property int dropped: 0
        property int succeeded: 0
        property bool saving: false
        property var heldWayOut: null
        function waitsForSave(wayOut) {
            if (saving)
                heldWayOut = wayOut
            return saving
        }
        function askedSaveDropped() {
            dropped++
        }
        function askedSaveSucceeded() {
            succeeded++
        }
        function reportOpenFailure(imageUrl, message) {
            openFailures.push(message)
        }
    }

    QtObject {
        id: dynamicObjectCreator
        function create(url, props) {
            return znMain.create(url, props)
        }
    }
}
