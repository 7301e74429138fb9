import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1
import "qrc:/TBase/QvConfigure.js" as TC

// Small integer choice: one radio button per text; the value is the index.
Item {
    id: _top

    property alias labelText: labeltext.text
    property var selections: []
    property int defaultValue: 0
    property int value: 0

    signal updateValue(int value)
    signal undoPoint()

    Layout.preferredWidth: TC.widthRightPan - 44
    Layout.preferredHeight: 24
    Layout.alignment: Qt.AlignHCenter

    RowLayout {
        id: row
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right

        Text {
            id: labeltext
            objectName: "label"
            color: TC.colorText
            font.pointSize: fontSizeStd
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (_top.value == _top.defaultValue)
                        return
                    _top.updateValue(_top.defaultValue)
                    _top.undoPoint()
                }
            }
        }

        ExclusiveGroup { id: rgroup }

        Repeater {
            id: rbuttons
            model: _top.selections
            RadioButton {
                id: _rb
                objectName: "radio" + index
                text: _top.selections[index]
                exclusiveGroup: rgroup
                checked: _top.value == index
                onClicked: {
                    if (_top.value == index)
                        return
                    _top.updateValue(index)
                    _top.undoPoint()
                }
                style: RadioButtonStyle {
                    label: Text {
                        text: control.text
                        color: TC.colorText
                        font.pointSize: fontSizeStd * 0.85
                    }
                }
                // A click replaces the checked binding; keep every button in step with value.
                Connections {
                    target: _top
                    function onValueChanged() { _rb.checked = (_top.value == index) }
                }
            }
        }
    }
}
