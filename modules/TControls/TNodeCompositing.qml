import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC
import "BlendModes.js" as BlendModes

// How an older-framework node is composited: its opacity, blend mode and
// selection with the sliders of the chosen selection type.
ColumnLayout {
    id: _top

    property var tnode: null

    spacing: 4

    // The selection sliders: label, key, selection type, default, minimum.
    readonly property var selectionSliders: [
        [QT_TR_NOOP("Hue"), "selValueCOLOR", 1, 1, 0], [QT_TR_NOOP("Range"), "selRangeCOLOR", 1, 1, 0],
        [QT_TR_NOOP("Hue"), "selValueLUM", 2, 1, 0], [QT_TR_NOOP("Range"), "selRangeLUM", 2, 1, 0],
        [QT_TR_NOOP("Size"), "selSize", 3, 1, 0], [QT_TR_NOOP("Transition"), "selTransition", 3, 1, 0],
        [QT_TR_NOOP("Aspect"), "selAspect", 3, 0, -1], [QT_TR_NOOP("Rotate"), "selRotate", 3, 1, -1],
        [QT_TR_NOOP("Color Aware"), "selColorAware", 3, 1, 0], [QT_TR_NOOP("Minimum"), "selMin", 3, 1, 0]
    ]

    // A box's choice by the user, one undo step each: a value coming back
    // through undo, redo or a preset writes nothing and keeps the redo steps.
    function choose(key, choice) {
        if (!tnode)
            return
        console.log("TNodeCompositing " + key + ": " + tnode[key] + " -> " + choice)
        tnode[key] = choice
        tnode.setUndoPoint()
        tnode.updateFbo()
    }

    TNodeParamSlider {
        text: qsTr("Opacity")
        tnode: _top.tnode
        key: "opacity"
        defaultValue: 1
    }

    TNodeComboRow {
        label: qsTr("Blend Mode:")
        boxName: "blendModeBox"
        model: BlendModes.nodeNames
        index: _top.tnode ? _top.tnode.blendMode : 0
        onChosen: _top.choose("blendMode", choice)
    }

    ColumnLayout {
        objectName: "selection"
        spacing: 4
        Layout.fillWidth: true

        TNodeComboRow {
            label: qsTr("Selection:")
            boxName: "selectionBox"
            model: ["None", "COLOR", "LUM", "SPOT"]
            index: _top.tnode ? _top.tnode.selType : 0
            onChosen: _top.choose("selType", choice)
        }

        Repeater {
            model: _top.selectionSliders
            TNodeParamSlider {
                text: qsTr(modelData[0])
                key: modelData[1]
                defaultValue: modelData[3]
                minimumValue: modelData[4]
                tnode: _top.tnode
                shown: !!_top.tnode && _top.tnode.selType === modelData[2]
            }
        }
    }
}
