import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import "qrc:/TBase/QvConfigure.js" as TC

TestCase {
    name: "QvConfigure"

    function test_values_data() {
        return [
            { tag: "moduleDefault", value: -1 },
            { tag: "colorUtilityModule", value: "#00AA32" },
            { tag: "colorArtisticModule", value: "#AA00A5" },
            { tag: "colorEffectModule", value: "#2187DF" },
            { tag: "colorImageBG", value: "#222424" },
            { tag: "colorPanel", value: "#202020" },
            { tag: "colorText", value: "#e0e0e0" },
            { tag: "colorTextEditBg", value: "#181818" },
            { tag: "colorTextBg", value: "#1a1a1a" },
            { tag: "colorTextHighlight", value: "#a0a0ff" },
            { tag: "colorTextAction", value: "blue" },
            { tag: "colorImagePanel", value: "#ff1e1e1e" },
            { tag: "colorImageBorder", value: "#808080" },
            { tag: "colorToolbarPanel", value: "#343636" },
            { tag: "colorEdge", value: "#e2e2e2" },
            { tag: "colorEdgeHightlight", value: "#0f9af8" },
            { tag: "colorSlider", value: "#535454" },
            { tag: "colorSliderAccent", value: "#0F9AF8" },
            { tag: "colorSliderHandle", value: "#e2e2e2" },
            { tag: "colorButtonBorder", value: "#888" },
            { tag: "colorCropRectGrid", value: "lightgray" },
            { tag: "colorProgressBar", value: "#0F9AF8" },
            { tag: "colorBtnChecked", value: "lightSteelBlue" },
            { tag: "colorDialogBg", value: "#88000000" },
            { tag: "heightTopBar", value: 51 },
            { tag: "heightBottomBar", value: 100 },
            { tag: "heightSlider", value: 70 },
            { tag: "heightParamBtn", value: 48 },
            { tag: "heightProgressBar", value: 2 },
            { tag: "heightModuleItem", value: 100 },
            { tag: "widthRightPan", value: 320 },
            { tag: "widthLeftPan", value: 450 },
            { tag: "toolBtnSpacing", value: 6 },
            { tag: "toolBtnSize", value: 36 },
            { tag: "heightCropPresetBar", value: 45 },
            { tag: "widthCropPresetItem", value: 60 },
            { tag: "heightCropPresetItem", value: 45 },
            { tag: "widthCropPresetIcon", value: 40 },
            { tag: "heightCropPresetIcon", value: 30 },
            { tag: "widthAspectButton", value: 160 },
            { tag: "heightAspectButton", value: 25 },
            { tag: "widthCropCornerWedge", value: 4 },
            { tag: "heightCropCornerWedge", value: 20 },
            { tag: "widthCropBorderSpace", value: 30 },
            { tag: "scaleCropImageView", value: 0.85 },
            { tag: "heightLayer", value: 84 },
            { tag: "showInputOutputPorts", value: false },
            { tag: "heightModuleBaseTopBar", value: 45 },
            { tag: "heightModuleBaseBottomBar", value: 45 },
            { tag: "tagOrigPreview", value: "==origPreviewTag==" },
            { tag: "tagProcPreview", value: "==procPreviewTag==" },
            { tag: "tagProcFull", value: "==fullPreviewTag==" },
            { tag: "origViewTimeMs", value: 2000 },
            { tag: "maxRecentFiles", value: 8 }
        ]
    }

    // Same value and same kind: a number stays a number, a flag a boolean.
    function test_values(row) {
        compare(typeof TC[row.tag], typeof row.value)
        compare(TC[row.tag], row.value)
    }

    Rectangle { id: swatch }

    function test_coloursWithAlpha() {
        swatch.color = TC.colorImagePanel
        compare(swatch.color.a, 1)
        fuzzyCompare(swatch.color.r, 0x1e / 255, 1e-6)
        swatch.color = TC.colorDialogBg
        fuzzyCompare(swatch.color.a, 0x88 / 255, 1e-6)
        compare(swatch.color.r, 0)
    }

    function test_appName() {
        compare(typeof TC.appName, "string")
        verify(TC.appName.length > 0)
    }

    function test_layers() {
        var first = TC.layers()
        var second = TC.layers()
        verify(first !== second)
        compare(first, second)
        compare(first.length, 30)
        compare(first[0], ["LayerTempTintSatVib", "Color"])
        compare(first[3], ["LayerTexture", "LayerTexture"])
        compare(first[4], ["LayerImageBorder", "LayerImageBorder"])
        compare(first[7], ["LayerDirtyDust", "LayerDirtyDust"])
        compare(first[11], ["LayerOuterBlur", "Outer Blur"])
        compare(first[18], ["LayerTMRDenoise", "De-Artifacts"])
        compare(first[29], ["LayerColorGradient", "Color Gradient"])
    }

    function test_photoCategories() {
        var categories = TC.photoCategories()
        compare(categories.length, 19)
        compare(categories[0], "Abstract")
        compare(categories[2], "Black and White")
        compare(categories[12], "Sports/Action")
        compare(categories[18], "Wildlife")
        verify(categories !== TC.photoCategories())
    }

    function test_allModules() {
        var modules = TC.allModules()
        compare(modules.length, 11)
        var colors = modules.map(function (m) { return m.color })
        compare(colors, [TC.colorUtilityModule, TC.colorUtilityModule, TC.colorUtilityModule,
                         TC.colorUtilityModule, TC.colorEffectModule, TC.colorEffectModule, TC.colorEffectModule,
                         TC.colorEffectModule, TC.colorArtisticModule, TC.colorArtisticModule,
                         TC.colorEffectModule])
        for (var i = 0; i < modules.length; i++) {
            var m = modules[i]
            compare(Object.keys(m), ["color", "desc", "icon", "id", "name", "uiPath"])
            verify(/^qrc:\/\/\/resources\/[a-z]+\.png$/.test(m.icon), m.icon)
            verify(/^MGUID_\w+$/.test(m.id), m.id)
            verify(/^modules\/production\/Qv\w+GUI\.qml$/.test(m.uiPath), m.uiPath)
        }
        verify(modules !== TC.allModules())
    }
}
