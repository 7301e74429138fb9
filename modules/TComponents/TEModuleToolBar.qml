import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TControls 1.0

// The strip above the preview: the Original toggle, the zoom buttons and the
// view-mode buttons, all bound to the module's actions. It also keeps the
// window title in step with the open file and the zoom.
TToolBar {
    id: _bar

    property TEModuleActions actions: null

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item { Layout.fillWidth: true }

        TToolButtonIcon {
            id: originalButton
            objectName: "originalButton"
            action: _bar.actions ? _bar.actions.actPreviewBefore : null
        }
        Item { width: 5 }
        Rectangle {
            id: divider_1
            width: 1
            height: _bar.height - 15
            color: "#e0e0e0"
        }
        Item { width: 5 }
        TToolButtonIcon {
            id: _zoomInButton
            action: _bar.actions ? _bar.actions.actZoomIn : null
            iconSource: "qrc:/TComponents/icons/in_ffffff_25.png"
            onHoveredChanged: if (hovered) imagePreview.setZoomSliderVisible(true)
        }
        TToolButtonIcon {
            id: _zoomOutButton
            action: _bar.actions ? _bar.actions.actZoomOut : null
            iconSource: "qrc:/TComponents/icons/out_ffffff_25.png"
            onHoveredChanged: if (hovered) imagePreview.setZoomSliderVisible(true)
        }
        TToolButtonIcon {
            id: zoom100Button
            action: _bar.actions ? _bar.actions.actZoom100 : null
            iconSource: "qrc:/TComponents/icons/100_ffffff_25.png"
        }
        TToolButtonIcon {
            id: zoomFitButton
            action: _bar.actions ? _bar.actions.actZoomFit : null
            iconSource: "qrc:/TComponents/icons/fit_ffffff_25.png"
        }
        Item { width: 5 }
        Rectangle {
            id: divider_2
            width: 1
            height: _bar.height - 15
            color: "#e0e0e0"
        }
        Item { width: 15 }
        Rectangle {
            id: viewOptions
            width: 125
            height: 25
            color: "#22000000"

            ExclusiveGroup {
                id: splitViewBtnGrp
            }

            Row {
                spacing: 0
                SplitViewButton {
                    action: _bar.actions ? _bar.actions.actSingleView : null
                    exclusiveGroup: splitViewBtnGrp
                }
                SplitViewButton {
                    action: _bar.actions ? _bar.actions.actSingleHSplitView : null
                    exclusiveGroup: splitViewBtnGrp
                }
                SplitViewButton {
                    action: _bar.actions ? _bar.actions.actSingleVSplitView : null
                    exclusiveGroup: splitViewBtnGrp
                }
                SplitViewButton {
                    action: _bar.actions ? _bar.actions.actHorizontalSplitView : null
                    exclusiveGroup: splitViewBtnGrp
                }
                SplitViewButton {
                    action: _bar.actions ? _bar.actions.actVerticalSplitView : null
                    exclusiveGroup: splitViewBtnGrp
                }
            }
        }
        Item { width: 15 }
    }

    Connections {
        target: znMain
        function onFileNameChanged(fileName) {
            _bar.updateTitle()
        }
    }

    Connections {
        target: imagePreview
        function onZoomChanged() {
            _bar.updateTitle()
        }
    }

    // The zoom is truncated to one decimal of a percent, not rounded.
    function zoomPercentText(zoom) {
        // The tiny term keeps products such as 0.57 * 1000 = 569.99… at 570.
        return String(Math.floor(zoom * 1000 + 1e-9) / 10) + "%"
    }

    function updateTitle() {
        znMain.title = tAppDelegate.getAppName() + " V" + tAppDelegate.getAppVersion() + " - " + znMain.fileName
                + " @ " + zoomPercentText(imagePreview.zoom)
    }
}
