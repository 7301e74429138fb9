import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.2
import ZvQmlTest 1.0

// The module chooser's rows per product name: eight cards only in the
// node-editor variant (exact name), each asking for its own module.
Item {
    id: root
    width: 400
    height: 1000

    HistoryShell {
        id: shell
        anchors.fill: parent
    }

    TestCase {
        name: "ModuleChooser"
        when: windowShown

        property var requested: []

        Action { id: exitAction; text: "Exit" }
        Action { id: saveAction; text: "Save" }

        function createChooser(appName) {
            shell.appDelegate.appName = appName
            requested = []
            var panel = shell.create("qrc:/TEApplyHistory/TPanEditing.qml", {
                "width": 320, "height": 1000,
                "actions": {"actExit": exitAction, "actSaveImage": saveAction},
                "loadModuleUrl": function (url) { requested.push(url) }
            })
            verify(panel)
            return panel
        }

        function test_rowsOfTheNodeEditor() {
            var panel = createChooser("Filter Mosarco")
            var rows = [
                ["Image/Raw Adjust", "qrc:/TEAdjust/TModuleEntry.qml"],
                ["Clarity", "qrc:/TEClarity/TModuleEntry.qml"],
                ["Color Tinctra", "qrc:/TEColorReMap/TModuleEntry.qml"],
                ["Velarte", "qrc:/TEVelarte/TModuleEntry.qml"],
                ["Zorud Odori", "qrc:/TLightFlare/TModuleEntry.qml"],
                ["Lumora", "qrc:/TELumora/TModuleEntry.qml"],
                ["fotrix (test)", "qrc:/TEFotrix/TModuleEntry.qml"],
                ["Node Editor", "qrc:/TMosarco/TMainEditGUI.qml"],
            ]
            var list = panel.moduleListView
            compare(list.count, rows.length)
            for (var i = 0; i < rows.length; ++i) {
                compare(list.model.get(i).displayText, rows[i][0])
                compare(list.model.get(i).qmlUrl, rows[i][1])
                compare(list.model.get(i).iconUrl, "qrc:/TControls/icons/center-white.png")
            }
            compare(list.model.get(5).displayDesc, "Fantacy land bla bla .. fjdslj  fjdkjflds ;fdkg")
            compare(list.model.get(6).displayDesc, "Zanther developer's sandbox ... ")
            compare(list.model.get(7).displayDesc, "Build an effect as a tree of nodes")
            verify(findChild(panel, "bottomToolBar").visible)

            verify(FrameWait.waitForRendering(panel), "a frame drawn")
            // The scroll view lays the list out once its style has loaded.
            for (i = 0; i < 3; ++i) {
                tryVerify(function () { return list.itemAtIndex(i) !== null }, 5000, "card " + i)
                var card = list.itemAtIndex(i)
                compare(card.height, 100)
                mouseClick(card)
            }
            mouseClick(list.itemAtIndex(1))
            compare(requested, [rows[0][1], rows[1][1], rows[2][1], rows[1][1]])
            panel.destroy()
        }

        // At the chooser's fixed width every card shows its title and text
        // inside its frame, and the frame inside the list.
        function test_cardsShowTheirTextsWhole() {
            var panel = createChooser("Filter Mosarco")
            var list = panel.moduleListView
            for (var i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Beginning)
                verify(FrameWait.waitForFrame(panel), "the scene drawn")
                var card = findChild(list.itemAtIndex(i), "card")
                var title = findChild(card, "cardTitle")
                var text = findChild(card, "cardText")
                var where = card.mapToItem(list, 0, 0)
                verify(where.x >= 0 && where.x + card.width <= list.width, "card " + i + " inside the list")
                verify(title.x + title.width <= card.width && title.contentWidth <= title.width, title.text)
                verify(text.x + text.width <= card.width && text.y + text.height <= card.height, title.text + " text frame")
                verify(text.contentHeight <= text.height + 1, title.text + " text: " + text.contentHeight + " in " + text.height)
            }
            panel.destroy()
        }

        // The chooser carries the plug-ins of the modules it offers: this file
        // imports none of them, yet each built module's card opens its screen.
        function test_cardsOpenTheirScreens_data() {
            return [{tag: "Image/Raw Adjust", index: 0, url: "qrc:/TEAdjust/TModuleEntry.qml"},
                    {tag: "Clarity", index: 1, url: "qrc:/TEClarity/TModuleEntry.qml"},
                    {tag: "Color Tinctra", index: 2, url: "qrc:/TEColorReMap/TModuleEntry.qml"},
                    {tag: "Lumora", index: 5, url: "qrc:/TELumora/TModuleEntry.qml"}]
        }

        function test_cardsOpenTheirScreens(data) {
            tryVerify(function () { return shell.server.isReady }, 60000)
            shell.loadTopLevel()
            var panel = createChooser("Filter Mosarco")
            panel.loadModuleUrl = function (url) { shell.loadEntry(url) }
            var list = panel.moduleListView
            list.positionViewAtIndex(data.index, ListView.Beginning)
            verify(FrameWait.waitForRendering(panel), "a frame drawn")
            mouseClick(list.itemAtIndex(data.index))
            var screen = shell.moduleItem()
            verify(screen, data.url + " opens")
            verify(screen.teffect, "with its effect")
            shell.unloadModule()
            panel.destroy()
        }

        function test_otherProductsOfferNothing_data() {
            return [{tag: "main product", name: "Zanther Velarte 2"}, {tag: "case differs", name: "filter mosarco"}]
        }

        function test_otherProductsOfferNothing(data) {
            var panel = createChooser(data.name)
            compare(panel.moduleListView.count, 0)
            verify(!findChild(panel, "bottomToolBar").visible)
            panel.destroy()
        }
    }
}
