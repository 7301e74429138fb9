import QtQuick 2.5

// Which apply-history entry the last successful Save Image wrote; the opened
// image counts as saved. The work is unsaved while the current entry is
// another one. Exports end in the order they were asked for, and each one
// that succeeds marks the entry it wrote, wherever the user has stepped since.
QtObject {
    id: saved

    property var history: null
    property int entryId: -1
    readonly property bool unsaved: !!history && history.currentEntryId !== entryId
    // The entries of the exports under way, oldest first.
    property var exporting: []

    function markOpened() {
        entryId = history.currentEntryId
    }

    function exportStarted() {
        exporting.push(history.currentEntryId)
    }

    // False when no export of ours was under way.
    function exportEnded(isSuccess) {
        if (exporting.length === 0)
            return false
        var written = exporting.shift()
        if (isSuccess)
            entryId = written
        return true
    }
}
