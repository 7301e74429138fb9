import QtQuick 2.5

// What a screen last saved, or the photo as opened: a step of the screen's
// history and the settings shown over it. The work is unsaved while the
// screen's step or settings differ from those. A save counts only once its
// export has succeeded; exports end in the order they were asked for, and
// each one that succeeds marks the state it wrote (the state when it
// started), wherever the user has gone since.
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

    // `written`, when given, is called too once this export has succeeded:
    // a state that another screen keeps is marked there.
    function exportStarted(step, settings, written) {
        exporting.push({"step": step, "settings": settings, "written": written || null})
    }

    // False when no export of ours was under way.
    function exportEnded(isSuccess) {
        if (exporting.length === 0)
            return false
        var export_ = exporting.shift()
        if (!isSuccess)
            return true
        mark(export_.step, export_.settings)
        if (export_.written)
            export_.written()
        return true
    }

    // The exports under way will never report: none of them counts.
    function forgetExports() {
        exporting = []
    }
}
