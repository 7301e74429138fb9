import QtQuick 2.0
import QtQuick 2.5
import QtQuick.Dialogs 1.2
import Qt.labs.settings 1.0
import QtQuick.Controls 1.2
import QtQuick.Layouts 1.0
import QtQuick.Controls.Styles 1.2

// Start-up choices, stored in the main window's settings. Made for one use:
// it destroys itself after OK or Cancel.
Dialog {
    id: _top

    property var moduleSettings

    signal okClicked()
    signal cancelClicked()

    title: qsTr("Preferences")
    width: 420
    height: 500
    standardButtons: StandardButton.Ok | StandardButton.Cancel

    onAccepted: acceptAct.trigger()
    onRejected: cancelAct.trigger()

    Action {
        id: acceptAct
        text: qsTr("OK")
        onTriggered: {
            mainSettings.showStartupWindow = showStartupWindowCheckBox.checked
            mainSettings.startWithPresetPanel = startPresetBox.checked
            _top.destroy()
            _top.okClicked()
        }
    }

    Action {
        id: cancelAct
        text: qsTr("Cancel")
        onTriggered: {
            _top.destroy()
            _top.cancelClicked()
        }
    }

    Component {
        id: checkBoxStyle
        CheckBoxStyle {
            label: Text {
                text: control.text
                font.pointSize: fontSizeStd
            }
        }
    }

    Item {
        id: root
        anchors.fill: parent
        anchors.margins: 8

        ColumnLayout {
            id: mainLayout
            anchors.fill: parent
            spacing: 4

            GroupBox {
                id: box1
                title: qsTr("Start-up Options")
                Layout.fillWidth: true

                ColumnLayout {
                    id: formatCol
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 4

                    CheckBox {
                        id: showStartupWindowCheckBox
                        objectName: "showStartupWindowCheckBox"
                        text: qsTr("Show Welcome dialog")
                        checked: mainSettings.showStartupWindow
                        style: checkBoxStyle
                    }

                    CheckBox {
                        id: startPresetBox
                        objectName: "startPresetBox"
                        text: qsTr("Start With Preset Panel")
                        checked: mainSettings.startWithPresetPanel
                        style: checkBoxStyle
                    }
                }
            }
        }
    }
}
