import QtQuick 2.5

// Checkable tool button that holds a panel's overlay in the shared preview
// overlay loader. A click loads or clears the overlay; the button follows the
// loader's overlayUid (on while it names this uid). The loader counts as this
// panel's only while overlayUid equals a non-empty uid, and only then does the
// panel clear it, so hiding one panel never destroys another panel's overlay.
TToolButtonIcon {
    id: _toggle

    property var overlayLoader: null
    property string uid: ""
    property string overlaySource: ""

    // After each load of this panel's overlay, with the new item.
    signal overlayLoaded(var item)

    checkable: true
    onClicked: checked ? loadOverlay() : unloadOverlay()

    function ownsLoader() {
        return !!overlayLoader && uid !== "" && overlayLoader.overlayUid === uid
    }

    // The panel acts on the loader's overlay only while it is its own.
    function editing() {
        return checked && ownsLoader()
    }

    // Always a fresh overlay, also over one of the same source.
    function loadOverlay() {
        if (!overlayLoader)
            return
        overlayLoader.setSource(overlaySource)
        overlayLoader.overlayUid = uid
        overlayLoaded(overlayLoader.item)
    }

    function unloadOverlay() {
        if (!ownsLoader())
            return
        overlayLoader.source = ""
        overlayLoader.overlayUid = ""
    }

    // Hidden: clears this panel's overlay. Shown (and enabled): a checked
    // button loads it unless the loader shows that source already, an
    // unchecked one clears it.
    function followVisibility(enabled) {
        if (!visible)
            unloadOverlay()
        else if (enabled && checked && overlayLoader && overlayLoader.source.toString() !== overlaySource)
            loadOverlay()
        else if (enabled && !checked)
            unloadOverlay()
    }

    Connections {
        target: _toggle.overlayLoader
        ignoreUnknownSignals: true
        function onOverlayUidChanged() {
            _toggle.checked = _toggle.ownsLoader()
        }
    }
}
