import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The right-hand panel in which the module's parameters are edited. The header
// names the applied effect (marked "*" once changed), restores it on a click,
// saves the parameters as a new effect and resets them.
Rectangle {
    id: _panel

    property TEffect teffect: null
    property TEModuleActions actions: null
    property string title: ""
    property bool presetEdited: false
    property alias paramList: params.data
    property string currentPresetParams: ""
    // The save window this panel opened last (null once it has closed).
    property var saveWindow: null

    anchors.fill: parent
    color: TC.colorToolbarPanel

    TToolBar {
        id: toolbar
        width: TC.widthRightPan
        anchors.top: parent.top
        anchors.left: parent.left

        Rectangle {
            width: parent.width
            height: 1
            anchors.bottom: parent.bottom
            color: "#000000"
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            TToolButtonIcon {
                id: backBtn
                objectName: "backBtn"
                iconSource: "qrc:/TComponents/icons/back2.png"
                iconWidth: 16
                iconHeight: 22
                tooltip: qsTr("Show effects")
                onClicked: _panel.actions.actShowPreset.trigger()
            }

            Item {
                id: presetNameContainer
                Layout.preferredHeight: 40
                Layout.preferredWidth: presetNameText.width

                Text {
                    id: presetNameText
                    text: _panel.title
                    color: "white"
                    wrapMode: Text.WordWrap
                    anchors.verticalCenter: parent.verticalCenter
                    Component.onCompleted: {
                        if (_panel.teffect)
                            _panel.teffect.paramsInfoChanged.connect(onParamsInfoChanged)
                    }

                    function onParamsInfoChanged() {
                        var info = _panel.teffect.paramsInfo
                        _panel.presetEdited = _panel.objectIsEmpty(info) || !info.guid
                        if (!_panel.presetEdited && info.name)
                            _panel.title = info.name
                    }
                }

                Text {
                    id: presetEditedMark
                    text: _panel.presetEdited ? "*" : ""
                    color: "white"
                    anchors.left: presetNameText.right
                    anchors.verticalCenter: parent.verticalCenter
                }

                MouseArea {
                    id: presetNameContainerMouseArea
                    objectName: "presetNameContainerMouseArea"
                    anchors.fill: parent
                    onClicked: _panel.restoreAppliedEffect()
                }
            }

            Item { Layout.fillWidth: true }

            TToolButtonIcon {
                id: savePresetBtn
                objectName: "savePresetBtn"
                iconSource: "qrc:/TComponents/icons/add2.png"
                text: qsTr("Save")
                tooltip: qsTr("Save effect")
                onClicked: _panel.openSaveWindow()

                function onSavePreset(presetName, presetDesc, presetParams, presetCategories, presetPacks, presetFavorite) {
                    var guid = tDatabase.preset.savePreset(presetName, presetDesc, presetParams, "", "", presetCategories,
                                                           presetPacks, presetFavorite, TUtils.jsonGuid())
                    if (guid === "") {
                        dynamicObjectCreator.create("qrc:///TControls/TErrorDialog.qml")
                            .open(qsTr("The preset could not be saved."))
                        return
                    }
                    _panel.teffect.addToParamsInfo({ "guid": guid, "name": presetName, "pparams": presetParams })
                    _panel.title = presetName
                    _panel.teffect.setUndoPoint()
                }
            }

            TToolButtonIcon {
                id: resetButton
                action: _panel.actions ? _panel.actions.actResetParams : null
            }

            Item { width: 5 }
        }
    }

    ScrollView {
        id: paramsArea
        width: _panel.width
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        style: TScrollViewStyle {}
        verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
        flickableItem.boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: params
            width: TC.widthRightPan - 10
            anchors.top: parent.top
            spacing: 0
        }
    }

    function onPanelVisible() {
        var info = teffect ? teffect.paramsInfo : {}
        title = info.name ? info.name : ""
        currentPresetParams = info.pparams ? info.pparams : ""
        presetEdited = objectIsEmpty(info) || !info.guid
        if (title === "")
            presetEdited = false
    }

    function objectIsEmpty(obj) {
        return Object.keys(obj).length === 0 && JSON.stringify(obj) === JSON.stringify({})
    }

    function restoreAppliedEffect() {
        if (currentPresetParams === "")
            return
        var error = teffect.setPreset(currentPresetParams)
        if (error !== "") {
            console.log("setPreset:: " + error)
            return
        }
        teffect.addToParamsInfo({ "pparams": currentPresetParams })
        presetEdited = false
        teffect.procPreview()
        teffect.setUndoPoint()
    }

    function openSaveWindow() {
        var win = dynamicObjectCreator.create("qrc:///TControls/TEffectSaveDialog.qml")
        saveWindow = win
        win.savePreset.connect(savePresetBtn.onSavePreset)
        win.presetParams = TUtils.presetToString(teffect.getPreset())
        win.effect = teffect
        win.show()
    }
}
