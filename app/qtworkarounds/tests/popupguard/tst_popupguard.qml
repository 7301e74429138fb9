import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.0

// A screen's open menus close when the screen goes: its menu bar's menu, its
// combo list, its context menu and a sub-menu of that, whether a Loader
// unloads the screen or the screen is destroyed.
TestCase {
    id: testCase
    name: "PopupGuard"
    when: windowShown
    width: 400
    height: 300

    Component {
        id: screenComponent

        Item {
            property alias fileMenu: fileMenu
            property alias combo: combo
            property alias context: context
            property alias more: more

            width: 400
            height: 300

            MenuBar {
                Menu {
                    id: fileMenu
                    title: "&File"
                    MenuItem { text: "Open" }
                    MenuItem { text: "Exit" }
                }
            }

            ComboBox {
                id: combo
                x: 20
                y: 40
                width: 120
                model: ["Normal", "Multiply", "Screen"]
            }

            Menu {
                id: context
                MenuItem { text: "Folder" }
                Menu {
                    id: more
                    title: "More"
                    MenuItem { text: "Blur" }
                }
            }
        }
    }

    Loader {
        id: loader
        anchors.fill: parent
    }

    readonly property var opens: ({
        "menu bar menu": function (screen) { screen.fileMenu.__popup(Qt.rect(0, 0, 0, 0), 0) },
        "combo list": function (screen) { screen.combo.__popup.toggleShow() },
        "context menu": function (screen) { screen.context.__popup(Qt.rect(200, 100, 0, 0), 0) },
        "sub-menu": function (screen) {
            screen.context.__popup(Qt.rect(200, 100, 0, 0), 0)
            tryVerify(function () { return screen.context.__popupVisible })
            screen.more.__popup(Qt.rect(0, 0, 0, 0), 0)
            tryVerify(function () { return screen.more.__popupVisible })
        }
    })

    function cleanup() {
        loader.active = true
        loader.sourceComponent = undefined
        tryVerify(function () { return popups.count() === 0 })
    }

    function test_openPopupClosesWithItsScreen_data() {
        var rows = []
        var ways = ["source cleared", "loader inactive", "screen destroyed"]
        for (var open in opens) {
            for (var w = 0; w < ways.length; ++w)
                rows.push({tag: open + ", " + ways[w], open: open, way: ways[w]})
        }
        return rows
    }

    function test_openPopupClosesWithItsScreen(data) {
        var screen
        if (data.way === "screen destroyed") {
            screen = screenComponent.createObject(testCase)
        } else {
            loader.sourceComponent = screenComponent
            screen = loader.item
        }
        verify(screen)
        opens[data.open](screen)
        tryVerify(function () { return popups.count() > 0 }, 5000, "the popup opens")

        if (data.way === "source cleared")
            loader.sourceComponent = undefined
        else if (data.way === "loader inactive")
            loader.active = false
        else
            screen.destroy()

        tryVerify(function () { return popups.count() === 0 }, 5000, "no popup outlives its screen")
    }

    // The popup of a screen that stays is left to its menu.
    function test_popupOfAScreenThatStaysStaysOpen() {
        loader.sourceComponent = screenComponent
        loader.item.context.__popup(Qt.rect(200, 100, 0, 0), 0)
        tryVerify(function () { return popups.count() === 1 })
        wait(200) // no event tells that the guard let it be: a wrong close would come meanwhile
        compare(popups.count(), 1)
        loader.item.context.__dismissMenu()
        tryVerify(function () { return popups.count() === 0 })
    }
}
