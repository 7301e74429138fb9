import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// Selection panel of a layer node: none, colour, luminosity or spot, with
// the spot's centre placed on the preview through the pointer overlay. It
// writes the node's keys and asks the node's effect for previews and undo
// points. The node and the effect must be set before the panel shows.
ColumnLayout {
    id: _top

    property TEffect teffect: null
    property TTreeNode tnode: null
    property string uid: ""
    property alias overlayLoader: enableButton.overlayLoader
    property string overlaySource: "qrc:/TControls/PmSelectionOverlay.qml"

    readonly property int selType: tnode ? tnode.selType : TTreeNodeLayer.NONE

    Layout.minimumWidth: TC.widthRightPan - 44
    Layout.maximumWidth: TC.widthRightPan - 44
    Layout.alignment: Qt.AlignHCenter

    QtObject {
        id: __internal

        function writeKey(key, value) {
            tnode[key] = value
            teffect.procPreview()
        }
        function toggleKey(key, value) {
            tnode[key] = value
            teffect.procPreview()
            teffect.setUndoPoint()
        }
        function inverted() { return !!_top.tnode && _top.tnode.selInvert }
        function spotShown() { return !!_top.tnode && !_top.tnode.selInvert }
        // A click sets a toggle's checked itself, which ends its binding: it
        // is bound again to the node's flag.
        function invertClicked(toggle, inverted, shown) {
            toggleKey("selInvert", inverted)
            toggle.checked = Qt.binding(shown)
        }
        function loadOverlay() { enableButton.loadOverlay() }
        function unloadOverlay() { enableButton.unloadOverlay() }
        function pressedHandler(location) {
            if (enableButton.editing())
                writeKey("selPosition", location)
        }
        function positionChangedHandler(location) { pressedHandler(location) }
        function releasedHandler(location) {
            if (enableButton.editing())
                teffect.setUndoPoint()
        }
    }

    Connections {
        target: _top.overlayLoader ? _top.overlayLoader.item : null
        ignoreUnknownSignals: true
        function onPressed(location) { __internal.pressedHandler(location) }
        function onPositionChanged(location) { __internal.positionChangedHandler(location) }
        function onReleased(location) { __internal.releasedHandler(location) }
    }

    onVisibleChanged: if (!visible) __internal.unloadOverlay()

    Item { Layout.preferredHeight: 4; width: 1 }

    RowLayout {
        Layout.leftMargin: 35
        Layout.rightMargin: 30
        Layout.fillWidth: true
        Text {
            text: qsTr("Type:")
            color: TC.colorText
            font.pointSize: fontSizeStd
        }
        ComboBox {
            id: selectionComboBox
            objectName: "selectionComboBox"
            Layout.fillWidth: true
            model: ["NONE", "COLOR", "LUM", "SPOT"]
            currentIndex: _top.selType
            style: PmComboBoxStyle {}
            activeFocusOnPress: true
            // A pick sets the index itself, which ends the binding: it is bound again.
            onCurrentIndexChanged: {
                if (!_top.tnode || currentIndex === _top.tnode.selType)
                    return
                _top.tnode.selType = currentIndex
                _top.teffect.procPreview()
                _top.teffect.setUndoPoint()
                currentIndex = Qt.binding(function () { return _top.selType })
            }

            TWheelGate {}
        }
    }

    Rectangle {
        objectName: "noneStrip"
        visible: _top.selType === TTreeNodeLayer.NONE
        color: "red"
        Layout.fillWidth: true
        Layout.preferredHeight: 10
    }

    RowLayout {
        Layout.fillWidth: true
        visible: _top.selType === TTreeNodeLayer.COLOR
        Item { Layout.fillWidth: true }
        TToolButtonIcon {
            id: invertColor
            objectName: "invertColor"
            text: qsTr("Invert")
            iconSource: "qrc:/TControls/icons/center-white.png"
            checkable: true
            checked: __internal.inverted()
            onClicked: __internal.invertClicked(invertColor, checked, __internal.inverted)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: _top.selType === TTreeNodeLayer.LUM
        Item { Layout.fillWidth: true }
        TToolButtonIcon {
            id: invertLUM
            objectName: "invertLUM"
            text: qsTr("Invert")
            iconSource: "qrc:/TControls/icons/center-white.png"
            checkable: true
            checked: __internal.inverted()
            onClicked: __internal.invertClicked(invertLUM, checked, __internal.inverted)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: _top.selType === 3
        PmOverlayToggle {
            id: enableButton
            objectName: "enableButton"
            text: qsTr("Center")
            iconSource: "qrc:/TControls/icons/center-white.png"
            uid: _top.uid
            overlaySource: _top.overlaySource
            onVisibleChanged: followVisibility(true)
        }
        Item { Layout.fillWidth: true }
        TToolButtonIcon {
            id: invertSpot
            objectName: "invertSpot"
            text: qsTr("Invert")
            iconSource: "qrc:/TControls/icons/center-white.png"
            checkable: true
            checked: __internal.spotShown()
            onClicked: __internal.invertClicked(invertSpot, !checked, __internal.spotShown)
        }
    }

    ColumnLayout {
        Layout.fillWidth: true

        Repeater {
            model: [
                { name: "hueSlider", text: "Hue", key: "selValueCOLOR", type: TTreeNodeLayer.COLOR, min: 0, def: 1 },
                { name: "hueRangeSlider", text: "Range", key: "selRangeCOLOR", type: TTreeNodeLayer.COLOR, min: 0, def: 1 },
                { name: "lumSlider", text: "LUM", key: "selValueLUM", type: TTreeNodeLayer.LUM, min: 0, def: 1 },
                { name: "lumRangeSlider", text: "Range", key: "selRangeLUM", type: TTreeNodeLayer.LUM, min: 0, def: 1 },
                { name: "sizeSlider", text: "Size", key: "selSize", type: TTreeNodeLayer.SPOT, min: 0, def: 1 },
                { name: "transitionSlider", text: "Transition", key: "selTransition", type: TTreeNodeLayer.SPOT, min: 0, def: 1 },
                { name: "aspectSlider", text: "Aspect", key: "selAspect", type: TTreeNodeLayer.SPOT, min: -1, def: 0 },
                { name: "rotateSlider", text: "Rotate", key: "selRotate", type: TTreeNodeLayer.SPOT, min: -1, def: 1 },
                { name: "colorAwareSlider", text: "Color Aware", key: "selColorAware", type: TTreeNodeLayer.SPOT, min: 0, def: 1 },
                { name: "minimumSlider", text: "Minimum", key: "selMin", type: -1, min: 0, def: 1 }
            ]
            PmSelectionSliderRow {
                sliderName: modelData.name
                text: modelData.text
                key: modelData.key
                target: _top.tnode
                minimumValue: modelData.min
                defaultValue: modelData.def
                shown: modelData.type === -1 || _top.selType === modelData.type
                onWrite: __internal.writeKey(key, value)
                onCommit: _top.teffect.setUndoPoint()
            }
        }
    }

    Item { Layout.preferredHeight: 4; width: 1 }
}
