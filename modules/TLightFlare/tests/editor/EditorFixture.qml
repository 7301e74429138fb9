import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import LightFlareTest 1.0
import TLightFlare 1.0
import "qrc:/TLightFlare"

// What the main window publishes to a module entry, over the real image
// server and the real preset store: the names the editor reads, and the
// entry made as the module loader makes it.
Item {
    id: fixture
    width: 1300
    height: 900

    property real fontSizeStd: 11
    property alias tNodeProcServer: server
    property alias store: flareStore
    property var tDatabase: flareStore.database
    property alias tMessageDialog: messages
    property alias dynamicObjectCreator: creator
    property alias globalActions: topActions

    TImpServer { id: server }
    FlareStore { id: flareStore }

    QtObject {
        id: messages
        property int cannotSave: 0
        function cannotSaveFile() { cannotSave++ }
    }
    QtObject {
        id: creator
        function create(url) {
            var component = Qt.createComponent(url)
            return component.createObject(fixture)
        }
    }
    QtObject {
        id: topActions
        property var opened: []
        property Action actNewProject: Action { text: "&Open Image..." }
        function openAsking(url) { opened.push(String(url)) }
        // While saving is set a way out is kept in held, as the top-level actions keep it.
        property bool saving: false
        property var held: null
        function waitsForSave(wayOut) {
            if (saving)
                held = wayOut
            return saving
        }
        function askedSaveSucceeded() {}
        function askedSaveDropped() {}
    }

    // A node tells its children's count once the handler that changed them
    // has returned; the lists rebuild on it.
    SignalSpy { id: childCountSpy; signalName: "childCountChanged" }

    // Waits for node to tell the count its children have now; the test fails
    // if it never does. Called before the event loop runs again.
    function childCountTold(node) {
        childCountSpy.target = node
        childCountSpy.clear()
        childCountSpy.wait()
    }

    // Empties the root and waits for its count, as a test leaves it.
    function clearRoot() {
        var root = server.rootNode
        if (root.childCount === 0)
            return
        root.removeAllChildren()
        childCountTold(root)
    }

    Component {
        id: entryComponent
        TModuleEntry { anchors.fill: parent }
    }

    function makeEntry(parent, input) {
        return entryComponent.createObject(parent, {"input": input})
    }

    // The first item below obj with that objectName that is visible.
    function shown(obj, name) {
        if (!obj)
            return null
        if (obj.objectName === name && obj.visible)
            return obj
        var list = obj.children
        for (var i = 0; list && i < list.length; ++i) {
            var found = shown(list[i], name)
            if (found)
                return found
        }
        return null
    }
}
