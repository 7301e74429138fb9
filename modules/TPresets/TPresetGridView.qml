import QtQuick 2.5
import QtQuick.Controls 1.4

// The grid of preset cells. Each cell the view creates asks the owner for
// its thumbnail; a click selects and asks for a preview, a double-click also
// triggers actGotoPan.
GridView {
    id: top

    property Action actGotoPan: null
    property int nodeUid: 0
    property string presetGuid: ""

    signal reqPresetThumbnail(string presetName, string presetGuid, string presetParams)
    signal reqPresetPreview(string presetParams)

    anchors.topMargin: 10
    anchors.leftMargin: 10
    anchors.rightMargin: 10

    // Inside the delegate an item's own anchor line "top" hides the root's id.
    delegate: TPresetGridViewDelegate {
        width: GridView.view.cellWidth
        height: GridView.view.cellHeight
        uid: GridView.view.nodeUid
        Component.onCompleted: GridView.view.reqPresetThumbnail(name, guid, params)
    }
}
