import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import TControls 1.0

// The effects panel's grid of preset cells. A cell's delete asks Yes/No,
// naming the preset, before the preset controller deletes it.
ScrollView {
    id: _top

    property int nodeUid: 0
    property alias model: gridView.model
    property var actUpdateEffectView: null
    property alias gridView: gridView

    signal reqPresetThumbnail(string presetName, string presetGuid, string presetParams)
    signal reqPresetPreview(string presetParams)
    signal removePreview()
    signal applyPreset(string presetParams, string presetName)

    clip: true
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
    style: TScrollViewStyle {}

    GridView {
        id: gridView
        objectName: "presetGrid"
        width: _top.width
        height: _top.height
        cellWidth: 175
        cellHeight: 120
        currentIndex: -1
        delegate: TEffectGridViewDelegate {
            width: gridView.cellWidth
            height: gridView.cellHeight
            uid: _top.nodeUid
            actUpdateEffectView: _top.actUpdateEffectView
            onReqPresetPreview: _top.reqPresetPreview(presetParams)
            onRemovePreview: _top.removePreview()
            onApplyPreset: _top.applyPreset(presetParams, presetName)
            onAskDelete: deleteQuestion.ask(presetGuid, presetName)
            Component.onCompleted: _top.reqPresetThumbnail(name, guid, params)
        }
    }

    // The question before a preset is deleted.
    property MessageDialog deleteQuestion: MessageDialog {
        id: deleteQuestion
        objectName: "deleteQuestion"
        property string presetGuid: ""
        title: qsTr("Delete Effect")
        icon: StandardIcon.Question
        standardButtons: StandardButton.Yes | StandardButton.No

        function ask(guid, name) {
            presetGuid = guid
            text = qsTr("Delete the effect \"%1\"?").arg(name)
            open()
        }

        onYes: {
            tDatabase.preset.deletePreset(presetGuid)
            _top.actUpdateEffectView.trigger()
        }
    }
}
