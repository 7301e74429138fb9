import QtQuick 2.5
import QtQuick.Controls 1.4
import ZnAppDelegate 1.0
import TControls 1.0
import TPresets 1.0

// The main window's global objects as the frame finds them by name, with a
// module loader that loads an entry in this document's context. The objects
// count what the frame asks of them.
Item {
    id: znMain

    width: 1400
    height: 900

    property real fontSizeStd: 11
    property string fileName: "photo.jpg"
    property string title: ""
    property int quitCalls: 0
    property alias entry: moduleLoader.item
    property alias appDelegate: tAppDelegate
    property alias settings: mainSettings
    property alias messageDialog: tMessageDialog
    property alias psImageData: tPSImageData
    property alias database: tDatabase
    property alias global: globalActions
    property alias objectCreator: dynamicObjectCreator
    property alias mainKeyHandler: _keyHandler
    property alias login: tLogin

    function prepareToQuitApp() {
        quitCalls++
    }

    function load(moduleUri) {
        moduleLoader.source = "qrc:/" + moduleUri + "/TModuleEntry.qml"
        return moduleLoader.item
    }

    function unload() {
        moduleLoader.source = ""
    }

    ZnAppDelegate {
        id: tAppDelegate
    }

    QtObject {
        id: mainSettings
        property url savePath: "file:///tmp"
        property bool showStartupWindow: true
        property url openPath: "file:///tmp"
        property int savedCategory: 3
    }

    TMessageDialog {
        id: tMessageDialog
        property int exitWarnings: 0
        property int saveFailures: 0
        onVisibleChanged: {
            if (!visible)
                return
            if (_which === "exitWarning")
                exitWarnings++
            else if (_which === "cannotSaveFile")
                saveFailures++
        }
    }

    QtObject {
        id: tPSImageData
        property string presetId: ""
        function getPresetIdFromPS() {
            return presetId
        }
    }

    TDatabaseInterface {
        id: tDatabase
    }

    TViewLogin {
        id: tLogin
    }

    QtObject {
        id: globalActions
        property int determineCalls: 0
        property int openNewCalls: 0
        property int newProjectCalls: 0
        property var lastProjectUrl
        // While true a way out is held for a running save, as the main actions hold it.
        property bool holdsWayOuts: false
        property var heldWayOut: null
        signal openImageSuccessful()
        property Action actNewProject: Action { text: "&Open Image..." }
        property Action actOpenNew: Action { onTriggered: globalActions.openNewCalls++ }
        property Action actPreference: Action { text: "Preference..." }
        property Action actExit: Action { text: "Exit" }
        function newProject(url) {
            newProjectCalls++
            lastProjectUrl = url
        }
        function onExitSaveImageDialogDetermineNextProgramState() {
            determineCalls++
        }
        function waitsForSave(wayOut) {
            if (holdsWayOuts)
                heldWayOut = wayOut
            return holdsWayOuts
        }
    }

    QtObject {
        id: dynamicObjectCreator
        property var lastCreated: null
        function create(url, props) {
            var component = Qt.createComponent(url)
            lastCreated = component.createObject(znMain, props || {})
            return lastCreated
        }
    }

    Loader {
        id: moduleLoader
        anchors.fill: parent
    }

    Item {
        id: _keyHandler
        Keys.onPressed: {
            if (moduleLoader.item)
                moduleLoader.item.handleKeyPressedEvent(event)
        }
        Keys.onReleased: {
            if (moduleLoader.item)
                moduleLoader.item.handleKeyReleasedEvent(event)
        }
    }
}
