.pragma library

// The one write rule of the parameter controls: a user's value goes into the
// target and, where there is an effect, asks it for a preview (a node renders
// on its own parameter write); the end of a gesture is one undo step of the
// effect, else of the target.

function write(target, effect, key, value) {
    target[key] = value
    if (effect)
        effect.procPreview()
}

function undoOwner(target, effect) {
    return effect ? effect : target
}

function undoPoint(target, effect) {
    var owner = undoOwner(target, effect)
    if (owner)
        owner.setUndoPoint()
}
