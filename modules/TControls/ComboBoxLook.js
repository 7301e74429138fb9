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
