import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.2

// The form that names a new preset and picks its categories, pack and
// favourite mark. It saves nothing: its owner reads the properties on
// accepted. The entries persist from one opening to the next.
Dialog {
    id: top

    property alias presetNode: node.text
    property alias presetName: name.text
    property alias presetDesc: desc.text
    property alias presetFavorite: favorite.checked
    property string presetParams: ""
    property var presetCategories: []
    property var presetPacks: []

    title: "Save Preset"
    width: 400
    height: 300
    standardButtons: StandardButton.Ok | StandardButton.Cancel

    // Reached by the check boxes of the lists, in which an item's own anchor
    // line "top" hides the root's id.
    QtObject {
        id: guids

        // Adds guid to the array held by property key of the dialog, or removes its first occurrence.
        function mark(key, guid, on) {
            var list = top[key].slice()
            if (on) {
                list.push(guid)
            } else {
                var at = list.indexOf(guid)
                if (at >= 0)
                    list.splice(at, 1)
            }
            top[key] = list
        }
    }

    Component {
        id: labelStyle
        CheckBoxStyle { label: Text { text: control.text } }
    }

    ColumnLayout {
        anchors.fill: parent

        GridLayout {
            columns: 2
            Layout.fillWidth: true

            Label { text: "For node: " }
            Label { id: node; objectName: "node"; Layout.fillWidth: true }
            Label { text: "name: " }
            TextField { id: name; objectName: "name"; text: "preset name"; Layout.fillWidth: true }
            Label { text: "description: " }
            TextField { id: desc; objectName: "desc"; Layout.fillWidth: true }
            Label { text: "favorite: " }
            CheckBox { id: favorite; objectName: "favorite"; Layout.fillWidth: true }
            Label { text: "Categories: " }
            GridView {
                id: categories
                objectName: "categories"
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                flow: GridView.FlowLeftToRight
                cellHeight: 20
                model: tDatabase.preset.getCategories()
                delegate: CheckBox {
                    text: modelData.text
                    style: labelStyle
                    onClicked: guids.mark("presetCategories", modelData.guid, checked)
                }
            }
            Label { text: "Preset Pack: " }
            GridView {
                id: packs
                objectName: "packs"
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                flow: GridView.FlowLeftToRight
                cellHeight: 20
                model: tDatabase.preset.getPresetPacks()
                ExclusiveGroup { id: egPack }
                delegate: CheckBox {
                    text: modelData.text
                    style: labelStyle
                    exclusiveGroup: egPack
                    onCheckedChanged: guids.mark("presetPacks", modelData.guid, checked)
                }
            }
        }
    }
}
