import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/DebugTools.js" as DebugTools

// A developer overlay listing the state of the effect named teffect in the
// enclosing scope as indented JSON.
Item {
    id: debugPanel
    objectName: "debugPanel"
    z: 99

    Rectangle {
        id: debugPanelBackground
        anchors.fill: parent
        color: TC.colorPanel

        property var previousParamString: DebugTools.getPrettyObjectString(teffect).split(/\r\n|\r|\n/)
        property var linesThatAreDifferent: []

        function update() {
            teffectText.text = "\n" + DebugTools.getPrettyObjectString(teffect)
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
                    color: "green"
                    text: "\n" + DebugTools.getPrettyObjectString(teffect)
                }
            }
        }
    }

    Component.onCompleted: teffect.paramsInfoChanged.connect(debugPanelBackground.update)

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
