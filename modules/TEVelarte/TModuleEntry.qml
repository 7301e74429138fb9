import QtQuick 2.5
import QtQuick.Layouts 1.2
import Qt.labs.settings 1.0
import TBase 1.0
import TControls 1.0
import TPresets 1.0
import TComponents 1.0
import TEVelarte 1.0

// The painterly module's screen: the frame around one TVelarte, with the
// STROKE, COLOR, LIGHTING and TEXTURE panels and the frame's masking panel as
// the editing panel's content. Every control shows one parameter of the
// effect, writes the user's changes into it and asks for a preview.
//
// A new image starts without a mask. The frame records the image's first undo
// entry before this screen resets the mask, so the entry is recorded again
// here: an undo never brings back the previous image's mask.
TEModuleBase {
    id: _top

    property bool debug: false
    property alias strokePanel: tParamStrokePanel
    property alias colorPanel: tParamColorPanel
    property alias lightingPanel: tParamLightingPanel
    property alias texturePanel: tParamTexturePanel
    property alias maskingPanel: maskingCollapsiblePanel
    property Settings settings: TMainPreference {}
    property string stroke_type: teffect ? teffect.stroke_type : ""
    property string canvas_type: teffect ? teffect.canvas_type : ""
    property alias hoveredHSLColor: hsl.hoveredColor

    productInfoUrl: links.productInfoUrl
    usersGuideUrl: links.usersGuideUrl
    tutorialUrl: links.tutorialUrl
    galleryUrl: links.galleryUrl
    maxScale: 1.0
    staticOverlaySource: "HSLCrossHatchingOverlay.qml"

    teffect: TVelarte {
        showPainting: mainSettings.showPainting
        lowResolutionMode: mainSettings.lowResolutionMode

        onReadyToQuit: {
            console.log("TVelarte readyToQuit received - will call Qt.quit()")
            Qt.quit()
        }
        Component.onCompleted: procPreview()
    }

    Settings {
        id: links
        category: "VelarteLinks"
        property string productInfoUrl: "https://www.zanther.com/velarte"
        property string usersGuideUrl: "https://www.zanther.com/velarte/guide"
        property string tutorialUrl: "https://www.zanther.com/velarte/tutorials"
        property string galleryUrl: "https://www.zanther.com/velarte/gallery"
    }

    onInputChanged: {
        var size = TUtils.tsmatSize(input)
        console.log("input changed inside module", size, TUtils.tsmatUid(input))
        if (!teffect || (size.width === 0 && size.height === 0))
            return
        maskingCollapsiblePanel.state = "collapsed"
        teffect.maskType = 0
        if (teffect.getNumUndos() <= 1) {
            teffect.clearUndoHistory()
            teffect.setUndoPoint()
        }
    }

    onEditingPanelActiveChanged: {
        d2log("_top::onEditingPanelActiveChanged:")
        if (editingPanelActive) {
            d2log("_top::onEditingPanelActiveChanged:called maskingCollapsiblePanel.checkAndLoadOverlay();")
            maskingCollapsiblePanel.checkAndLoadOverlay()
        } else {
            d2log("_top::onEditingPanelActiveChanged:called maskingCollapsiblePanel.unloadOverlay();")
            maskingCollapsiblePanel.unloadOverlay()
        }
    }

    onStroke_typeChanged: brushBrowser.value = stroke_type
    onCanvas_typeChanged: canvasBrowser.value = canvas_type

    function d2log(msg) {
        if (debug)
            console.log("<&><*><&><*><&>TEVelarte::TmoduleEntry::" + msg)
    }

    // The vignette's dependent controls are shown only while it is on.
    function vignetteShown() {
        return !!teffect && teffect.vignette_midpoint > 0
    }

    // The uniform wiring of a control: write the parameter, then preview.
    function setParam(key, value) {
        teffect[key] = value
        teffect.procPreview()
    }

    TParamPanel {
        id: tParamStrokePanel
        objectName: "strokePanel"
        panelTitle: "STROKE"
        state: "expanded"

        TextureBrowser {
            id: brushBrowser
            objectName: "brushBrowser"
            textureCategoryGroupUID: "VelarteBrushes"
            value: _top.teffect ? _top.teffect.stroke_type : ""
            onValueChanged: {
                if (value !== "")
                    _top.setParam("stroke_type", value)
            }
            onUndoPoint: _top.teffect.setUndoPoint()
        }
        PmTriToggleButtonStd {
            id: triToggleButton
            objectName: "density_level"
            labelText: "Number of Strokes"
            sliderHeight: 25
            Layout.alignment: Qt.AlignHCenter
            value: _top.teffect ? _top.teffect.density_level : 1
            defaultValue: _top.teffect ? _top.teffect.defaultValue("density_level") : 1
            onUpdateValue: {
                console.log("tritoggleBUtton onUpdateValue", value)
                _top.setParam("density_level", value)
            }
            onUndoPoint: {
                console.log("tritoggleBUtton setUndoPoint")
                _top.teffect.setUndoPoint()
            }
        }
        TEParamSlider { key: "stroke_brush_size"; objectName: key; text: "Brush Size" }
        TEParamSlider { key: "stroke_paint_volume"; objectName: key; text: "Paint Volume" }
        TEParamSlider {
            key: "stroke_balance"
            objectName: key
            text: "Large Brush Volume"
            minimumValue: -1
            isEnabled: !!_top.teffect && _top.teffect.stroke_paint_volume > 0.2 && _top.teffect.stroke_paint_opacity > 0.2
        }
        TEParamSlider { key: "stroke_paint_opacity"; objectName: key; text: "Paint Opacity" }
        TEParamSlider { key: "stroke_rotation"; objectName: key; text: "Stroke Rotation" }
        TEParamSlider { key: "stroke_rotation_jitter"; objectName: key; text: "Rotation Variation" }
        TEParamSlider { key: "stroke_color_jitter"; objectName: key; text: "Stroke Color Variation" }
        TEParamSlider { key: "stroke_width"; objectName: key; text: "Stroke Width"; minimumValue: -1 }
        TEParamSlider { key: "stroke_length"; objectName: key; text: "Stroke Length"; minimumValue: -1 }
        TEParamSlider { key: "stroke_abstraction"; objectName: key; text: "Spill"; minimumValue: -1 }
        TEParamSlider { key: "stroke_smudgesize"; objectName: key; text: "Smudge" }
        TEParamSlider { key: "reveal_size"; objectName: key; text: "Coverage" }
        TEParamSlider {
            key: "reveal_spread"
            objectName: key
            text: "Coverage Transition"
            isEnabled: !!_top.teffect && _top.teffect.reveal_size !== 1
        }
        PmDirectionPicker {
            objectName: "reveal_center"
            title: "Coverage Center"
            directionPickerUid: "CoverageCenterPicker"
            overLayLoader: _top.previewOverlayLoader
            state: !!_top.teffect && _top.teffect.reveal_size !== 1 ? "enabled" : "disabled"
            value: _top.teffect ? _top.teffect.reveal_center : Qt.point(0.5, 0.5)
            defaultValue: _top.teffect ? _top.teffect.defaultValue("reveal_center") : Qt.point(0.5, 0.5)
            onLocationPicked: _top.setParam("reveal_center", locationPoint)
            onUndoPoint: {
                _top.teffect.setUndoPoint()
                _top.teffect.procPreview()
            }
        }
    }

    TParamPanel {
        id: tParamColorPanel
        objectName: "colorPanel"
        panelTitle: "COLOR"
        state: "collapsed"

        PmHSLCtrlTE {
            id: hsl
            objectName: "hsl"
            teffect: _top.teffect
            hasAllChannel: true
            allh: "hsl_hue_all"; alls: "hsl_sat_all"; alll: "hsl_lum_all"
            redh: "hsl_hue_red"; reds: "hsl_sat_red"; redl: "hsl_lum_red"
            orangeh: "hsl_hue_orange"; oranges: "hsl_sat_orange"; orangel: "hsl_lum_orange"
            yellowh: "hsl_hue_yellow"; yellows: "hsl_sat_yellow"; yellowl: "hsl_lum_yellow"
            greenh: "hsl_hue_green"; greens: "hsl_sat_green"; greenl: "hsl_lum_green"
            aquah: "hsl_hue_aqua"; aquas: "hsl_sat_aqua"; aqual: "hsl_lum_aqua"
            blueh: "hsl_hue_blue"; blues: "hsl_sat_blue"; bluel: "hsl_lum_blue"
            purpleh: "hsl_hue_purple"; purples: "hsl_sat_purple"; purplel: "hsl_lum_purple"
            magentah: "hsl_hue_magenta"; magentas: "hsl_sat_magenta"; magental: "hsl_lum_magenta"
        }
    }

    TParamPanel {
        id: tParamLightingPanel
        objectName: "lightingPanel"
        panelTitle: "LIGHTING"
        state: "collapsed"

        TEParamSlider { key: "stroke_lightness"; objectName: key; text: "Brightness"; minimumValue: -1 }
        TEParamSlider { key: "stroke_contrast"; objectName: key; text: "Contrast"; minimumValue: -1 }
        TEParamSlider { key: "stroke_highlight"; objectName: key; text: "Highlight"; minimumValue: -1 }
        TEParamSlider { key: "stroke_shadow"; objectName: key; text: "Shadow"; minimumValue: -1 }
        Item { Layout.preferredHeight: 8; width: 1 }
        PmDirectionPicker {
            id: lightDirectionPicker
            objectName: "bg_canvas_texture_dir"
            title: "Light Position"
            directionPickerUid: "LightPositionPicker"
            value: _top.teffect ? _top.teffect.bg_canvas_texture_dir : Qt.point(1, 0)
            defaultValue: _top.teffect ? _top.teffect.defaultValue("bg_canvas_texture_dir") : Qt.point(1, 0)
            onLocationPicked: _top.setParam("bg_canvas_texture_dir", locationPoint)
            onUndoPoint: {
                _top.teffect.setUndoPoint()
                _top.teffect.procPreview()
            }
        }
        Item { Layout.preferredHeight: 8; width: 1 }
        TEParamSlider { key: "vignette_midpoint"; objectName: key; text: "Vignette" }
        TEParamSlider {
            key: "vignette_amount"
            objectName: key
            text: "Vignette Strength"
            isEnabled: _top.vignetteShown()
        }
        TEParamSlider {
            key: "vignette_transition"
            objectName: key
            text: "Vignette Transition"
            isEnabled: _top.vignetteShown()
        }
        TEParamSlider {
            key: "vignette_roundness"
            objectName: key
            text: "Vignette Roundness"
            isEnabled: _top.vignetteShown()
        }
        PmColorPicker {
            objectName: "vignette_color"
            text: "Vignette Color"
            state: _top.vignetteShown() ? "enabled" : "disabled"
            value: _top.teffect ? _top.teffect.vignette_color : "black"
            onUpdateValue: _top.setParam("vignette_color", value)
            onUndoPoint: _top.teffect.setUndoPoint()
        }
        PmDirectionPicker {
            id: vignetteDirectionPicker
            objectName: "vignette_center"
            title: "Vignette Center"
            directionPickerUid: "VignetteCenterPicker"
            visible: _top.vignetteShown()
            value: _top.teffect ? _top.teffect.vignette_center : Qt.point(0.5, 0.5)
            onLocationPicked: _top.setParam("vignette_center", locationPoint)
            onUndoPoint: {
                _top.teffect.setUndoPoint()
                _top.teffect.procPreview()
            }
        }
        Item { Layout.preferredHeight: 8; width: 1 }
    }

    TParamPanel {
        id: tParamTexturePanel
        objectName: "texturePanel"
        panelTitle: "TEXTURE"
        state: "collapsed"

        TEParamSlider { key: "bg_canvas_texture_strength"; objectName: key; text: "Texture Strength" }
        TEParamSlider {
            key: "bg_canvas_texture_scale"
            objectName: key
            text: "Texture Size"
            minimumValue: -1
            isEnabled: !!_top.teffect && _top.teffect.bg_canvas_texture_strength > 0
        }
        TextureBrowser {
            id: canvasBrowser
            objectName: "canvasBrowser"
            textureCategoryGroupUID: "VelarteCanvases"
            value: _top.teffect ? _top.teffect.canvas_type : ""
            onValueChanged: {
                if (value !== "")
                    _top.setParam("canvas_type", value)
            }
            onUndoPoint: _top.teffect.setUndoPoint()
        }
        PmToggleButtonStd {
            id: toggleButton
            objectName: "bg_type"
            labelText: "Background Type"
            leftText: "Solid"
            rightText: "Original"
            sliderWidth: 125
            sliderHeight: 25
            value: _top.teffect && _top.teffect.bg_type ? 1 : 0
            defaultValue: _top.teffect && _top.teffect.defaultValue("bg_type") ? 1 : 0
            onUpdateValue: _top.setParam("bg_type", value === 1)
            onUndoPoint: _top.teffect.setUndoPoint()
        }
        PmColorPicker {
            objectName: "bg_canvas_texture_color"
            text: "Background Color"
            state: toggleButton.value === 0 ? "enabled" : "disabled"
            value: _top.teffect ? _top.teffect.bg_canvas_texture_color : "white"
            defaultValue: _top.teffect ? _top.teffect.defaultValue("bg_canvas_texture_color") : "#ffffff"
            onUpdateValue: _top.setParam("bg_canvas_texture_color", value)
            onUndoPoint: _top.teffect.setUndoPoint()
        }
    }

    TEModuleMaskingPanel {
        id: maskingCollapsiblePanel
        objectName: "maskingPanel"
        teffect: _top.teffect
        overlayLoader: _top.previewOverlayLoader
    }
}
