import QtQuick 2.5
import QtQuick.Layouts 1.2
import TBase 1.0
import TControls 1.0

// Blending above masking as one block under the parameters, shown only while
// the editing panel is active; also a few colour conversions.
TToolBar {
    id: _panel

    property TEModuleActions actions: null
    property TEffect teffect: null
    property var overlayLoader: null
    property alias blendModePanel: blendModeCollapsiblePanel
    property alias maskingPanel: maskingCollapsiblePanel

    width: parent ? parent.width : 0
    height: blendModeCollapsiblePanel.height + maskingCollapsiblePanel.height
    visible: !!actions && actions.actShowEditing.checked

    ColumnLayout {
        id: columnLayout
        anchors.fill: parent
        spacing: 0

        TEModuleBlendModePanel {
            id: blendModeCollapsiblePanel
            objectName: "blendModeCollapsiblePanel"
            teffect: _panel.teffect
        }

        TEModuleMaskingPanel {
            id: maskingCollapsiblePanel
            overlayLoader: _panel.overlayLoader
            teffect: _panel.teffect
        }
    }

    function componentToHex(c) {
        var hex = c.toString(16)
        return hex.length === 1 ? "0" + hex : hex
    }

    function rgbToHexString(r, g, b) {
        return "#" + componentToHex(r) + componentToHex(g) + componentToHex(b)
    }

    function hsv_to_rgb(h, s, v) {
        if (arguments.length === 1) {
            s = h.s
            v = h.v
            h = h.h
        }
        var i = Math.floor(h * 6)
        var f = h * 6 - i
        var p = v * (1 - s)
        var q = v * (1 - f * s)
        var t = v * (1 - (1 - f) * s)
        var rgb
        switch (i % 6) {
        case 0: rgb = [v, t, p]; break
        case 1: rgb = [q, v, p]; break
        case 2: rgb = [p, v, t]; break
        case 3: rgb = [p, q, v]; break
        case 4: rgb = [t, p, v]; break
        default: rgb = [v, p, q]; break
        }
        return { "r": Math.round(rgb[0] * 255), "g": Math.round(rgb[1] * 255), "b": Math.round(rgb[2] * 255) }
    }

    function hueSliderValueToRGBString(value) {
        var c = hsv_to_rgb(value, 1, 1)
        return rgbToHexString(c.r, c.g, c.b)
    }

    function lumositySliderValueToRGBString(value) {
        var c = hsv_to_rgb(1, 0, value)
        return rgbToHexString(c.r, c.g, c.b)
    }
}
