import QtQuick 2.5

// Static overlay of the after view: red diagonal hatching over the pixels of
// the original whose hue lies in the channel hovered in the HSL control.
Rectangle {
    id: _top

    property var modelFX: null
    property var origView: null
    property var procView: null

    color: "transparent"

    // Hue band of a channel word as fractions of a turn; x < 0 marks the band
    // through 0 degrees; (0, 0) matches no hue.
    function selectHSLColorRange(hslcolor) {
        var bands = {
            "red": [-25, 30], "orange": [10, 60], "yellow": [40, 85], "green": [65, 160],
            "aqua": [140, 210], "blue": [190, 275], "purple": [255, 295], "magenta": [275, 355]
        }
        var band = bands.hasOwnProperty(hslcolor) ? bands[hslcolor] : [0, 0]
        return Qt.vector2d(band[0] / 360, band[1] / 360)
    }

    ShaderEffect {
        id: hslCrossHatchingEffect
        objectName: "hatching"
        anchors.fill: parent

        property variant source: _top.origView
        property int showOriginal: _top.procView && _top.procView.visible ? 1 : 0
        property vector2d hslrange: _top.selectHSLColorRange(_top.modelFX ? _top.modelFX.hoveredHSLColor : "")

        vertexShader: "qrc:/TControls/shaders/hslcrosshatching.vert"
        fragmentShader: "qrc:/TControls/shaders/hslcrosshatching.frag"
    }
}
