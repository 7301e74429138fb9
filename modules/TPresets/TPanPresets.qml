import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0

// The node editor's panel of stored presets of the module on screen: a
// category and a pack filter, an edit menu and "Edit>" over a grid of preset
// cells. It saves through its dialog and the preset controller of tDatabase
// and asks its host for thumbnails and previews through signals. It uses the
// store tDatabase brought up and starts none of its own.
Item {
    id: top

    property alias nodeUid: presetView.nodeUid
    property Action actGotoPan: null
    property Action actDeletePreset: aDeletePreset
    property Action actEditPreset: aEditPreset
    property alias presetModel: _presetModel

    signal reqPresetThumbnail(string presetName, string presetGuid, string presetParams)
    signal reqPresetPreview(string presetParams)
    signal sendPresetParams(string presetParams)

    visible: !actGotoPan || !actGotoPan.checked

    function newPreset(presetJSON) {
        presetSaveDlg.presetParams = presetJSON
        // A root without a display text names no node.
        var text = TUtils.stringToPreset(presetJSON)["text"]
        presetSaveDlg.presetNode = text === undefined ? "" : text
        presetSaveDlg.open()
    }

    ListModel { id: _presetModel }

    Action {
        id: aDeletePreset
        text: "Delete"
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: {
            console.log("TBD - delete a preset")
            tDatabase.preset.deletePreset(presetView.presetGuid)
            presetView.updatePreset()
        }
    }
    Action {
        id: aEditPreset
        text: "Edit"
        iconSource: "qrc:/TControls/icons/center-white.png"
        onTriggered: console.log("TBD - edit preset")
    }

    TToolBar {
        id: toolBar
        width: top.width

        RowLayout {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            ComboBox {
                id: cbCategory
                objectName: "cbCategory"
                Layout.fillWidth: true
                style: PmComboBoxStyle {}
                model: tDatabase.preset.getCategories(true)
                textRole: "text"
                onCurrentIndexChanged: {
                    if (presetView)
                        presetView.updatePreset()
                }
            }
            TToolButtonIcon {
                id: btPack
                objectName: "btPack"
                property var packQuery: ({"text": "All"})
                action: Action {
                    text: qsTr("Pack")
                    iconSource: "qrc:/TControls/icons/center-white.png"
                    onTriggered: presetPackList.popup()
                }
                onPackQueryChanged: presetView.updatePreset()
            }
            Item { Layout.preferredWidth: 10 }
            TToolButtonIcon {
                Layout.alignment: Qt.AlignRight
                action: Action {
                    text: qsTr("==")
                    iconSource: "qrc:/TControls/icons/center-white.png"
                    onTriggered: presetEdit.popup()
                }
            }
            TToolButtonIcon {
                objectName: "gotoPanButton"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Edit>")
                iconSource: "qrc:/TControls/icons/center-white.png"
                onClicked: top.actGotoPan.trigger()
            }
        }
    }

    Menu {
        id: presetEdit
        objectName: "presetEdit"
        MenuItem { text: "Delete preset"; onTriggered: top.actDeletePreset.trigger() }
        MenuItem { text: "Edit preset info..."; onTriggered: top.actEditPreset.trigger() }
    }

    Menu {
        id: presetPackList
        objectName: "presetPackList"
        style: TMenuStyle { iconSize: Qt.size(48, 48) }

        ExclusiveGroup { id: egPack }

        Instantiator {
            id: presetPackInst
            model: tDatabase.preset.getPresetPacks(true)
            MenuItem {
                text: modelData ? modelData.text : "All"
                checkable: true
                checked: false
                exclusiveGroup: egPack
                onTriggered: btPack.packQuery = modelData
            }
            onObjectAdded: presetPackList.insertItem(index, object)
            onObjectRemoved: presetPackList.removeItem(object)
        }
    }

    TPresetGridView {
        id: presetView
        objectName: "presetView"
        anchors.top: toolBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        clip: true
        cellWidth: 320
        cellHeight: 180
        model: _presetModel
        actGotoPan: top.actGotoPan

        function updatePreset() {
            p.updatePresetModel(tDatabase.preset.getPresets(btPack.packQuery, cbCategory.model[cbCategory.currentIndex]))
        }

        Component.onCompleted: updatePreset()
        onReqPresetThumbnail: top.reqPresetThumbnail("", presetGuid, presetParams)
        onReqPresetPreview: top.reqPresetPreview(presetParams)
    }

    TPresetSaveDialog {
        id: presetSaveDlg
        objectName: "presetSaveDlg"
        onAccepted: {
            var guid = TUtils.jsonGuid()
            tDatabase.preset.savePreset(presetName, presetDesc, presetParams, "", "", presetCategories, presetPacks,
                                        presetFavorite, guid)
            presetView.updatePreset()
            presetView.presetGuid = guid
        }
    }

    Item {
        id: p

        // A logged-in user's own mark, else the preset's flag.
        function updatePresetModel(presets) {
            _presetModel.clear()
            var authed = tDatabase.user && tDatabase.user.authed
            for (var i = 0; i < presets.length; ++i) {
                var preset = presets[i]
                _presetModel.append({"author": {"name": preset.author ? preset.author.username : ""},
                                     "favorite": authed ? !!preset.favoritedByUser : !!preset.favorite,
                                     "guid": preset.guid, "name": preset.name, "params": preset.params})
            }
        }
    }
}
