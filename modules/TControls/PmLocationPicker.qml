import QtQuick 2.5

// Checkable button that picks a point on the preview through the overlay it
// keeps in the shared overlay loader. The loader's overlayUid names the picker
// that owns the overlay; every other picker unchecks itself.
TToolButtonIcon {
    id: _top

    property point value: Qt.point(0, 0)
    property string locationPickerUID: ""
    property Loader overlayLoader: null
    property var locationPickerOverlay: null

    signal locationPicked(point locationPoint)
    signal undoPoint()

    readonly property string overlayUrl: "qrc:/TControls/PmLocationPickerOverlay.qml"

    checkable: true
    iconSource: "qrc:/TControls/icons/center-white.png"

    function loadOverlay() {
        if (!overlayLoader)
            return
        overlayLoader.setSource(overlayUrl)
        overlayLoader.overlayUid = locationPickerUID
        locationPickerOverlay = overlayLoader.item
    }

    function unloadOverlay() {
        if (!overlayLoader)
            return
        overlayLoader.source = ""
        overlayLoader.overlayUid = ""
        locationPickerOverlay = null
    }

    function pick(location) {
        if (checked)
            value = location
        locationPicked(location)
    }

    onClicked: checked ? loadOverlay() : unloadOverlay()
    onOverlayLoaderChanged: {
        if (checked)
            loadOverlay()
    }

    Connections {
        target: _top.overlayLoader
        ignoreUnknownSignals: true
        function onOverlayUidChanged() {
            var uid = _top.overlayLoader.overlayUid
            _top.checked = uid !== "" && uid === _top.locationPickerUID
        }
    }

    Connections {
        target: _top.locationPickerOverlay
        ignoreUnknownSignals: true
        function onPressed(location) { _top.pick(location) }
        function onPositionChanged(location) { _top.pick(location) }
        function onReleased() {
            if (_top.checked)
                _top.undoPoint()
        }
    }
}
