import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// A labelled combo box of the node panels showing index. chosen reports the
// user's choice. A choice writes the box's index itself, which ends a
// binding, so index is handed on whenever it changes.
RowLayout {
    id: _row

    property alias label: _label.text
    property alias boxName: _box.objectName
    property alias model: _box.model
    property int index: 0

    signal chosen(int choice)

    onIndexChanged: _box.currentIndex = index

    Layout.fillWidth: true
    Layout.leftMargin: 35
    Layout.rightMargin: 30

    Text {
        id: _label
        color: TC.colorText
        font.pointSize: fontSizeStd
    }
    ComboBox {
        id: _box
        Layout.fillWidth: true
        currentIndex: _row.index
        style: PmComboBoxStyle {}
        activeFocusOnPress: true
        onActivated: _row.chosen(index)

        TWheelGate {}
    }
}
