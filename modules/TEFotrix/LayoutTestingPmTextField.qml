import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import TPresets 1.0
import TComponents 1.0
import TEFotrix 1.0

// PmTextField in the layout situations a module panel puts it in; nothing
// entered here goes anywhere.
Item {
    id: _top
    width: parent ? parent.width : 0
    height: columnLayout.implicitHeight
    Layout.preferredWidth: width
    Layout.preferredHeight: height

    ColumnLayout {
        id: columnLayout
        width: parent.width

        Text { text: qsTr("PmTextFieldTesting") }

        Text { text: qsTr("generic PmTextField in Rect") }
        Rectangle {
            height: 40
            width: parent.width
            Layout.preferredWidth: width
            Layout.preferredHeight: height
            PmTextField { id: pmTextFieldInRect }
        }

        Text { text: qsTr("generic PmTextField in Rect anchor left parent.left") }
        Rectangle {
            height: 40
            width: parent.width
            Layout.preferredWidth: width
            Layout.preferredHeight: height
            PmTextField { anchors.left: parent.left }
        }

        PmSeparator {}

        Text { text: qsTr("generic PmTextField in column layout") }
        PmTextField { id: pmTextFieldInLayout }

        Text { text: qsTr("generic PmTextField in layout set anchors.left is parent.left") }
        PmTextField { anchors.left: parent.left }

        Text { text: qsTr("generic PmTextField in layout set anchors.right is parent.right") }
        PmTextField { anchors.right: parent.right }

        Text { text: qsTr("we do not set top and bottom anchors in column layout. We just don't do that.") }

        Text { text: qsTr("PmTextField in a RowLayout") }
        Item {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 200
            Text { text: qsTr("width no extra layout info, they will be equally spaced") }
            RowLayout {
                anchors.fill: parent
                PmTextField {}
                PmTextField {}
                PmTextField {}
            }
        }
    }
}
