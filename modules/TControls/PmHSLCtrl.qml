import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Nine-channel hue/saturation/lightness control: a row of channel buttons over
// the slider group of the checked channel. This flavour edits the node named
// tnode in the placing panel's scope; PmHSLCtrlTE swaps in the effect groups.
// All groups exist from the start, so hidden channels keep their change
// markers current.
ColumnLayout {
    id: top

    property bool hasAllChannel: true
    property string hoveredColor: "all"

    // Keys of the channel parameters: channel word followed by h, s or l.
    property string allh: ""
    property string alls: ""
    property string alll: ""
    property string redh: ""
    property string reds: ""
    property string redl: ""
    property string orangeh: ""
    property string oranges: ""
    property string orangel: ""
    property string yellowh: ""
    property string yellows: ""
    property string yellowl: ""
    property string greenh: ""
    property string greens: ""
    property string greenl: ""
    property string aquah: ""
    property string aquas: ""
    property string aqual: ""
    property string blueh: ""
    property string blues: ""
    property string bluel: ""
    property string purpleh: ""
    property string purples: ""
    property string purplel: ""
    property string magentah: ""
    property string magentas: ""
    property string magental: ""

    // One slider group per channel; its h, s and l are set here.
    property Component sliderGroup: Component { PmHSLSilders {} }

    readonly property var channels: ["all", "red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"]

    function swatch(word) {
        return "qrc:/TControls/hslchs/" + (word === "all" ? "overall" : word) + ".png"
    }

    // Delegates have their own scope, where "top" names an item's anchor line,
    // so they reach the root through _p.root.
    QtObject {
        id: _p
        property Item root: top
    }

    width: TC.widthRightPan - 14
    Layout.preferredWidth: TC.widthRightPan - 14
    spacing: 0

    Item { Layout.preferredHeight: 6; width: 1 }

    ExclusiveGroup { id: eg }

    Row {
        id: bs
        Layout.alignment: Qt.AlignHCenter
        spacing: 8

        Repeater {
            id: buttons
            model: _p.root.channels
            TToolButtonIconHSL {
                objectName: "b" + modelData
                selectedColor: modelData
                iconSource: _p.root.swatch(modelData)
                checkable: true
                exclusiveGroup: eg
                checked: index === 0
                visible: index !== 0 || _p.root.hasAllChannel
                hasDefaultSettings: groups.count > index && groups.itemAt(index).item
                                    ? groups.itemAt(index).item.hasDefaultSettings : true
            }
        }
    }

    Item { Layout.preferredHeight: 4; width: 1 }

    Item {
        id: sliderArea
        Layout.preferredWidth: _p.root.width
        Layout.preferredHeight: 136

        Repeater {
            id: groups
            model: _p.root.channels
            Loader {
                objectName: modelData
                anchors.top: parent.top
                width: sliderArea.width
                height: sliderArea.height
                sourceComponent: _p.root.sliderGroup
                visible: buttons.count > index && buttons.itemAt(index) ? buttons.itemAt(index).checked : false
                onLoaded: {
                    var word = modelData
                    item.h = Qt.binding(function() { return _p.root[word + "h"] })
                    item.s = Qt.binding(function() { return _p.root[word + "s"] })
                    item.l = Qt.binding(function() { return _p.root[word + "l"] })
                }
            }
        }
    }
}
