import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2

// Hue, saturation and lightness sliders of one channel, bound to the effect
// properties named by h, s and l. User edits are written and previewed; a
// value that only arrives from the effect is not written back.
ColumnLayout {
    id: top

    property alias h: sh.name
    property alias s: ss.name
    property alias l: sl.name
    property var teffect: null
    // As the sliders hold them: a preset's 0.004 shows as 0.00 and counts as unchanged.
    property bool hasDefaultSettings: sh.heldValue == 0 && ss.heldValue == 0 && sl.heldValue == 0
    property string colorText: h.substring(h.lastIndexOf("_") + 1)
    property string colorString: colorText === "all" ? "Overall " : colorText + " "

    anchors.fill: parent
    spacing: 10

    function write(key, v) {
        if (!teffect || key === "")
            return
        teffect[key] = v
        teffect.procPreview()
    }
    function commit() {
        if (teffect)
            teffect.setUndoPoint()
    }

    Item { height: 1; width: 1 }

    PmSlider {
        id: sh
        text: qsTr(top.colorString + "Hue")
        value: top.teffect && sh.name !== "" ? top.teffect[sh.name] : 0
        onUpdateValue: top.write(sh.name, value)
        onUndoPoint: top.commit()
    }
    PmSlider {
        id: ss
        text: qsTr(top.colorString + "Saturation")
        value: top.teffect && ss.name !== "" ? top.teffect[ss.name] : 0
        onUpdateValue: top.write(ss.name, value)
        onUndoPoint: top.commit()
    }
    PmSlider {
        id: sl
        text: qsTr(top.colorString + "Lightness")
        value: top.teffect && sl.name !== "" ? top.teffect[sl.name] : 0
        onUpdateValue: top.write(sl.name, value)
        onUndoPoint: top.commit()
    }
}
