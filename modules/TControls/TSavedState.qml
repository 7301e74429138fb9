import QtQuick 2.5

// What a screen last saved, or the photo as opened: a step of the screen's
// history and the settings shown over it. The work is unsaved while the
// screen's step or settings differ from those. A save counts only once its
// export has succeeded: each export carries the token exportStarted gave it
// to its report, and one that succeeds marks the state it wrote (the state
// when it started), wherever the user has gone since, unless a save started
// later has already been marked.
QtObject {
    property var savedStep: -1
    property string savedSettings: ""
    // The exports under way: {"token", "serial", "step", "settings", "written"}.
    property var exporting: []

    property int _started: 0
    property int _markedSerial: 0

    function differs(step, settings) {
        return step !== savedStep || settings !== savedSettings
    }

    function mark(step, settings) {
        savedStep = step
        savedSettings = settings
    }

    // Returns the export's token. `written`, when given, is called too once
    // this export has succeeded: a state that another screen keeps is marked
    // there.
    function exportStarted(step, settings, written) {
        _started++
        var token = "save " + _started
        exporting.push({"token": token, "serial": _started, "step": step, "settings": settings,
                        "written": written || null})
        return token
    }

    function isExporting(token) {
        return indexOf(token) >= 0
    }

    // False when no export of ours carries the token.
    function exportEnded(token, isSuccess) {
        var index = indexOf(token)
        if (index < 0)
            return false
        var export_ = exporting.splice(index, 1)[0]
        if (!isSuccess || export_.serial < _markedSerial)
            return true
        _markedSerial = export_.serial
        mark(export_.step, export_.settings)
        if (export_.written)
            export_.written()
        return true
    }

    function indexOf(token) {
        for (var i = 0; i < exporting.length; ++i) {
            if (exporting[i].token === token)
                return i
        }
        return -1
    }
}
