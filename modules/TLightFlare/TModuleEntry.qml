import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Qt.labs.settings 1.0
import TBase 1.0
import TControls 1.0
import NLightFlare 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The light-flare editor: effects (children of the image server's root) made
// from presets or "New Effect", their elements tried from the library and
// kept, edited in their panels, saved as presets; Apply publishes the result.
// The entry owns every connection between the panels. A change of the tree
// asks for a render and returns; the preview shows it once the server has
// drawn it, so the window goes on while the server works (a save).
Item {
    id: top
    objectName: "lightFlareEntry"

    property var input
    property TEImageView inputPreview
    property var output: tNodeProcServer.rootNode.output
    property Settings settings: Settings {
        property bool showStartupWindow: false
    }
    property alias mainMenu: tMainMenu
    property alias prefSettings: tMainActions.preferenceSettings
    property alias actExit: tMainActions.actExit
    property alias editorActions: tMainActions
    property alias preview: tPanImagePreview
    property alias effects: tPanEffects
    property alias elements: tPanElements
    property alias effectEditing: tPanEffectEditing
    property alias editing: tPanEditing
    property alias showEffects: aShowEffects
    property alias showElements: aShowElements
    // An Apply the user asked for is under way: its own render's output ends the module.
    property bool applyRequested: false

    readonly property var root: tNodeProcServer.rootNode

    signal finished(bool isApplied)

    function handleKeyPressedEvent(keyEvent) {
        console.log("LightFlare TModuleEntry, handleKeyPressedEvent", keyEvent.key)
    }

    function handleKeyReleasedEvent(keyEvent) {
        console.log("LightFlare TModuleEntry, handleKeyReleasedEvent", keyEvent.key)
    }

    // External-editor mode: the applied result over the handed-over file,
    // named alone so that the file keeps its own depth and compression, then
    // quit; a failed write is reported and the editor stays.
    function saveImageToLr(fileName) {
        var url = TUtils.stringToUrl(fileName)
        if (tMainActions.saveImage(url, {"FILE_URL": url.toString()}))
            Qt.quit()
    }

    // The node only under the pointer: a hovered preset's effect or a hovered
    // element; null when none.
    function nodeOnTrial() {
        if (tPanEffects.tempUID !== -1) {
            var effects = root.childrenList
            for (var i = 0; i < effects.length; ++i) {
                if (effects[i].uid === tPanEffects.tempUID)
                    return effects[i]
            }
        }
        if (tPanElements.elementHovered && tPanElements.effect) {
            var elements = tPanElements.effect.childrenList
            return elements.length > 0 ? elements[elements.length - 1] : null
        }
        return null
    }

    // The panels let go of their nodes before those go.
    function releasePanels() {
        tPanEffectEditing.panelLoader.unload()
        tPanEditing.panelLoader.unload()
    }

    onInputChanged: {
        console.log("input changed")
        releasePanels()
        root.removeAllChildren()
        tNodeProcServer.takeSource(input)
        root.updateFbo()
        tMainActions.markOpened()
        if (!aShowEffects.checked)
            aShowEffects.trigger()
    }

    onOutputChanged: console.log("onOutputChanged")

    Component.onCompleted: {
        console.log("TLightFlareGUI - onCompleted", width, height)
        root.procMode = TImproc.FULL
        TUtils.processEvents()
    }

    // The effects go with the editor, applied or cancelled: the tree it
    // shares with the node editor is left empty, with nothing to undo.
    Component.onDestruction: {
        if (!root)
            return
        releasePanels()
        root.removeAllChildren()
        tNodeProcServer.startHistory()
        root.updateFbo()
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
        objectName: "tMainActions"
        procServer: tNodeProcServer
        trialNode: top.nodeOnTrial
    }

    Connections {
        target: tMainActions
        function onApplyTaken() { top.applyRequested = true }
        function onCancelTaken() { top.finished(false) }
    }

    // Renders asked before Apply may publish their outputs first.
    Connections {
        target: tNodeProcServer
        function onApplied() {
            if (!top.applyRequested)
                return
            top.applyRequested = false
            top.finished(true)
        }
    }

    TMainMenu {
        id: tMainMenu
        main: tMainActions
        preview: tPanImagePreview
        editing: tPanEditing
        presets: tPanEffects
        actNewPreset: tPanEffects.actNewPreset
    }

    SplitView {
        id: imagePresetView
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.right: rightPan.left
        orientation: Qt.Vertical

        TPanImagePreview {
            id: tPanImagePreview
            objectName: "tPanImagePreview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            procServer: tNodeProcServer
            onHeightChanged: actZoomFit.trigger()
        }

        TPanEffects {
            id: tPanEffects
            objectName: "tPanEffects"

            property int tempUID: -1
            property alias actNewPreset: actNewPreset

            Layout.fillWidth: true
            Layout.minimumHeight: 300
            Layout.maximumHeight: imagePresetView.height - 351
            actGotoPan: aShowElements
            nodeUid: 0

            onReqPresetPreview: {
                tempUID = root.attachPreset(TUtils.stringToPreset(presetParams))
                root.updateFbo()
            }
            onRemovePreview: {
                if (tempUID === -1)
                    return
                root.removePreset(tempUID)
                root.updateFbo()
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

            Action {
                id: actNewPreset
                text: qsTr("Save")
                iconSource: "qrc:/TControls/icons/add2.png"
                onTriggered: {
                    if (tPanEditing.rootNode)
                        tPanEffects.newPreset(TUtils.presetToString(tPanEditing.rootNode.preset()))
                }
            }
        }

        TPanElements {
            id: tPanElements
            objectName: "tPanElements"

            property bool elementHovered: false
            readonly property var effect: tPanEditing.rootNode

            Layout.fillWidth: true
            Layout.minimumHeight: 300
            Layout.maximumHeight: imagePresetView.height - 351
            actGotoPan: aShowEffects

            // With no effect being edited the cells make no node call.
            onHoverElement: {
                if (!effect)
                    return
                tNodeProcServer.createChild(elementName, effect)
                root.updateFbo()
                elementHovered = true
            }
            onRemoveElement: {
                if (!effect)
                    elementHovered = false
                if (!elementHovered)
                    return
                var children = effect.childrenList
                tNodeProcServer.deleteNode(children[children.length - 1])
                root.updateFbo()
                elementHovered = false
            }
            onAddElement: {
                if (!elementHovered || !effect)
                    return
                tPanEditing.appendEffect(elementName)
                elementHovered = false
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
            objectName: "tPanEffectEditing"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: bottomToolBar.top
            visible: !actGoToPan.checked
            actGoToPan: aShowElements
            procServer: tNodeProcServer
            overlayLoader: tPanImagePreview.overlayLoader

            onEditEffect: {
                tPanEditing.rootNode = root.childrenList[index]
                tPanEditing.effectName = name
            }
        }

        // An effect's trash also takes the panel of one of its elements.
        Connections {
            target: tPanEffectEditing.effectList
            function onDeleting(index) { tPanEditing.panelLoader.unload() }
        }

        TPanEditing {
            id: tPanEditing
            objectName: "tPanEditing"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: bottomToolBar.top
            visible: !actGoToPan.checked
            actGoToPan: aShowEffects
            actNewPreset: actNewPreset
            procServer: tNodeProcServer
            overlayLoader: tPanImagePreview.overlayLoader
        }

        TToolBar {
            id: bottomToolBar
            width: parent.width
            anchors.bottom: parent.bottom
            RowLayout {
                anchors.fill: parent
                TToolButtonIcon {
                    objectName: "cancelButton"
                    action: tMainActions.actCancel
                }
                TToolButtonIcon {
                    objectName: "applyButton"
                    action: tMainActions.actApply
                }
            }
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
