import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TBase 1.0
import TControls 1.0
import NLightFlare 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// A simpler layout of the light-flare editor: preview, presets and the two
// right-hand panes on the server's tree model, with live preset thumbnails
// from the thumbnail node; no element library, no Apply or Cancel.
Item {
    id: top

    property var input
    property var inputPreview
    property var output
    property alias mainMenu: tMainMenu
    property alias prefSettings: tMainActions.preferenceSettings
    property alias editorActions: tMainActions

    readonly property var root: tNodeProcServer.tnodeModel.rootNode

    signal finished(bool isApplied)

    Component.onCompleted: {
        console.log("TLightFlareGUI - onCompleted", width, height)
        root.procMode = TImproc.FULL
        TUtils.processEvents()
        if (!tMainActions.newProject(prefSettings.initialExampleImage))
            globalActions.actNewProject.trigger()
    }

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
        procServer: tNodeProcServer
    }

    TMainMenu {
        id: tMainMenu
        main: tMainActions
        preview: tPanImagePreview
        editing: tPanEditing
        presets: tPanEffects
        actNewPreset: aNewPreset
    }

    // Saves the edited effect, as the module entry does.
    Action {
        id: aNewPreset
        text: qsTr("New Preset")
        iconSource: "qrc:/TControls/icons/new_preset_white.png"
        onTriggered: {
            if (tPanEditing.rootNode)
                tPanEffects.newPreset(TUtils.presetToString(tPanEditing.rootNode.preset()))
        }
    }

    SplitView {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.right: rightPan.left
        orientation: Qt.Vertical

        TPanImagePreview {
            id: tPanImagePreview
            Layout.fillWidth: true
            Layout.fillHeight: true
            procServer: tNodeProcServer
        }

        TPanEffects {
            id: tPanEffects

            property int presetNodeUid: 0
            property int tempUID: -1

            Layout.fillWidth: true
            Layout.minimumHeight: 300
            Layout.maximumHeight: parent.height - 351
            actGotoPan: aShowElements
            nodeUid: tNodeProcServer.thumbnails ? tNodeProcServer.thumbnails.uid : 0

            onHeightChanged: tPanImagePreview.actZoomFit.trigger()
            onReqPresetThumbnail: {
                var thumbnails = tNodeProcServer.thumbnails
                thumbnails.procMode = TImproc.THUMBNAIL
                thumbnails.computePreset(TUtils.stringToPreset(presetParams), true)
                thumbnails.updateFbo(presetGuid, "_output_")
                thumbnails.removeAllChildren()
            }
            onReqPresetPreview: {
                tempUID = top.root.attachPreset(TUtils.stringToPreset(presetParams))
                top.root.updateFbo()
            }
            onRemovePreview: {
                if (tempUID === -1)
                    return
                top.root.removePreset(tempUID)
                top.root.updateFbo()
                tempUID = -1
            }
            onApplyPreset: {
                if (tempUID === -1)
                    return
                tPanEffectEditing.appendEffect(presetName)
                tempUID = -1
            }
            onUpdateEffectName: {
                tPanEffectEditing.updateEffectName(effectName)
                tPanEditing.effectName = effectName
            }
        }
    }

    Item {
        id: rightPan
        width: TC.widthRightPan
        height: parent.height
        anchors.right: parent.right

        TPanEffectEditing {
            id: tPanEffectEditing
            anchors.fill: parent
            visible: !actGoToPan.checked
            actGoToPan: aShowElements
            procServer: tNodeProcServer
            overlayLoader: tPanImagePreview.overlayLoader
            onEditEffect: {
                tPanEditing.rootNode = top.root.childrenList[index]
                tPanEditing.effectName = name
            }
        }

        TPanEditing {
            id: tPanEditing
            anchors.fill: parent
            visible: !actGoToPan.checked
            actGoToPan: aShowEffects
            actNewPreset: aNewPreset
            procServer: tNodeProcServer
            overlayLoader: tPanImagePreview.overlayLoader
        }
    }

    ExclusiveGroup { id: panelGroup }

    Action {
        id: aShowEffects
        text: qsTr("Effects")
        iconSource: "qrc:/TControls/icons/center-white.png"
        checkable: true
        checked: true
        exclusiveGroup: panelGroup
    }
    Action {
        id: aShowElements
        text: qsTr("Elements")
        iconSource: "qrc:/TControls/icons/center-white.png"
        checkable: true
        exclusiveGroup: panelGroup
    }
}
