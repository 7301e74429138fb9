import QtQuick 2.5
import QtQuick.Controls 1.4
import ZnAppDelegate 1.0
import TBase 1.0
import TControls 1.0
import TEImageIO 1.0
import TEApplyHistory 1.0
import TPresets 1.0

// The main window's global objects as the top-level module finds them by
// name, with a real image server and the two loaders. The stand-ins count
// what the module asks of them.
Item {
    id: znMain

    width: 1200
    height: 800

    property real fontSizeStd: 11
    property string fileName: ""
    property string title: ""
    property int quitCalls: 0
    property var globalActions: topLevelLoader.item ? topLevelLoader.item.mainActions : null
    property alias server: tNodeProcServer
    property alias entry: topLevelLoader.item
    property alias module: moduleLoader.item
    property alias appDelegate: tAppDelegate
    property alias settings: mainSettings
    property alias messageDialog: tMessageDialog
    property alias database: tDatabase
    property alias objectCreator: dynamicObjectCreator
    property alias psImageData: tPSImageData

    function prepareToQuitApp() {
        quitCalls++
    }

    function loadTopLevel() {
        topLevelLoader.source = "qrc:/TEApplyHistory/TModuleEntry.qml"
        return topLevelLoader.item
    }

    // FakeModule.qml, or the stand-in screen named.
    function loadFakeModule(file) {
        moduleLoader.source = Qt.resolvedUrl(file || "FakeModule.qml")
        return moduleLoader.item
    }

    // As the main window loads a module the chooser asked for.
    function loadEntry(url) {
        moduleLoader.setSource(url, {"input": topLevelLoader.item.output})
        return moduleLoader.item
    }

    function moduleItem() {
        return moduleLoader.item
    }

    function unloadModule() {
        moduleLoader.source = ""
    }

    // Creates a QML file in this document's context, so it sees the globals.
    function create(url, props) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready)
            console.log(component.errorString())
        return component.createObject(znMain, props || {})
    }

    ZnAppDelegate {
        id: tAppDelegate
    }

    TImpServer {
        id: tNodeProcServer
    }

    QtObject {
        id: mainSettings
        property bool showStartupWindow: true
        property bool startWithPresetPanel: true
        property url openPath: ""
        property url savePath: ""
    }

    // With the main window's own answer to No on the exit question.
    TMessageDialog {
        id: tMessageDialog
        onNo: {
            if (_which === "exitWarning")
                globalActions.exitDeclined()
        }
    }

    TDatabaseInterface {
        id: tDatabase
        property string module_uid: "TEApplyHistory"
    }

    QtObject {
        id: tLogin
        function open(show) {
        }
    }

    QtObject {
        id: tPSImageData
        signal psImageLoaded(var inImage)
        function getPresetIdFromPS() {
            return ""
        }
    }

    // Creates the top-level module's own dialogs; for other modules it only
    // records the request and hands back a stand-in dialog.
    QtObject {
        id: dynamicObjectCreator
        property var lastUrl
        property var lastProperties
        property var lastCreated: null
        property int opened: 0

        function create(url, props) {
            lastUrl = url
            lastProperties = props
            if (url.indexOf("/TEApplyHistory/") >= 0)
                lastCreated = znMain.create(url, props)
            else
                lastCreated = standInDialog.createObject(znMain)
            return lastCreated
        }
    }

    Component {
        id: standInDialog
        QtObject {
            property string text
            signal closed()
            function open(message) {
                text = message === undefined ? "" : message
                dynamicObjectCreator.opened++
            }
        }
    }

    Loader {
        id: topLevelLoader
        anchors.fill: parent
    }

    Loader {
        id: moduleLoader
    }
}
