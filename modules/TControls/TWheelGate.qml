import QtQuick 2.5

// Laid over a control that takes the wheel (a combo box): the control gets
// the wheel only once a person has clicked it (it has the active focus);
// until then the wheel scrolls the scroll view the control sits in, as far
// as the view scrolls over its own background.
MouseArea {
    id: _gate

    property Item control: parent

    anchors.fill: control
    z: 1
    acceptedButtons: Qt.NoButton
    enabled: control && !control.activeFocus

    function scrollView() {
        for (var p = control.parent; p; p = p.parent) {
            if (p.flickableItem !== undefined && p.__wheelAreaScrollSpeed !== undefined)
                return p
        }
        return null
    }

    // The view's own step: one notch scrolls __wheelAreaScrollSpeed pixels;
    // a touchpad's pixels go as they are.
    function scroll(wheel) {
        var view = scrollView()
        if (!view || !view.flickableItem)
            return
        var f = view.flickableItem
        var delta = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y
                                             : wheel.angleDelta.y / 120 * view.__wheelAreaScrollSpeed
        var end = Math.max(0, f.contentHeight - view.viewport.height)
        f.contentY = f.originY + Math.min(end, Math.max(0, f.contentY - f.originY - delta))
    }

    onWheel: scroll(wheel)
}
