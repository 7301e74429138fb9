import QtQuick 2.5
import TControls 1.0

// The developer star burst's panel: one slider per parameter under the
// parameter's name (four shortened), nine element parameters first.
TNodeGUIStd {
    id: _top

    title: "Star Burst DeveloperUse"

    // label, node property, mark, range and step (0.01 unless given).
    readonly property var rows: [
        {text: "scaleToSprite", key: "scaleToSprite", mark: 0.5, min: 0, max: 2},
        {text: "brightnessToSprite", key: "brightnessToSprite", mark: 1, min: 0, max: 2},
        {text: "r", key: "r", mark: 0, min: -1, max: 1},
        {text: "orientationToSprite", key: "orientationToSprite", mark: 0, min: 0, max: 360},
        {text: "aspectRatio", key: "aspectRatio", mark: 0, min: -1, max: 1},
        {text: "gaussianSigmaRelative", key: "gaussianSigmaRelative", mark: 0, min: 0, max: 1},
        {text: "hue", key: "hue", mark: 0, min: 0, max: 1},
        {text: "saturation", key: "saturation", mark: 0, min: 0, max: 1},
        {text: "rainbowfrequency", key: "rainbowfrequency", mark: 0, min: 0, max: 10},
        {text: "spikeNum", key: "spikeNum", mark: 6, min: 1, max: 50, step: 1},
        {text: "subrayNumPerPrimaryAxis", key: "subrayNumPerPrimaryAxis", mark: 1, min: 1, max: 20, step: 1},
        {text: "a", key: "a", mark: 0.05, min: 0, max: 0.5},
        {text: "levelAt0_a_k", key: "levelAt0_a_k", mark: 1, min: 0, max: 10},
        {text: "b", key: "b", mark: 0.01, min: 0.01, max: 3},
        {text: "raysLengthPatternIndex", key: "raysLengthPatternIndex", mark: 1, min: 1, max: 30, step: 1},
        {text: "angleGap_subRays", key: "angleGap_subRays", mark: 0, min: 0, max: 15},
        {text: "patternLengthRelativeRatio", key: "patternLengthRelativeRatio", mark: 1, min: 0.2, max: 6},
        {text: "srandSeedForPRayL", key: "srandSeedForPRayL", mark: 1, min: 1, max: 100, step: 1},
        {text: "alphanew_k_powerVal", key: "alphanew_k_powerVal", mark: 1, min: 0.2, max: 5},
        {text: "fanWidth", key: "fanWidth", mark: 1, min: 0, max: 15},
        {text: "rho_k_powerVal", key: "rho_k_powerVal", mark: 1, min: 0, max: 6},
        {text: "rhoExpand_k", key: "rhoExpand_k", mark: 1, min: 0, max: 10},
        {text: "powerVal_LevelAt1", key: "powerVal_LevelAt1", mark: 2, min: 0.5, max: 6},
        {text: "powerVal_LevelAt0", key: "powerVal_LevelAt0", mark: 2, min: 0.5, max: 6},
        {text: "smoothKRatio_At0", key: "smoothKRatio_At0", mark: 1, min: 0, max: 10},
        {text: "smoothKRatio_At1", key: "smoothKRatio_At1", mark: 1, min: 0, max: 10},
        {text: "smoothKRatio_powerVal", key: "smoothKRatio_powerVal", mark: 1, min: 0.1, max: 35},
        {text: "kl", key: "kl", mark: 4, min: 0.01, max: 10},
        {text: "kq", key: "kq", mark: 75, min: 0, max: 175},
        {text: "levelB_b_k", key: "levelB_b_k", mark: 1.2, min: 1, max: 10},
        {text: "levelC_b_k", key: "levelC_b_k", mark: 1.2, min: 1, max: 10},
        {text: "aLevelAt1_base_ratio_Bkg", key: "aLevelAt1_base_Background_intensityRatio", mark: 0, min: 0.1, max: 6},
        {text: "aLevelAt0_base_ratio_Bkg", key: "aLevelAt0_base_Background_intensityRatio", mark: 0.4, min: 0.1, max: 6},
        {text: "sigmaRelative_Bkg", key: "sigmaRelativePolygonBackground", mark: 0, min: 0, max: 1},
        {text: "kl_polygonBackground", key: "kl_polygonBackground", mark: 4, min: 0.01, max: 10},
        {text: "kq_polygonBackground", key: "kq_polygonBackground", mark: 75, min: 0, max: 175},
        {text: "Brightness_Bkg", key: "polygonbackgroundRelativeBrightness", mark: 1, min: 0, max: 1}
    ]

    Repeater {
        model: _top.rows
        FlareParamSlider { tnode: _top.tnode; row: modelData }
    }
}
