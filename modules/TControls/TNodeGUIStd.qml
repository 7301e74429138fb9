import QtQuick 2.5
import QtQuick.Layouts 1.2
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The standard panel of an older-framework node: the frame with the layer
// operations (placement, compositing, selection) in its common column, shown
// only when a panel or its host turns isCommonExtVisible on. Move Layer holds
// the drag overlay in the node preview's overlay loader while the loader's uid
// carries the panel's tag.
TNodeGUIBase {
    id: _top

    isEditButtonVisible: false

    QtObject {
        id: _move
        readonly property string tag: "tNodeGUIStd.qml-moveButton"
        readonly property string overlaySource: "qrc:/TControls/TNodeGUIStdOverlay.qml"

        function owned() {
            return !!_top.previewOverlayLoader && _top.previewOverlayLoader.uid === tag
        }
        function load() {
            if (!_top.previewOverlayLoader)
                return
            _top.previewOverlayLoader.setSource(overlaySource, {"tnode": _top.tnode})
            _top.previewOverlayLoader.uid = tag
        }
        function unload() {
            if (!owned())
                return
            _top.previewOverlayLoader.source = ""
            _top.previewOverlayLoader.uid = ""
        }
    }

    Component.onCompleted: moveButton.checked = _move.owned()
    Component.onDestruction: _move.unload()

    Connections {
        target: _top.previewOverlayLoader
        ignoreUnknownSignals: true
        function onUidChanged() { moveButton.checked = _move.owned() }
    }
    Connections {
        target: _top.previewOverlayLoader ? _top.previewOverlayLoader.item : null
        ignoreUnknownSignals: true
        function onSetLocation(pointClicked) {
            if (_top.tnode && _move.owned())
                _top.tnode.translate = pointClicked
        }
    }

    commonExt: [
        Text {
            text: qsTr("Layer Operation")
            color: TC.colorText
            font.pointSize: fontSizeStd
            Layout.alignment: Qt.AlignHCenter
        },
        RowLayout {
            spacing: 4
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            TToolButton {
                id: moveButton
                objectName: "moveButton"
                text: qsTr("Move Layer")
                buttonWidth: 100
                checkable: true
                onClicked: checked ? _move.load() : _move.unload()
            }
            TToolButton {
                objectName: "resetTransformButton"
                text: qsTr("Reset Transform")
                buttonWidth: 110
                onClicked: {
                    if (!_top.tnode)
                        return
                    _top.tnode.rotate = 0
                    _top.tnode.scale = 1
                    _top.tnode.translate = Qt.point(0, 0)
                }
            }
            Item { Layout.fillWidth: true }
        },
        TNodeParamSlider {
            text: qsTr("Scale")
            tnode: _top.tnode
            key: "scale"
            defaultValue: 1
            maximumValue: 2
        },
        TNodeParamSlider {
            text: qsTr("Rotate")
            tnode: _top.tnode
            key: "rotate"
            minimumValue: -0.5
            maximumValue: 0.5
        },
        PmSeparator { Layout.fillWidth: true },
        TNodeCompositing {
            tnode: _top.tnode
            Layout.fillWidth: true
        }
    ]
}
