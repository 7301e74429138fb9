import QtQuick 2.5
import TComponents 1.0

// The Lumora module's guided tour: the shared tour with the call-outs of the
// two lumora panels, the colour panel and the finishing panel, numbered 1 to
// 16, and what each step does with those panels.
TEWalkThroughTour {
    id: walkthroughBase

    stepCount: 16
    blendModeTitle: "<strong>Blend Mode</strong>"
    communityText: qsTr("Click the <strong>Community</strong> menu to find how to create save and share, Zanther Lumora 2 features with the <strong>Zanther Community</strong> Instantly share, browse, and download effects shared by other Zanther Lumora 2 users.")
    loginTitle: qsTr("<strong>Login and Share</strong>")
    stepCommunity3.xPos: walkthroughBase.presetPan.width + 8

    panelSteps: [
        {
            state: "lumora1", callout: "stepLumora1", yPos: 14,
            title: qsTr("<strong>Primary Lumora</strong> - <i>the main effect</i>"),
            texts: [{ text: qsTr("Start by increasing the <strong>Lumora Strength</strong> slider."), gap: 6 },
                    { text: qsTr("Then decide on the <strong>Lumora Type</strong>. Do you want it to be light or dark?"), gap: 6 },
                    { text: qsTr("The rest is up to you. Experiment with each slider to get an idea of what it does. (For more info, read the User Manual in the Help Menu.)") }]
        },
        {
            state: "lumora2", callout: "stepLumora2", yPos: 54,
            title: qsTr("<strong>Secondary Lumora</strong>"),
            texts: [{ text: qsTr("Further refine your effect by applying an additional lumora over what you've already done."), gap: 8 },
                    { text: qsTr("There's no right way to do this, it just takes some practice and experimentation to create great results!") }]
        },
        {
            state: "color", callout: "stepColor", yPos: 94,
            title: "<strong>Color</strong> - <i>Selective HSL</i>",
            texts: [{ text: qsTr("Adjust the overall colors in your image, or selectively adjust one of 8 individual colors."), gap: 8 },
                    { text: qsTr("(HSL stands for hue, saturation, and lightness.)") }]
        },
        {
            state: "final", callout: "stepFinal", yPos: 134,
            title: "<strong>Final Touches</strong>",
            texts: [{ text: qsTr("Apply some final touches here to finish your photo off right. These effects are optional, but they really make your image pop.") }]
        }
    ]

    states: [
        State {
            name: "editingPanels"
            extend: "editingColumn"
            PropertyChanges { target: walkthroughBase.entry.lumora1Panel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.lumora2Panel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.colorPanel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.finalPanel; state: "collapsed" }
        },
        State {
            name: "lumora1"
            extend: "editingPanels"
            PropertyChanges { target: walkthroughBase.overlay; highlightedItem: walkthroughBase.entry.lumora1Panel }
            PropertyChanges { target: walkthroughBase.overlay.bottomPart; height: walkthroughBase.entry.bottomToolBar.height }
            PropertyChanges { target: walkthroughBase.entry.lumora1Panel; state: "expanded" }
        },
        State {
            name: "lumora2"
            extend: "editingPanels"
            PropertyChanges { target: walkthroughBase.overlay; highlightedItem: walkthroughBase.entry.lumora2Panel }
            PropertyChanges { target: walkthroughBase.entry.lumora2Panel; state: "expanded" }
        },
        State {
            name: "color"
            extend: "editingPanels"
            PropertyChanges { target: walkthroughBase.overlay; highlightedItem: walkthroughBase.entry.colorPanel }
            PropertyChanges { target: walkthroughBase.entry.colorPanel; state: "expanded" }
        },
        State {
            name: "final"
            extend: "editingPanels"
            PropertyChanges { target: walkthroughBase.overlay; highlightedItem: walkthroughBase.entry.finalPanel }
            PropertyChanges { target: walkthroughBase.entry.finalPanel; state: "expanded" }
        },
        State { name: "maskingPanels"; extend: "editingPanels" },
        // Blend mode leaves the finishing panel as it was.
        State {
            name: "blendModePanels"
            extend: "editingColumn"
            PropertyChanges { target: walkthroughBase.entry.lumora1Panel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.lumora2Panel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.colorPanel; state: "collapsed" }
        },
        State {
            name: "closingPanels"
            PropertyChanges { target: walkthroughBase.entry.colorPanel; state: "expanded" }
        }
    ]
}
