import QtQuick 2.5

// The developer star burst: every star-burst parameter under its own name
// (the background ones shortened).
LFStarBurstPanel {
    title: "Star Burst DeveloperUse"
    sliders: [
        ["spikeNum", "spikeNum", 1, 20, 6, 1],
        ["subrayNumPerPrimaryAxis", "subrayNumPerPrimaryAxis", 1, 20, 1, 1],
        ["a", "a", 0, 0.5, 0.05],
        ["levelAt0_a_k", "levelAt0_a_k", 0, 10, 1],
        ["b", "b", 0.08, 3, 0.08],
        ["raysLengthPatternIndex", "raysLengthPatternIndex", 1, 30, 1, 1],
        ["angleGap_subRays", "angleGap_subRays", 0, 15, 0],
        ["patternLengthRelativeRatio", "patternLengthRelativeRatio", 0.2, 6, 1],
        ["srandSeedForPRayL", "srandSeedForPRayL", 1, 100, 1, 1],
        ["alphanew_k_powerVal", "alphanew_k_powerVal", 0.2, 5, 1],
        ["fanWidth", "fanWidth", 0, 15, 1],
        ["rho_k_powerVal", "rho_k_powerVal", 0, 6, 1],
        ["rhoExpand_k", "rhoExpand_k", 0, 10, 1],
        ["powerVal_LevelAt1", "powerVal_LevelAt1", 0.5, 6, 2],
        ["powerVal_LevelAt0", "powerVal_LevelAt0", 0.5, 6, 2],
        ["smoothKRatio_At0", "smoothKRatio_At0", 0, 10, 1],
        ["smoothKRatio_At1", "smoothKRatio_At1", 0, 10, 1],
        ["smoothKRatio_powerVal", "smoothKRatio_powerVal", 0.1, 35, 1],
        ["kl", "kl", 0.01, 10, 4],
        ["kq", "kq", 0, 175, 75],
        ["levelB_b_k", "levelB_b_k", 1, 10, 1.2],
        ["levelC_b_k", "levelC_b_k", 1, 10, 1.2],
        ["aLevelAt1_base_ratio_Bkg", "aLevelAt1_base_Background_intensityRatio", 0.1, 6, 0],
        ["aLevelAt0_base_ratio_Bkg", "aLevelAt0_base_Background_intensityRatio", 0.1, 6, 0.4],
        ["sigmaRelative_Bkg", "sigmaRelativePolygonBackground", 0, 1, 0],
        ["kl_polygonBackground", "kl_polygonBackground", 0.01, 10, 4],
        ["kq_polygonBackground", "kq_polygonBackground", 0, 175, 75],
        ["Brightness_Bkg", "polygonbackgroundRelativeBrightness", 0, 1, 1]
    ]
}
