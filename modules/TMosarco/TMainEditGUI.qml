import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import Qt.labs.settings 1.0
import TBase 1.0
import TControls 1.0
import TPresets 1.0
// The node libraries whose classes the add-node menus offer.
import NBasic 1.0
import NLightFlare 1.0
import NTexture 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The node editor's window: the preview on the left; on the right either the
// preset gallery or the node editing pane. It works on the image server's
// node tree; input, the photo open on the top-level screen, is its source
// only when it starts without an image of its own. output and finished are
// there for a host that loads it like a module entry.
Item {
    id: top

    property var input
    property var inputPreview
    property var output
    property alias mainMenu: tMainMenu
    property alias prefSettings: tMainActions.preferenceSettings
    property alias actExit: tMainActions.actExit
    property alias editorActions: tMainActions

    readonly property var rootNode: tNodeProcServer.tnodeModel.rootNode

    signal finished(bool isApplied)

    // The module contract's key handlers: the window takes no keys of its own.
    function handleKeyPressedEvent(keyEvent) {}
    function handleKeyReleasedEvent(keyEvent) {}

    // Over the screen beneath, which the window leaves loaded.
    Rectangle {
        anchors.fill: parent
        color: TC.colorImageBG
    }

    // Below everything: takes the mouse input no pane takes.
    MouseArea {
        anchors.fill: parent
        onCanceled: {}
        onClicked: {}
        onDoubleClicked: {}
        onEntered: {}
        onExited: {}
        onPositionChanged: {}
        onPressAndHold: {}
        onPressed: {}
        onReleased: {}
        onWheel: {}
    }

    TMainActions {
        id: tMainActions
        objectName: "tMainActions"
        procServer: tNodeProcServer
    }

    // A photo read and shown: the title names it and it is fitted, as the
    // top-level open does.
    Connections {
        target: tNodeProcServer
        function onOpenedEmptied(url) {
            znMain.fileName = TUtils.urlToFileName(url)
            tPanImagePreview.actZoomFit.trigger()
        }
    }

    TMainMenu {
        id: tMainMenu
        objectName: "tMainMenu"
        main: tMainActions
        preview: tPanImagePreview
        editing: tPanEditing
        presets: tPanPresets
        actNewPreset: actNewPreset
    }

    SplitView {
        id: mainWindow
        anchors.fill: parent
        orientation: Qt.Horizontal

        TPanImagePreview {
            id: tPanImagePreview
            objectName: "tPanImagePreview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            procServer: tNodeProcServer
            titleText: "Pack/Categary/Preset name*"

            Text {
                id: splitViewDragIndicator
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "<"
                color: "white"
                visible: tPanPresets.visible
            }
        }

        Item {
            id: rightPan
            objectName: "rightPan"
            Layout.fillHeight: true
            Layout.minimumWidth: TC.widthRightPan
            Layout.maximumWidth: tPanEditing.visible ? TC.widthRightPan : 0.8 * mainWindow.width

            Item {
                id: _rightPan
                width: rightPan.width
                anchors.top: rightPan.top
                anchors.bottom: rightPan.bottom

                TPanEditing {
                    id: tPanEditing
                    objectName: "tPanEditing"
                    actGotoPan: aShowPreset
                    actNewPreset: actNewPreset
                    procServer: tNodeProcServer
                    overlayLoader: tPanImagePreview.overlayLoader
                }

                TPanPresets {
                    id: tPanPresets
                    objectName: "tPanPresets"
                    anchors.fill: parent
                    actGotoPan: aShowEditing
                    nodeUid: tNodeProcServer.thumbnails ? tNodeProcServer.thumbnails.uid : 0

                    property string drawTag: "brushMask"

                    Action {
                        id: actNewPreset
                        text: qsTr("New Preset")
                        iconSource: "qrc:/TControls/icons/new_preset_white.png"
                        // The source's path stays out of what is saved: it
                        // would reach other users through sync.
                        onTriggered: {
                            var preset = top.rootNode.preset()
                            delete preset.imageUrl
                            tPanPresets.newPreset(TUtils.presetToString(preset))
                        }
                    }

                    Connections {
                        target: tNodeProcServer
                        function onThumbnailsChanged() {
                            tPanPresets.nodeUid = tNodeProcServer.thumbnails.uid
                        }
                    }

                    onReqPresetThumbnail: p.renderThumbnail(presetGuid, presetParams)
                    onReqPresetPreview: p.previewPreset(presetParams)
                    onSendPresetParams: console.log("TBD - set the nodetree to the preset params: " + presetParams)
                }

                ExclusiveGroup { id: editGroup }
                Action {
                    id: aShowEditing
                    objectName: "aShowEditing"
                    text: qsTr("Editing")
                    iconSource: "qrc:/TControls/icons/center-white.png"
                    checkable: true
                    exclusiveGroup: editGroup
                }
                Action {
                    id: aShowPreset
                    objectName: "aShowPreset"
                    text: qsTr("Preset")
                    iconSource: "qrc:/TControls/icons/center-white.png"
                    checkable: true
                    checked: true
                    exclusiveGroup: editGroup
                }
                Settings {
                    category: "TMainEditGUI.qml"
                    property alias aShowPreset_checked: aShowPreset.checked
                    property alias aShowEditing_checked: aShowEditing.checked
                }
            }
        }
    }

    QtObject {
        id: p

        // One preset at a time through the thumbnail node, left empty.
        function renderThumbnail(presetGuid, presetParams) {
            var thumbnails = tNodeProcServer.thumbnails
            thumbnails.procMode = TImproc.THUMBNAIL
            thumbnails.computePreset(TUtils.stringToPreset(presetParams), true)
            thumbnails.updateFbo(presetGuid, "_output_")
            thumbnails.removeAllChildren()
        }

        // The preset replaces the tree and a short stroke goes onto the
        // root's drawing target; an undo point before it brings both back.
        function previewPreset(presetParams) {
            var preset = TUtils.stringToPreset(presetParams)
            if (preset.className === undefined && preset._children_ === undefined) {
                console.warn("TMainEditGUI - Warning - not a preset; the tree stays: " + presetParams)
                return
            }
            var model = tNodeProcServer.tnodeModel
            tNodeProcServer.setUndoPoint()
            model.beginUpdate()
            top.rootNode.removeAllChildren()
            top.rootNode.computePreset(preset, true)
            model.endUpdate()
            top.rootNode.updateFbo()
            var tag = tPanPresets.drawTag
            top.rootNode.drawCmd(tag, Qt.point(0.5, 0.5), true, false, -1)
            top.rootNode.drawCmd(tag, Qt.point(0.55, 0.55), false, false, -1)
            top.rootNode.drawCmd(tag, Qt.point(0.7, 0.7), false, true, -1)
            tNodeProcServer.setUndoPoint()
        }
    }

    // Without a start-up image the photo open on the top-level screen shows
    // until the open dialog names another.
    Component.onCompleted: {
        TUtils.processEvents()
        if (!tMainActions.takeImage(prefSettings.initialExampleImage)) {
            tMainActions.takePhoto(input)
            tMainActions.showOpenDialog()
        }
        top.rootNode.procMode = TImproc.FULL
    }
}
