import QtQuick 2.5

// What a screen last saved, or the photo as opened: a step of the screen's
// history and the settings shown over it. The work is unsaved while the
// screen's step or settings differ from those. A save counts only once its
// export has succeeded; exports end in the order they were asked for, and
// each one that succeeds marks the state it wrote, wherever the user has gone
// since.
QtObject {
    property var savedStep: -1
    property string savedSettings: ""
    // The states the exports under way write, oldest first.
    property var exporting: []

    function differs(step, settings) {
        return step !== savedStep || settings !== savedSettings
    }

    function mark(step, settings) {
        savedStep = step
        savedSettings = settings
    }

    function exportStarted(step, settings) {
        exporting.push({"step": step, "settings": settings})
    }

    // False when no export of ours was under way.
    function exportEnded(isSuccess) {
        if (exporting.length === 0)
            return false
        var written = exporting.shift()
        if (isSuccess)
            mark(written.step, written.settings)
        return true
    }
}
