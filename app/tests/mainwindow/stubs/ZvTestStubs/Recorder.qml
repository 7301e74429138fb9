pragma Singleton
import QtQuick 2.5

// What the stand-in modules saw, for the main window tests.
QtObject {
    property var calls: []
    property var server: null
    property var topLevel: null
    property var effectModule: null
    // The store's report of a damaged store replaced at start ({keptAs, salvaged}).
    property var replacedStore: null

    function add(call) {
        calls.push(call)
    }
    function count(call) {
        var n = 0
        for (var i = 0; i < calls.length; ++i)
            if (calls[i] === call)
                ++n
        return n
    }
    function reset() {
        calls = []
        server = null
        topLevel = null
        effectModule = null
        replacedStore = null
    }
}
