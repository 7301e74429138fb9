import QtQuick 2.5

// Stand-in effect: the members the widgets use, recording every write,
// preview and undo point in order.
QtObject {
    id: effect

    property var log: []
    property bool recording: true

    property real opacity: 1
    property int blendMode: 0
    property real strength: 0.5

    property real hsl_hue_all: 0
    property real hsl_sat_all: 0
    property real hsl_lum_all: 0
    property real hsl_hue_red: 0
    property real hsl_sat_red: 0
    property real hsl_lum_red: 0
    property real hsl_hue_orange: 0
    property real hsl_sat_orange: 0
    property real hsl_lum_orange: 0
    property real hsl_hue_yellow: 0
    property real hsl_sat_yellow: 0
    property real hsl_lum_yellow: 0
    property real hsl_hue_green: 0
    property real hsl_sat_green: 0
    property real hsl_lum_green: 0
    property real hsl_hue_aqua: 0
    property real hsl_sat_aqua: 0
    property real hsl_lum_aqua: 0
    property real hsl_hue_blue: 0
    property real hsl_sat_blue: 0
    property real hsl_lum_blue: 0
    property real hsl_hue_purple: 0
    property real hsl_sat_purple: 0
    property real hsl_lum_purple: 0
    property real hsl_hue_magenta: 0
    property real hsl_sat_magenta: 0
    property real hsl_lum_magenta: 0

    function record(entry) {
        if (recording)
            log.push(entry)
    }
    function procPreview() { record("preview") }
    function setUndoPoint() { record("undo") }
    function defaultValue(key) { return key === "opacity" ? 1 : 0 }

    // Sets a parameter as a preset or an undo would, without recording.
    function load(key, v) {
        recording = false
        effect[key] = v
        recording = true
    }
    function count(entry) {
        var n = 0
        for (var i = 0; i < log.length; ++i)
            if (log[i] === entry)
                n++
        return n
    }
    function clear() { log = [] }

    onOpacityChanged: record("opacity=" + opacity)
    onBlendModeChanged: record("blendMode=" + blendMode)
}
