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

    ColumnLayout {
        id: baseColumn
        width: base.width
        spacing: 0

        TParamTitle {
            id: title
            objectName: "panelTitle"
            text: base.panelTitle
            showEye: base.showEye
            direction: base.state === "collapsed" ? "down" : "up"
            onToggleCollapse: base.state = base.state === "expanded" ? "collapsed" : "expanded"
            onToggleEnable: base.panelToggleEnable()
        }
        Rectangle {
            Layout.preferredHeight: 2
            Layout.preferredWidth: TC.widthRightPan
            color: TC.colorPanel
        }
        Item { Layout.preferredHeight: 10; width: 1 }
        ColumnLayout {
            id: rl
            objectName: "contents"
            spacing: 10
            Layout.preferredWidth: baseColumn.width
            // Without it a column whose widgets are all hidden still claims a
            // few pixels, and the panel would not shrink to its empty height.
            Layout.maximumHeight: implicitHeight
        }
    }

    states: [
        State { name: "expanded" },
        State { name: "collapsed" }
    ]
}
