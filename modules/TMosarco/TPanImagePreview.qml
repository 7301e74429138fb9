import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import TControls 1.0

// The node editor's image area, on the node tree's root, with Undo and Redo
// of the server's history, the texture manager and a title at the right.
TPanImagePreviewBase {
    id: top

    property alias titleText: title.text

    root: procServer ? procServer.tnodeModel.rootNode : null

    Action {
        id: aUndo
        text: qsTr("Undo")
        iconSource: "qrc:/TControls/icons/undo_white.png"
        enabled: top.procServer ? top.procServer.canUndo : false
        onTriggered: top.procServer.undo()
    }
    Action {
        id: aRedo
        text: qsTr("Redo")
        iconSource: "qrc:/TControls/icons/redo_white.png"
        enabled: top.procServer ? top.procServer.canRedo : false
        onTriggered: top.procServer.redo()
    }
    Action {
        id: aDlgTexture
        text: "Dlg Texture"
        iconSource: "qrc:/TControls/icons/hand-white.png"
        onTriggered: textureManager.open("LayerTexture")
    }

    tools: [
        TToolButtonIcon { objectName: "undoButton"; action: aUndo },
        TToolButtonIcon { objectName: "redoButton"; action: aRedo },
        TToolButtonIcon { objectName: "textureButton"; action: aDlgTexture },
        TextureManager { id: textureManager; objectName: "textureManager" }
    ]
    // The title gives way to the buttons where the row is short: it is
    // elided at its start, so the end with the unsaved-change mark shows.
    trailingTools: TToolButtonIcon {
        id: title
        objectName: "title"
        Layout.alignment: Qt.AlignRight
        Layout.fillWidth: true
        Layout.minimumWidth: buttonWidth
        Layout.maximumWidth: implicitWidth
        captionElide: Text.ElideLeft
    }
}
