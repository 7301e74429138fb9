import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// The collapsible "Masking" panel: owns the effect's maskType (0 none, 1 spot,
// 2 colour, 3 luminosity, 4 brush, negative = switched off with the type
// remembered), shows the mask thumbnail, sets the undo points of all masking
// edits and decides which tab's overlay is in the preview. A new panel always
// starts without a mask, whatever order the engine completes its parts in.
TParamPanel {
    id: _panel

    property TEffect teffect: null
    property var overlayLoader: null
    property real _tabHeight: 0

    state: "collapsed"
    panelTitle: "Masking"
    showEye: true
    effectVisible: !!teffect && teffect.maskType !== 0

    // Beneath the panel's content: a click on the body while masking is off
    // switches it back on. Held in a property so that it stays out of the
    // content column's layout.
    property MouseArea _clickArea: MouseArea {
        id: ifClickTurnMaskBackOn
        parent: _panel
        anchors.fill: parent
        z: -1
        enabled: true
        onClicked: _panel.loadMasking()
    }

    Loader {
        id: _maskThumbnailLoader
        sourceComponent: _maskThumbnail
        Layout.alignment: Qt.AlignHCenter
        Layout.rightMargin: 15
    }

    TabView {
        id: maskingOptionsTabView
        objectName: "maskingOptionsTabView"
        Layout.fillWidth: true
        Layout.topMargin: 30
        // Follows currentTabHeight a turn later: bound directly, the layout
        // and the tab's content re-evaluate each other.
        Layout.preferredHeight: _panel._tabHeight
        style: TEMaskingTabStyle {
            onTTabClicked: _panel.onTabClicked()
        }

        Tab {
            id: maskBySpotTab
            title: qsTr("Spot")
            SpotMaskingTab {
                onImplicitHeightChanged: Qt.callLater(_panel.updateTabHeight)
                spotMaskingUID: "__GlobalSpotSelection__"
                teffect: _panel.teffect
                overlayLoader: _panel.overlayLoader
                maskVisible: _panel.effectVisible
                onUndoPoint: {
                    _panel.teffect.addToParamsInfo({ "spotMaskingButtonState": checkableButtonState })
                    _panel.teffect.maskType = 1
                    _panel.teffect.setUndoPoint()
                }
            }
        }
        Tab {
            id: maskByColorTab
            title: qsTr("Color")
            HueMaskingTab {
                onImplicitHeightChanged: Qt.callLater(_panel.updateTabHeight)
                teffect: _panel.teffect
                onUndoPoint: {
                    _panel.teffect.maskType = 2
                    _panel.teffect.setUndoPoint()
                }
            }
        }
        Tab {
            id: maskByLuminosityTab
            title: qsTr("Luminosity")
            LuminosityMaskingTab {
                onImplicitHeightChanged: Qt.callLater(_panel.updateTabHeight)
                teffect: _panel.teffect
                onUndoPoint: {
                    _panel.teffect.maskType = 3
                    _panel.teffect.setUndoPoint()
                }
            }
        }
        Tab {
            id: maskByBrushTab
            title: qsTr("Brush")
            BrushMaskingTab {
                onImplicitHeightChanged: Qt.callLater(_panel.updateTabHeight)
                brushMaskingUID: "__GlobalBlendMask__"
                overlayLoader: _panel.overlayLoader
                maskVisible: _panel.effectVisible
                state: _panel.state
                onUndoPoint: {
                    _panel.teffect.maskType = 4
                    _panel.teffect.setUndoPoint()
                }
            }
        }
    }

    Connections {
        target: maskingOptionsTabView
        function onCurrentIndexChanged() {
            Qt.callLater(_panel.updateTabHeight)
            _panel.teffect.procPreview()
            _panel.loadOverlay()
        }
    }

    Connections {
        target: _panel.teffect
        function onMaskTypeChanged(maskType) {
            _panel.effectVisible = maskType > 0
            if (maskType !== 0)
                maskingOptionsTabView.currentIndex = Math.abs(maskType) - 1
        }
    }

    Connections {
        target: typeof globalActions !== "undefined" ? globalActions : null
        ignoreUnknownSignals: true
        function onOpenImageSuccessful() {
            console.log("TEModuleBase::tMainActions::onOpenImageSuccessful()")
            _panel.clearMask()
        }
    }

    Component {
        id: _maskThumbnail
        TGLImageView {
            id: _self
            opacity: _panel.teffect && _panel.teffect.maskType > 0 ? 1.0 : 0.2
            Component.onCompleted: {
                if (!_panel.teffect)
                    return
                _panel.teffect.maskPreviewerUid = _self.uid
                _panel.teffect.maskThumbnailSize = Qt.size(TC.widthRightPan - 25, TC.widthRightPan - 25)
            }
        }
    }

    onEffectVisibleChanged: {
        ifClickTurnMaskBackOn.enabled = !effectVisible
        if (effectVisible)
            loadOverlay()
        else
            unloadOverlay()
        if (teffect)
            teffect.procPreview()
    }

    onPanelToggleEnable: {
        if (teffect.maskType > 0)
            teffect.maskType = -teffect.maskType
        else
            teffect.maskType = maskingOptionsTabView.currentIndex + 1
        teffect.procPreview()
        teffect.setUndoPoint()
    }

    onStateChanged: {
        if (state === "collapsed")
            unloadOverlay()
        else if (state === "expanded")
            loadMasking()
    }

    Component.onCompleted: {
        if (!teffect)
            return
        teffect.maskType = 0
        teffect.procPreview()
    }

    // The tab change asked for its preview before the mask type changed.
    function onTabClicked() {
        teffect.maskType = maskingOptionsTabView.currentIndex + 1
        teffect.procPreview()
        teffect.setUndoPoint()
    }

    function loadMasking() {
        effectVisible = true
        teffect.maskType = maskingOptionsTabView.currentIndex + 1
        teffect.procPreview()
        teffect.setUndoPoint()
        loadOverlay()
    }

    function currentTabHeight() {
        var tab = currentTab()
        return tab && tab.item ? tab.item.implicitHeight : undefined
    }

    function updateTabHeight() {
        _tabHeight = currentTabHeight() || 0
    }

    function currentTab() {
        var i = maskingOptionsTabView.currentIndex
        return i >= 0 && i <= 3 ? maskingOptionsTabView.getTab(i) : undefined
    }

    function loadOverlay() {
        var i = maskingOptionsTabView.currentIndex
        var tab = currentTab()
        if (i === 0) {
            clearOverlay()
            if (tab && tab.item)
                tab.item.determineSpotToolState()
        } else if (i === 1 || i === 2) {
            clearOverlay()
        } else if (i === 3) {
            clearOverlay()
            if (tab && tab.item)
                tab.item.loadOverlayIfBrushButtonChecked()
        }
    }

    function unloadOverlay() {
        if (!overlayLoader)
            return
        overlayLoader.overlayUid = ""
        overlayLoader.source = ""
    }

    function clearOverlay() {
        if (!overlayLoader)
            return
        overlayLoader.source = ""
        overlayLoader.overlayUid = ""
    }

    function clearMask() {
        var tab = currentTab()
        if (tab && tab.item)
            tab.item.clearMask()
    }

    function checkAndLoadOverlay() {
        if (effectVisible && state === "expanded" && overlayLoader)
            loadOverlay()
    }

    function unloadThumbnail() {
        _maskThumbnailLoader.sourceComponent = undefined
    }

    function reloadThumbnail() {
        _maskThumbnailLoader.sourceComponent = _maskThumbnail
    }
}
