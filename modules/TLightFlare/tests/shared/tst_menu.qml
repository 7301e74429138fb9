import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import LightFlareTest 1.0
import TLightFlare 1.0
import "qrc:/TLightFlare"

// The menu bar: the File menu's recent entries, newest first between the two
// last separators, each opening its image; the Edit menu's order.
Item {
    id: root
    width: 400
    height: 300

    property real fontSizeStd: 11

    TImpServer { id: tNodeProcServer }
    QtObject {
        id: globalActions
        property var opened: []
        property Action actNewProject: Action { text: "&Open Image..." }
        function openAsking(url) { opened.push(String(url)) }
    }
    QtObject {
        id: tDatabase
        property Action actResetDatabase: Action { text: "Reset Database" }
        property Action actGen100Presets: Action { text: "Generate 100 Presets" }
        property Action actOpenLoginModal: Action { text: "Login" }
    }
    Action { id: newPreset; text: "Save" }

    TMainActions { id: actions; procServer: tNodeProcServer }

    Component {
        id: menuComponent
        TMainMenu { main: actions; actNewPreset: newPreset }
    }

    TestCase {
        name: "MainMenu"
        when: windowShown

        function fileMenu(bar) { return bar.menus[0] }

        function kinds(menu) {
            var out = []
            for (var i = 0; i < menu.items.length; ++i) {
                var item = menu.items[i]
                out.push(item.type === MenuItemType.Separator ? "-" : item.text)
            }
            return out
        }

        function test_recentEntriesNewestFirst() {
            actions.settings.recentFiles = "[]"
            actions.recentFilesModel.push()
            var bar = createTemporaryObject(menuComponent, root)
            var menu = fileMenu(bar)
            compare(kinds(menu).slice(-3), ["E&xit", "-", "-"], "no entries: exit and two separators")
            actions.recentFilesModel.push("file:///p/first.jpg")
            actions.recentFilesModel.push("file:///p/second.jpg")
            actions.recentFilesModel.push("file:///p/third.jpg")
            compare(kinds(menu), ["&Open Image...", "&Save Image...", "-", "Preference...", "-", "E&xit", "-",
                                  "  third.jpg", "  second.jpg", "  first.jpg", "-"])
            globalActions.opened = []
            menu.items[8].trigger()
            compare(globalActions.opened, ["file:///p/second.jpg"], "an entry opens its image")
        }

        function test_editMenuStartsWithASeparator() {
            var bar = createTemporaryObject(menuComponent, root)
            compare(kinds(bar.menus[1]), ["-", "Create a new preset...", "-", "Reset Database", "Generate 100 Presets",
                                          "Login"])
            compare(bar.menus.length, 4)
        }
    }
}
