import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import QtQuick.Dialogs 1.2
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC
import "qrc:/TBase/Jsutils.js" as JS

// View buttons at the left, the current image's title in the middle, Undo and
// Redo at the right; the two spacers share the free width.
TToolBar {
    id: tb

    property var actions
    property alias imageText: title.text

    RowLayout {
        anchors.fill: parent

        TToolButtonIcon { action: tb.actions.actZoomIn }
        TToolButtonIcon { action: tb.actions.actZoomOut }
        TToolButtonIcon { action: tb.actions.actZoom100 }
        TToolButtonIcon { action: tb.actions.actZoomFit }
        TToolButtonIcon { action: tb.actions.actPanning }

        Item { Layout.fillWidth: true }

        Text {
            id: title
            color: TC.colorText
            Layout.alignment: Qt.AlignRight
        }

        Item { Layout.fillWidth: true }

        TToolButtonIcon {
            objectName: "undoButton"
            action: tb.actions.actPrevImage
        }
        TToolButtonIcon {
            objectName: "redoButton"
            action: tb.actions.actNextImage
        }
    }
}
