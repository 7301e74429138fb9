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
        // The user's choice only: a mode coming back through undo, redo or a
        // preset writes nothing and keeps the redo steps.
        onChosen: {
            if (!_top.tnode)
                return
            console.log("TNodeCompositing blendMode: " + _top.tnode.blendMode + " -> " + choice)
            _top.tnode.blendMode = choice
            _top.tnode.setUndoPoint()
            _top.tnode.updateFbo()
        }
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
            // Every index the box shows, also one from the node's value; no undo step.
            onIndexShown: {
                if (!_top.tnode || shownIndex < 0 || shownIndex >= 4)
                    return
                _top.tnode.selType = shownIndex
                _top.tnode.updateFbo()
            }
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
