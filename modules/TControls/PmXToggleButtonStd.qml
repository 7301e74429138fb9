import QtQuick 2.5
import QtQuick.Layouts 1.2

// Placeholder switch without behaviour.
Rectangle {
    Layout.preferredWidth: 90
    Layout.preferredHeight: 36
    Layout.alignment: Qt.AlignHCenter
}
