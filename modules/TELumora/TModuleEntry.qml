import QtQuick 2.5
import QtQuick.Layouts 1.2
import Qt.labs.settings 1.0
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import TELumora 1.0

// The Lumora module's screen: the frame around one TLumora, with the primary
// and secondary Lumora, COLOR and Finishing Touches panels and the frame's
// masking panel as the editing panel's content. Every control shows one
// parameter of the effect, writes the user's changes into it and asks for a
// preview; a finished gesture marks one undo step. Reset values are those of
// the panels (0 where they differ from the effect's own defaults).
//
// A new image starts without a mask. The frame records the image's first undo
// entry before this screen resets the mask, so the entry is recorded again
// here: an undo never brings back the previous image's mask.
TEModuleBase {
    id: top

    property alias maskingPanel: maskingCollapsiblePanel
    property alias lumora1Panel: tParamPrimaryPanel
    property alias lumora2Panel: tParamSecondaryPanel
    property alias colorPanel: tParamColorPanel
    property alias finalPanel: tParamFinishTouchPanel
    property Settings settings: TMainPreference {}

    productInfoUrl: links.productInfoUrl
    usersGuideUrl: links.usersGuideUrl
    tutorialUrl: links.tutorialUrl
    galleryUrl: links.galleryUrl
    maxScale: 2.0

    teffect: TLumora {
        lowResolutionMode: mainSettings.lowResolutionMode

        onReadyToQuit: {
            console.log("TLumora readyToQuit received - will call Qt.quit()")
            Qt.quit()
        }
        Component.onCompleted: procPreview()
    }

    Settings {
        id: links
        category: "LumoraLinks"
        property string productInfoUrl: "https://www.zanther.com/lumora"
        property string usersGuideUrl: "https://www.zanther.com/lumora/guide"
        property string tutorialUrl: "https://www.zanther.com/lumora/tutorials"
        property string galleryUrl: "https://www.zanther.com/lumora/gallery"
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
        if (editingPanelActive)
            maskingCollapsiblePanel.checkAndLoadOverlay()
        else
            maskingCollapsiblePanel.unloadOverlay()
    }

    Component.onCompleted: console.log(" ----- ", width, height)

    // The vignette's dependent controls are shown only while it is on.
    function vignetteShown() {
        return !!teffect && teffect.vignette_midpoint > 0
    }

    TParamPanel {
        id: tParamPrimaryPanel
        objectName: "lumora1Panel"
        panelTitle: qsTr("Primary Lumora")
        state: "expanded"

        LumoraTypeSwitch { id: toggleButton; key: "lumora_type"; objectName: key }
        TEParamSlider { key: "sradius"; objectName: key; text: "Lumora Strength"; defaultValue: 0 }
        TEParamSlider { key: "ssharpness"; objectName: key; text: "Effect Sharpness"; defaultValue: 0 }
        TEParamSlider {
            key: "slinewidth"; objectName: key; text: "Electrify"; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.ssharpness > 0
        }
        TEParamSlider {
            key: "sthreshold"; objectName: key; text: "Simplify Details"; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.ssharpness > 0
        }
        TEParamSlider {
            key: "scolorization"; objectName: key; text: "Edge Color"; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.ssharpness > 0
        }
        TEParamSlider {
            key: "sbasesharpness"; objectName: key; text: "Detail Strength"; minimumValue: -1; defaultValue: 0
        }
        TEParamSlider {
            key: "sbaseradius"; objectName: key; text: "Detail Size"; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.sbasesharpness !== 0
        }
        TEParamSlider { key: "sbrightness"; objectName: key; text: "Brightness"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider { key: "scontrast"; objectName: key; text: "Contrast"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider { key: "ssaturation"; objectName: key; text: "Saturation"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider {
            key: "sdiffusion"; objectName: key; text: "Line Rotation"; minimumValue: -1; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.sradius > 0
        }
        TEParamSlider {
            key: "sscarify"; objectName: key; text: "Lumora Spread"; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.sradius > 0
        }
    }

    TParamPanel {
        id: tParamSecondaryPanel
        objectName: "lumora2Panel"
        panelTitle: qsTr("Secondary Lumora")
        state: "expanded"

        LumoraTypeSwitch { id: toggleButton1; key: "lumora_type1"; objectName: key }
        TEParamSlider { key: "sradius1"; objectName: key; text: "Lumora Strength"; defaultValue: 0 }
        TEParamSlider { key: "ssharpness1"; objectName: key; text: "Effect Sharpness"; defaultValue: 0 }
        TEParamSlider {
            key: "slinewidth1"; objectName: key; text: "Electrify"; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.ssharpness1 > 0
        }
        TEParamSlider {
            key: "sthreshold1"; objectName: key; text: "Simplify Details"; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.ssharpness1 > 0
        }
        TEParamSlider {
            key: "scolorization1"; objectName: key; text: "Edge Color"; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.ssharpness1 > 0
        }
        TEParamSlider { key: "sbrightness1"; objectName: key; text: "Brightness"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider { key: "scontrast1"; objectName: key; text: "Contrast"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider { key: "ssaturation1"; objectName: key; text: "Saturation"; minimumValue: -1; defaultValue: 0 }
        TEParamSlider {
            key: "sdiffusion1"; objectName: key; text: "Line Rotation"; minimumValue: -1; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.sradius1 > 0
        }
        TEParamSlider {
            key: "sscarify1"; objectName: key; text: "Lumora Spread"; defaultValue: 0
            isEnabled: !!top.teffect && top.teffect.sradius1 > 0
        }
    }

    TParamPanel {
        id: tParamColorPanel
        objectName: "colorPanel"
        panelTitle: qsTr("COLOR")
        state: "collapsed"

        PmHSLCtrlTE {
            id: hsl
            objectName: "hsl"
            teffect: top.teffect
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
        id: tParamFinishTouchPanel
        objectName: "finalPanel"
        panelTitle: qsTr("Finishing Touches")
        state: "expanded"

        TEParamSlider { key: "svignetteSize"; objectName: key; text: "Effect Coverage"; defaultValue: 0 }
        TEParamSlider { key: "svignetteSpread"; objectName: key; text: "Coverage Transition"; defaultValue: 0 }
        TEParamSlider { key: "smudgesize"; objectName: key; text: "Smudge"; defaultValue: 0 }
        TEParamSlider { key: "postsharpness"; objectName: key; text: qsTr("Sharpness") }
        TEParamSlider { key: "postsharpsize"; objectName: key; text: qsTr("Sharp Radius") }
        TEParamSlider { key: "vignette_midpoint"; objectName: key; text: qsTr("Vignette") }
        TEParamSlider {
            key: "vignette_amount"; objectName: key; text: qsTr("Vignette Strength")
            isEnabled: top.vignetteShown()
        }
        TEParamSlider {
            key: "vignette_transition"; objectName: key; text: qsTr("Vignette Transition")
            isEnabled: top.vignetteShown()
        }
        TEParamSlider {
            key: "vignette_roundness"; objectName: key; text: qsTr("Vignette Roundness")
            isEnabled: top.vignetteShown()
        }
        PmColorPicker {
            objectName: "vignette_color"
            text: qsTr("Vignette Color")
            state: top.vignetteShown() ? "enabled" : "disabled"
            value: top.teffect ? top.teffect.vignette_color : "black"
            onUpdateValue: {
                top.teffect.vignette_color = value
                top.teffect.procPreview()
            }
            onUndoPoint: top.teffect.setUndoPoint()
        }
        PmDirectionPicker {
            id: vignetteDirectionPicker
            objectName: "vignette_center"
            title: qsTr("Vignette Center")
            directionPickerUid: "VignetteCenterPicker"
            overLayLoader: top.previewOverlayLoader
            visible: top.vignetteShown()
            value: top.teffect ? top.teffect.vignette_center : Qt.point(0.5, 0.5)
            onLocationPicked: {
                top.teffect.vignette_center = locationPoint
                top.teffect.procPreview()
            }
            onUndoPoint: {
                top.teffect.setUndoPoint()
                top.teffect.procPreview()
            }
        }
        Item { Layout.preferredHeight: 8; width: 1 }
    }

    TEModuleMaskingPanel {
        id: maskingCollapsiblePanel
        objectName: "maskingPanel"
        teffect: top.teffect
        overlayLoader: top.previewOverlayLoader
    }
}
