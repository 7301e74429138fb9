// Where a dialog's window opens.
.pragma library

// Places a dialog's window centred on `window` (nothing without one): with no
// window manager to place it, a new dialog window stays at the screen's
// top-left corner.
function centreOn(dialog, window) {
    if (!window)
        return
    dialog.x = window.x + Math.round((window.width - dialog.width) / 2)
    dialog.y = window.y + Math.round((window.height - dialog.height) / 2)
}
