import QtQuick 2.6
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TControls/BlendModes.js" as BlendModes

// The panel of a layer node: the frame with the layer's own operations
// (opacity, blend mode, selection, transform) under "Show Layer Operation".
// Controls write the node only on the user's input; a control whose user
// input replaced its binding is bound to the node again.
TENodeGUIBase {
    id: _top

    QtObject {
        id: _p

        readonly property string moveTag: "tNodeGUIStd.qml-moveButton"
        readonly property bool moveOverlayShown: !!_top.previewOverlayLoader
                                                 && _top.previewOverlayLoader.uid === moveTag
        readonly property int selType: _top.tnode ? _top.tnode.selType : TTreeNodeLayer.NONE

        // Each slider row: caption, node member, range, and the selection kind
        // it belongs to (-1: always shown, -2: shown with any selection).
        readonly property var opacityRows: [{ text: "Opacity", key: "opacity", min: 0, max: 1, sel: -1 }]
        readonly property var selectionRows: [
            { text: "Hue", key: "selValueCOLOR", min: 0, max: 1, sel: TTreeNodeLayer.COLOR },
            { text: "Hue Range", key: "selRangeCOLOR", min: 0, max: 1, sel: TTreeNodeLayer.COLOR },
            { text: "Lum", key: "selValueLUM", min: 0, max: 1, sel: TTreeNodeLayer.LUM },
            { text: "Lum Range", key: "selRangeLUM", min: 0, max: 1, sel: TTreeNodeLayer.LUM },
            { text: "Size", key: "selSize", min: 0, max: 1, sel: TTreeNodeLayer.SPOT },
            { text: "Transition", key: "selTransition", min: 0, max: 1, sel: TTreeNodeLayer.SPOT },
            { text: "Aspect", key: "selAspect", min: -1, max: 1, sel: TTreeNodeLayer.SPOT },
            { text: "Orientation", key: "selRotate", min: -1, max: 1, sel: TTreeNodeLayer.SPOT },
            { text: "Color Aware", key: "selColorAware", min: 0, max: 1, sel: TTreeNodeLayer.SPOT },
            { text: "Minimum", key: "selMin", min: 0, max: 1, sel: -2 }]
        readonly property var transformRows: [
            { text: "Scale", key: "scale", min: 0, max: 2, sel: -1 },
            { text: "Rotate", key: "rotate", min: -0.5, max: 0.5, sel: -1 }]

        function shown(sel) {
            if (sel === -1)
                return true
            if (sel === -2)
                return selType !== TTreeNodeLayer.NONE
            return selType === sel
        }

        function preview() {
            if (_top.teffect)
                _top.teffect.procPreview()
        }
        function undoPoint() {
            if (_top.teffect)
                _top.teffect.setUndoPoint()
        }

        function showMoveOverlay() {
            _top.previewOverlayLoader.setSource("qrc:/TControls/TNodeGUIStdOverlay.qml", {"tnode": _top.tnode})
            _top.previewOverlayLoader.uid = moveTag
        }
        function clearMoveOverlay() {
            _top.previewOverlayLoader.source = ""
            _top.previewOverlayLoader.uid = ""
        }
    }

    // The move overlay must not outlive the node it drags.
    Component.onDestruction: {
        if (_p.moveOverlayShown)
            _p.clearMoveOverlay()
    }

    Connections {
        target: _p.moveOverlayShown ? _top.previewOverlayLoader.item : null
        ignoreUnknownSignals: true
        function onSetLocation(pointClicked) {
            if (!_top.tnode)
                return
            _top.tnode.translate = pointClicked
            _p.preview()
        }
    }

    // The delegate of the slider tables above.
    Component {
        id: layerSlider
        PmSlider {
            text: modelData.text
            minimumValue: modelData.min
            maximumValue: modelData.max
            isEnabled: _p.shown(modelData.sel)
            value: _top.tnode ? _top.tnode[modelData.key] : 0
            defaultValue: _top.tnode ? _top.tnode.defaultValue(modelData.key) : 0
            onUpdateValue: {
                _top.tnode[modelData.key] = value
                _p.preview()
            }
            onUndoPoint: _p.undoPoint()
        }
    }

    commonExt: [
        CheckBox {
            id: showLayerOp
            objectName: "showLayerOp"
            text: "Show Layer Operation"
            checked: false
            Layout.leftMargin: 20
            style: CheckBoxStyle {
                label: Text { color: "white"; text: control.text }
            }
        },
        ColumnLayout {
            id: layerOp
            objectName: "layerOp"
            visible: showLayerOp.checked
            Layout.fillWidth: true
            spacing: 4

            Repeater {
                model: _p.opacityRows
                delegate: layerSlider
            }
            RowLayout {
                Layout.leftMargin: 35
                Text { text: "Blend Mode:"; color: TC.colorText }
                ComboBox {
                    id: blendBox
                    objectName: "blendBox"
                    Layout.fillWidth: true
                    Layout.rightMargin: 30
                    model: BlendModes.layerNames
                    currentIndex: _top.tnode ? _top.tnode.blendMode : 0
                    style: PmComboBoxStyle {}
                    activeFocusOnPress: true
                    onActivated: {
                        _top.tnode.blendMode = index
                        currentIndex = Qt.binding(function () { return _top.tnode ? _top.tnode.blendMode : 0 })
                        _p.undoPoint()
                        _p.preview()
                    }

                    TWheelGate {}
                }
            }
            PmSeparator { Layout.fillWidth: true }
            ColumnLayout {
                Layout.preferredWidth: layerOp.width
                spacing: 4

                RowLayout {
                    Layout.leftMargin: 35
                    Text { text: "Selection:"; color: TC.colorText }
                    ComboBox {
                        id: selBox
                        objectName: "selBox"
                        Layout.fillWidth: true
                        Layout.rightMargin: 30
                        model: ["None", "COLOR", "LUM", "SPOT"]
                        currentIndex: _p.selType
                        style: PmComboBoxStyle {}
                        activeFocusOnPress: true
                        onActivated: {
                            _top.tnode.selType = index
                            currentIndex = Qt.binding(function () { return _p.selType })
                            _p.undoPoint()
                            _p.preview()
                        }

                        TWheelGate {}
                    }
                }
                Repeater {
                    model: _p.selectionRows
                    delegate: layerSlider
                }
                CheckBox {
                    id: invertBox
                    objectName: "invertBox"
                    text: "Invert"
                    checked: _top.tnode ? !_top.tnode.selInvert : false
                    Layout.leftMargin: 35
                    style: CheckBoxStyle {
                        label: Text { color: TC.colorText; text: control.text }
                    }
                    onClicked: {
                        _top.tnode.selInvert = !checked
                        checked = Qt.binding(function () { return _top.tnode ? !_top.tnode.selInvert : false })
                        _p.preview()
                        _p.undoPoint()
                    }
                }
            }
            PmSeparator { Layout.fillWidth: true }
            RowLayout {
                Layout.preferredWidth: layerOp.width
                spacing: 4
                Item { Layout.fillWidth: true }
                TToolButton {
                    id: moveButton
                    objectName: "moveButton"
                    text: "Move Layer"
                    buttonWidth: 100
                    checkable: true
                    checked: _p.moveOverlayShown
                    onClicked: {
                        if (checked)
                            _p.showMoveOverlay()
                        else
                            _p.clearMoveOverlay()
                        checked = Qt.binding(function () { return _p.moveOverlayShown })
                    }
                }
                TToolButton {
                    objectName: "resetTransformButton"
                    text: "Reset Transform"
                    buttonWidth: 110
                    onClicked: {
                        _top.tnode.rotate = 0
                        _top.tnode.scale = 1
                        _top.tnode.translate = Qt.point(0, 0)
                        _p.preview()
                        _p.undoPoint()
                    }
                }
                Item { Layout.fillWidth: true }
            }
            Repeater {
                model: _p.transformRows
                delegate: layerSlider
            }
        }
    ]
}
