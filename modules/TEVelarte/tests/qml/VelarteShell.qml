import QtQuick 2.5
import QtQuick.Controls 1.4
import ZnAppDelegate 1.0
import TControls 1.0
import TPresets 1.0

// The main window's global objects as the painterly screens find them by
// name, with a module loader that loads an entry in this document's context.
Item {
    id: znMain

    width: 1400
    height: 900

    property real fontSizeStd: 11
    property string fileName: "photo.jpg"
    property alias entry: moduleLoader.item
    property alias appDelegate: tAppDelegate
    property alias settings: mainSettings
    property alias login: tLogin
    property alias objectCreator: dynamicObjectCreator
    property alias database: tDatabase
    property alias importBrush: tImportBrush

    function prepareToQuitApp() {}

    function load(url) {
        moduleLoader.source = url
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
        property url openPath: "file:///tmp"
        property bool showStartupWindow: false
        property bool useExampleImage: true
        property bool showWelcomeCloud: true
        property bool showPainting: true
        property bool lowResolutionMode: false
        property int savedCategory: 3
    }

    TMessageDialog {
        id: tMessageDialog
    }

    QtObject {
        id: tPSImageData
        function getPresetIdFromPS() {
            return ""
        }
    }

    TDatabaseInterface {
        id: tDatabase
    }

    TViewImportBrush {
        id: tImportBrush
    }

    QtObject {
        id: globalActions
        signal openImageSuccessful()
        property Action actNewProject: Action { text: "&Open Image..." }
        property Action actOpenNew: Action {}
        property Action actPreference: Action { text: "Preference..." }
        property Action actExit: Action { text: "Exit" }
        function newProject(url) {}
        function onExitSaveImageDialogDetermineNextProgramState() {}
        function waitsForSave(wayOut) {
            return false
        }
    }

    QtObject {
        id: dynamicObjectCreator
        function create(url, props) {
            return Qt.createComponent(url).createObject(znMain, props || {})
        }
    }

    Loader {
        id: moduleLoader
        anchors.fill: parent
    }

    // The login window: hidden, with a dimming background of its own.
    Item {
        id: tLogin
        property alias loginBgOverlay: loginBg
        property int opened: 0
        x: 900
        width: 400
        height: parent.height
        visible: false
        z: 5000
        function open(bOpen) {
            opened++
            visible = bOpen
            loginBg.visible = bOpen
        }
        Rectangle {
            id: loginBg
            visible: false
        }
    }
}
