import QtQuick 2.5
import QtQuick.Controls 1.4
import TControls 1.0

// The editors' View menu: the preview's zoom and panning actions, then the
// two actions that switch the panels.
Menu {
    id: viewMenu

    property var preview: null
    property Action firstPanAction: null
    property Action secondPanAction: null

    title: qsTr("&View")
    style: TMenuStyle {}

    MenuItem { action: viewMenu.preview ? viewMenu.preview.actZoomFit : null }
    MenuItem { action: viewMenu.preview ? viewMenu.preview.actZoom100 : null }
    MenuItem { action: viewMenu.preview ? viewMenu.preview.actZoomIn : null }
    MenuItem { action: viewMenu.preview ? viewMenu.preview.actZoomOut : null }
    MenuItem { action: viewMenu.preview ? viewMenu.preview.actPan : null }
    MenuSeparator {}
    MenuItem { action: viewMenu.firstPanAction }
    MenuItem { action: viewMenu.secondPanAction }
    MenuSeparator {}
}
