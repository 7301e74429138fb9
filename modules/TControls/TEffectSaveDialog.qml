import QtQuick 2.5
import QtQuick.Window 2.2
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1

// "Save Effect": collects name, description, favourite mark, categories and
// pack of a new preset and hands them to the caller through savePreset; it
// writes nothing to the preset store itself. Every save uses a fresh window,
// which destroys itself as soon as it is hidden.
// All of the module's categories are offered. The pack section shows only
// when the module has packs; at most one pack is chosen.
Window {
    id: window
    title: qsTr("Save Effect")
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: "#F5F5F5"
    width: 600
    minimumWidth: 600
    maximumWidth: 600
    height: fixedHeight
    minimumHeight: fixedHeight
    maximumHeight: fixedHeight

    readonly property int margin: 12
    readonly property int fixedHeight: content.implicitHeight + 2 * margin

    property alias presetName: nameField.text
    property alias presetDesc: descField.text
    property alias presetFavorite: favoriteBox.checked
    property string presetParams: ""
    property string presetNode: ""
    property alias presetNameField: nameField
    property var effect: null
    property var selectableCategories: storeList("getCategories", false)
    property var selectedPresetCategories: []
    property var presetPacks: []

    signal savePreset(string presetName, string presetDesc, string presetParams, var presetCategories,
                      var presetPacks, bool presetFavorite)

    function open() {
        show()
    }

    function onlyCloseIfPresetNameSet() {
        if (nameField.text === "") {
            emptyPresetNameDialog.open()
            nameField.forceActiveFocus()
            return
        }
        savePreset(presetName, presetDesc, presetParams, selectedPresetCategories, presetPacks, presetFavorite)
        close()
    }

    // A list of the preset controller; before the store has been loaded the
    // call fails, which leaves the list empty.
    function storeList(method, arg) {
        try {
            return arg === undefined ? tDatabase.preset[method]() : tDatabase.preset[method](arg)
        } catch (e) {
            console.warn("TEffectSaveDialog::storeList(" + method + "): " + e)
            return []
        }
    }

    function withGuid(list, guid) {
        return list.concat([guid])
    }

    // Removes the guid's first occurrence only.
    function withoutGuid(list, guid) {
        var copy = list.slice()
        var at = copy.indexOf(guid)
        if (at >= 0)
            copy.splice(at, 1)
        return copy
    }

    function uncheckOtherPacks(keptBox) {
        for (var i = 0; i < packRepeater.count; ++i) {
            var box = packRepeater.itemAt(i)
            if (box !== keptBox)
                box.checked = false
        }
    }

    onVisibleChanged: {
        if (!visible)
            window.destroy()
    }

    ColumnLayout {
        id: content
        x: window.margin
        y: window.margin
        width: window.width - 2 * window.margin

        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: nameField
                objectName: "presetNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Effect name")
                focus: true
                validator: RegExpValidator { regExp: /[A-Za-z_0-9][A-Za-z_0-9 ]*/ }
            }
            Label { text: qsTr("Favorite:") }
            CheckBox {
                id: favoriteBox
                objectName: "presetFavoriteBox"
            }
        }

        // QRegExp's \w takes letters, digits and marks of every script.
        TextField {
            id: descField
            objectName: "presetDescField"
            Layout.fillWidth: true
            placeholderText: qsTr("Effect description")
            validator: RegExpValidator { regExp: /[\w ]+/ }
        }

        Label { text: qsTr("Categories:") }

        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: window.selectableCategories
                CheckBox {
                    objectName: "category_" + modelData.guid
                    text: modelData.text
                    onCheckedChanged: {
                        window.selectedPresetCategories = checked
                                ? window.withGuid(window.selectedPresetCategories, modelData.guid)
                                : window.withoutGuid(window.selectedPresetCategories, modelData.guid)
                    }
                }
            }
        }

        Label {
            objectName: "packLabel"
            text: qsTr("Effect Pack: ")
            visible: packRepeater.count > 0
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8
            visible: packRepeater.count > 0
            Repeater {
                id: packRepeater
                model: window.storeList("getPresetPacks")
                // Checking one pack unchecks the others; unlike an exclusive
                // group, the checked pack can be unchecked again.
                CheckBox {
                    id: packBox
                    objectName: "pack_" + modelData.guid
                    text: modelData.text
                    onCheckedChanged: {
                        if (checked)
                            window.uncheckOtherPacks(packBox)
                        window.presetPacks = checked ? window.withGuid(window.presetPacks, modelData.guid)
                                                     : window.withoutGuid(window.presetPacks, modelData.guid)
                        console.log("TEffectSaveDialog::presetPacks: " + JSON.stringify(window.presetPacks))
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                objectName: "okButton"
                text: qsTr("OK")
                onClicked: window.onlyCloseIfPresetNameSet()
            }
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: window.close()
            }
        }
    }

    MessageDialog {
        id: emptyPresetNameDialog
        objectName: "emptyPresetNameDialog"
        title: qsTr("Empty Effect Name")
        text: qsTr("Please name your effect.")
    }
}
