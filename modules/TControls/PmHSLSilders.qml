import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2

// The node flavour of the channel sliders: they edit the properties of the
// node named tnode in the placing panel's scope, with no preview call; without
// a node they show 0 and write nothing.
ColumnLayout {
    id: top

    property alias h: sh.name
    property alias s: ss.name
    property alias l: sl.name
    // As the sliders hold them: a preset's 0.004 shows as 0.00 and counts as unchanged.
    property bool hasDefaultSettings: sh.heldValue == 0 && ss.heldValue == 0 && sl.heldValue == 0
    property string colorText: h.substring(h.lastIndexOf("_") + 1)
    property string colorString: colorText === "all" ? "Overall " : colorText + " "

    anchors.fill: parent
    spacing: 10

    function node() {
        return typeof tnode !== "undefined" ? tnode : null
    }
    function read(key) {
        var n = node()
        return n && key !== "" ? n[key] : 0
    }
    function write(key, v) {
        var n = node()
        if (n && key !== "")
            n[key] = v
    }
    function commit() {
        var n = node()
        if (n)
            n.setUndoPoint()
    }

    Item { height: 1; width: 1 }

    PmSlider {
        id: sh
        text: qsTr(top.colorString + "Hue")
        value: top.read(sh.name)
        onUpdateValue: top.write(sh.name, value)
        onUndoPoint: top.commit()
    }
    PmSlider {
        id: ss
        text: qsTr(top.colorString + "Saturation")
        value: top.read(ss.name)
        onUpdateValue: top.write(ss.name, value)
        onUndoPoint: top.commit()
    }
    PmSlider {
        id: sl
        text: qsTr(top.colorString + "Lightness")
        value: top.read(sl.name)
        onUpdateValue: top.write(sl.name, value)
        onUndoPoint: top.commit()
    }
}
