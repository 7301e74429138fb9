// Shared look and layout values, imported as TC. Components bind to these keys
// instead of writing the values themselves.

var appName = qsTr("Zanther Velarte 2")

// Module catalogue: one descriptor per module, coloured by its category.
function allModules() {
    function row(color, desc, word, name) {
        return {
            "color": color,
            "desc": desc,
            "icon": "qrc:///resources/" + word.toLowerCase() + ".png",
            "id": "MGUID_" + word,
            "name": name,
            "uiPath": "modules/production/Qv" + word + "GUI.qml"
        }
    }
    return [
        row(colorUtilityModule, qsTr("Open, convert and save images"), "ImageIO", qsTr("Import and Export")),
        row(colorUtilityModule, qsTr("Step back through applied effects"), "ApplyHistory", qsTr("History")),
        row(colorUtilityModule, qsTr("Tone, colour and noise adjustments"), "Adjust", qsTr("Adjust")),
        row(colorUtilityModule, qsTr("Local contrast and structure"), "Clarity", qsTr("Clarity")),
        row(colorEffectModule, qsTr("Glowing edges from your photo"), "Lumora", qsTr("Lumora")),
        row(colorEffectModule, qsTr("Lens flares built from light elements"), "LightFlare", qsTr("Light Flare")),
        row(colorEffectModule, qsTr("Remap the colours of a photo"), "ColorReMap", qsTr("Color ReMap")),
        row(colorEffectModule, qsTr("Photo-lab looks"), "Fotrix", qsTr("Fotrix")),
        row(colorArtisticModule, qsTr("Paint a photo with brush strokes"), "Velarte", qsTr("Velarte")),
        row(colorArtisticModule, qsTr("Stack effects as a tree of layers"), "Mosarco", qsTr("Mosarco")),
        row(colorEffectModule, qsTr("Test layers for development"), "TestLayer", qsTr("Test Layer"))
    ]
}

// Layer class names with their display names.
function layers() {
    return [
        ["LayerTempTintSatVib", qsTr("Color")],
        ["LayerBrightnessContrast", qsTr("Brightness")],
        ["LayerImage", qsTr("Image")],
        ["LayerTexture", qsTr("LayerTexture")],
        ["LayerImageBorder", qsTr("LayerImageBorder")],
        ["LayerLightLeak", qsTr("LightLeak")],
        ["LayerDoubleExposure", qsTr("DoubleExposure")],
        ["LayerDirtyDust", qsTr("LayerDirtyDust")],
        ["LayerColor", qsTr("ColorLayer")],
        ["LayerTexturizer", qsTr("Texturizer")],
        ["LayerBorder", qsTr("Border")],
        ["LayerOuterBlur", qsTr("Outer Blur")],
        ["LayerBlurTiltShift", qsTr("Tilt Shift Blur")],
        ["LayerDualTone", qsTr("Dual Tone")],
        ["LayerL5Points", qsTr("Exposure")],
        ["LayerGrunge", qsTr("Grunge")],
        ["LayerVignette", qsTr("Vignette")],
        ["LayerClarity", qsTr("Clarity")],
        ["LayerTMRDenoise", qsTr("De-Artifacts")],
        ["LayerHueSatCast", qsTr("Hue Saturation Cast")],
        ["LayerToneCurve", qsTr("Tone Curve")],
        ["LayerQuadTone", qsTr("Quad Tone")],
        ["LayerDiffusion", qsTr("Diffusion")],
        ["LayerPosterize", qsTr("Posterize")],
        ["LayerColorFilter", qsTr("Color Filter")],
        ["LayerAdaptiveExposure", qsTr("Adaptive Exposure")],
        ["LayerHSLAdjust", qsTr("HSL Adjust")],
        ["LayerEdgeExposure", qsTr("Edge Exposure")],
        ["LayerMotionBlur", qsTr("Motion Blur")],
        ["LayerColorGradient", qsTr("Color Gradient")]
    ]
}

function photoCategories() {
    return ["Abstract", "Architecture", "Black and White", "Commercial", "Fashion", "Fine Art", "Food",
            "Landscape", "Macro", "Nature", "Night", "Portrait", "Sports/Action", "Still Life", "Street",
            "Travel", "Underwater", "Wedding", "Wildlife"]
}

var moduleDefault = -1
var colorUtilityModule = "#00AA32"
var colorArtisticModule = "#AA00A5"
var colorEffectModule = "#2187DF"
var colorImageBG = "#222424"
var colorPanel = "#202020"
var colorText = "#e0e0e0"
var colorTextEditBg = "#181818"
var colorTextBg = "#1a1a1a"
var colorTextHighlight = "#a0a0ff"
var colorTextAction = "blue"
var colorImagePanel = "#ff1e1e1e"
var colorImageBorder = "#808080"
var colorToolbarPanel = "#343636"
var colorEdge = "#e2e2e2"
var colorEdgeHightlight = "#0f9af8"
var colorSlider = "#535454"
var colorSliderAccent = "#0F9AF8"
var colorSliderHandle = "#e2e2e2"
var colorButtonBorder = "#888"
var colorCropRectGrid = "lightgray"
var colorProgressBar = "#0F9AF8"
var colorBtnChecked = "lightSteelBlue"
var colorDialogBg = "#88000000"
var heightTopBar = 51
var heightBottomBar = 100
var heightSlider = 70
var heightParamBtn = 48
var heightProgressBar = 2
var heightModuleItem = 100
var widthRightPan = 320
var widthLeftPan = 450
var toolBtnSpacing = 6
var toolBtnSize = 36
var heightCropPresetBar = 45
var widthCropPresetItem = 60
var heightCropPresetItem = 45
var widthCropPresetIcon = 40
var heightCropPresetIcon = 30
var widthAspectButton = 160
var heightAspectButton = 25
var widthCropCornerWedge = 4
var heightCropCornerWedge = 20
var widthCropBorderSpace = 30
var scaleCropImageView = 0.85
var heightLayer = 84
var showInputOutputPorts = false
var heightModuleBaseTopBar = 45
var heightModuleBaseBottomBar = 45
var tagOrigPreview = "==origPreviewTag=="
var tagProcPreview = "==procPreviewTag=="
var tagProcFull = "==fullPreviewTag=="
var origViewTimeMs = 2000
var maxRecentFiles = 8
