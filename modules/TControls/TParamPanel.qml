import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Collapsible framed box of parameter widgets; what the owner declares inside
// goes into the content column.
Rectangle {
    id: base

    default property alias panelContents: rl.data
    property string panelTitle: ""
    property bool showEye: false
    property alias effectVisible: title.effectVisible

    signal panelToggleEnable()

    state: "expanded"
    color: "#3F4141"
    border.width: 1
    border.color: "#2a2d2d"
    clip: true

    Layout.preferredWidth: TC.widthRightPan - 14
    Layout.preferredHeight: state === "collapsed" ? title.implicitHeight : baseColumn.implicitHeight + 12
    Behavior on Layout.preferredHeight { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
    implicitWidth: Layout.preferredWidth
    implicitHeight: Layout.preferredHeight

    // A positioner rather than a layout: its height follows the content
    // column's at once, where a layout around a layout may keep an old size.
    Column {
        id: baseColumn
        width: base.width

        TParamTitle {
            id: title
            objectName: "panelTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: base.panelTitle
            showEye: base.showEye
            direction: base.state === "collapsed" ? "down" : "up"
            onToggleCollapse: base.state = base.state === "expanded" ? "collapsed" : "expanded"
            onToggleEnable: base.panelToggleEnable()
        }
        Rectangle {
            width: TC.widthRightPan
            height: 2
            color: TC.colorPanel
        }
        Item { width: 1; height: 10 }
        ColumnLayout {
            id: rl
            objectName: "contents"
            spacing: 10
            width: baseColumn.width
        }
    }

    states: [
        State { name: "expanded" },
        State { name: "collapsed" }
    ]
}
