import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// A developer overlay listing the state of the effect named teffect in the
// enclosing scope as indented JSON. The dump walks one level only: object
// values are written as their text, since serialising the effect's value
// types whole recurses without end.
Item {
    id: debugPanel
    objectName: "debugPanel"
    z: 99

    Rectangle {
        id: debugPanelBackground
        anchors.fill: parent
        color: TC.colorPanel

        property var previousParamString: debugPanel.dumpText().split(/\r\n|\r|\n/)
        property var linesThatAreDifferent: []

        function update() {
            teffectText.text = "\n" + debugPanel.dumpText()
        }

        MouseArea {
            anchors.fill: parent
            z: 100
            hoverEnabled: true
            onEntered: debugPanelBackground.update()
        }

        ScrollView {
            id: debugPanelScrollView
            anchors.fill: parent
            Column {
                Text {
                    id: teffectText
                    objectName: "teffectText"
                    color: "green"
                    text: "\n" + debugPanel.dumpText()
                }
            }
        }
    }

    Component.onCompleted: teffect.paramsInfoChanged.connect(debugPanelBackground.update)

    // The effect's properties with their current values, four spaces deep.
    function dumpText() {
        var plain = {}
        for (var name in teffect) {
            var value = teffect[name]
            if (typeof value === "function")
                continue
            plain[name] = value === null || typeof value !== "object" ? value : String(value)
        }
        return JSON.stringify(plain, null, 4)
    }

    function compareTwoStringsAndReturnLineNumbersWhereTheyAreDifferent(first, second) {
        var a = first.split(/\r\n|\r|\n/)
        var b = second.split(/\r\n|\r|\n/)
        var n = Math.min(a.length, b.length)
        var result = []
        for (var i = 0; i < n; i++) {
            if (a[i] !== b[i])
                result.push(i)
        }
        return result
    }

    function contains(number, list) {
        for (var i = 0; i < list.length; i++) {
            if (list[i] === number)
                return true
        }
        return false
    }
}
