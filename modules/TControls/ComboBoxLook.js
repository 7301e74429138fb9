.pragma library

// Where the combo boxes draw their arrow and their label: the arrow this far
// inside the right edge, the label this far inside its padding and ending
// this far left of the arrow.
var arrowMargin = 8
var labelMargin = 5

// The padding right of the label in a box whose arrow is arrowWidth wide.
function labelRoom(arrowWidth) {
    return arrowMargin + arrowWidth + labelMargin
}

// The height a box's drop-down list may take between the box's bottom and the
// bottom of the screen it is on, at most `most`; `most` where that room is
// smaller than a few entries, or the box lies on no screen.
function listRoom(box, most, screens) {
    var below = box.mapToGlobal(0, box.height)
    for (var i = 0; i < screens.length; ++i) {
        var s = screens[i]
        if (below.x < s.virtualX || below.x >= s.virtualX + s.width || below.y < s.virtualY
                || below.y >= s.virtualY + s.height)
            continue
        var bottom = Math.min(s.virtualY + s.height, s.desktopAvailableHeight)
        var room = bottom - below.y - listFrame
        return room < leastListRoom ? most : Math.min(most, room)
    }
    return most
}
// The list's frame, and the least room worth a list below the box.
var listFrame = 4
var leastListRoom = 80
