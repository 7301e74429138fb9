import Qt.labs.settings 1.0

// The Lumora module's own persistent preferences. The category is the one the
// other modules' preferences use, so a key of the same name is one value.
// Settings stores only the properties its own file declares, so every module
// declares the keys itself.
Settings {
    category: "Preference"

    property url initialExampleImage: ""
    property real gpuCache: 0.7
    property bool znMainWindow_1stOpen: true
    property bool showWelcome: true
    property bool useExampleImage: true
    property bool showStartupWindow: true
    property bool resetMaskOnOpenNewImage: true
}
