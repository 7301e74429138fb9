import QtQuick 2.5

// The editors' preference loader: open() creates the dialog at dialogUrl,
// hands it the settings and opens it. Whenever the dialog closes (OK or
// dismissed) the loader lets it go, so the next open() makes it afresh.
Loader {
    id: top

    property var settings: null
    property url dialogUrl

    function open() {
        source = dialogUrl
    }

    function releaseClosed() {
        if (item && !item.visible)
            source = ""
    }

    onLoaded: {
        item.settings = settings
        item.open()
    }

    Connections {
        target: top.item
        ignoreUnknownSignals: true
        // Not from inside the dialog's own handlers.
        function onVisibilityChanged() { Qt.callLater(top.releaseClosed) }
        function onAccepted() { Qt.callLater(top.releaseClosed) }
        function onRejected() { Qt.callLater(top.releaseClosed) }
    }
}
