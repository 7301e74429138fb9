.pragma library

// The write rule of the flare panel helpers, for a flare layer (teffect
// given: a write asks the effect for a preview, undo steps are the effect's)
// and a flare node (no effect: the node renders on its own parameter write
// and keeps its undo steps).

function write(tnode, teffect, key, value) {
    tnode[key] = value
    if (teffect)
        teffect.procPreview()
}

function undoPoint(tnode, teffect) {
    var owner = teffect ? teffect : tnode
    if (owner)
        owner.setUndoPoint()
}
