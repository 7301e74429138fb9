import QtQuick 2.5
import TComponents 1.0

// The painterly module's guided tour: the shared tour with the call-outs of
// the stroke, colour, lighting and texture panels and what each step does
// with those panels.
TEWalkThroughTour {
    id: walkthroughBase

    stepNumbers: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 12, 1]
    blendModeTitle: "<strong>Blend Mode</strong> - <i> a very powerful tool</i>"
    communityText: qsTr("Click the <strong>Community</strong> menu to find how to create save and share, Zanther Velarte 2 features with the <strong>Zanther Community</strong> Instantly share, browse, and download effects shared by other Zanther Velarte 2 users.")
    loginTitle: qsTr("<strong>Login  and Share</strong>")
    stepCommunity4.yPos: walkthroughBase.height * 0.5 - stepCommunity4.height * 0.5

    panelSteps: [
        {
            state: "stroke", callout: "stepStroke", yPos: 19,
            title: qsTr("<strong>Stroke</strong> - <i>Select your brush</i>"),
            texts: [{ text: qsTr("This is the <strong>Stroke</strong> panel, which controls how you want your brushstrokes to look. Select a brush type and move the sliders to achieve a wide variety of different artistic looks. \n\n You can start messing with the controls right now to see how they work. "), gap: 6 }]
        },
        {
            state: "color", callout: "stepColor", yPos: 62,
            title: qsTr("<strong>Color</strong> - <i>Change the palette</i>"),
            texts: [{ text: qsTr("The <strong>Color</strong> panel gives you selective control over color in your image. Adjust hue, saturation and lightness for the overall image or individual color channels."), gap: 8 },
                    { text: qsTr("<i>Tip: <strong>Hover</strong> over an individual color to see where it appears in your image. Try it out!</i>") }]
        },
        {
            state: "lighting", callout: "stepLighting", yPos: 99,
            title: "<strong>Lighting</strong> - <i>Authentic lighting effects</i>",
            texts: [{ text: qsTr("Use <strong>Brightness</strong> and <strong>Contrast</strong> to control the overall tone/mood of your artwork."), gap: 8 },
                    { text: qsTr("<strong>Vignette</strong> focuses attention to the center of your subject. <strong>Vignette Strength</strong> (which only appears after Vignette is non zero) controls the harshness of the vignette."), gap: 8 }]
        },
        {
            state: "texture", callout: "stepTexture", yPos: 300, fit: true,
            title: "<strong>Texture</strong> - <i>Choose surface material</i>",
            texts: [{ text: qsTr("The <strong>Texture</strong> panel controls the fabric and color of your canvas. Give your masterpiece extra meaning by applying one of over 60 realistic background textures.") },
                    { text: qsTr("<strong>tip:</strong> if you don't see your texture try adjusting <strong>'Texture Strength'</strong>") }]
        }
    ]

    states: [
        State {
            name: "editingPanels"
            extend: "editingColumn"
            PropertyChanges { target: walkthroughBase.entry.strokePanel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.colorPanel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.lightingPanel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.texturePanel; state: "collapsed" }
        },
        State {
            name: "stroke"
            extend: "editingPanels"
            PropertyChanges { target: walkthroughBase.overlay; highlightedItem: walkthroughBase.entry.strokePanel }
            PropertyChanges { target: walkthroughBase.overlay.bottomPart; height: walkthroughBase.entry.bottomToolBar.height }
            PropertyChanges { target: walkthroughBase.entry.strokePanel; state: "expanded" }
        },
        State {
            name: "color"
            extend: "editingPanels"
            PropertyChanges { target: walkthroughBase.overlay; highlightedItem: walkthroughBase.entry.colorPanel }
            PropertyChanges { target: walkthroughBase.entry.colorPanel; state: "expanded" }
        },
        State {
            name: "lighting"
            extend: "editingPanels"
            PropertyChanges { target: walkthroughBase.overlay; highlightedItem: walkthroughBase.entry.lightingPanel }
            PropertyChanges { target: walkthroughBase.entry.lightingPanel; state: "expanded" }
        },
        State {
            name: "texture"
            extend: "editingPanels"
            PropertyChanges { target: walkthroughBase.overlay; highlightedItem: walkthroughBase.entry.texturePanel }
            PropertyChanges { target: walkthroughBase.entry.texturePanel; state: "expanded" }
        },
        // Masking and blend mode leave the texture panel as it was.
        State {
            name: "maskingPanels"
            extend: "editingColumn"
            PropertyChanges { target: walkthroughBase.entry.strokePanel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.colorPanel; state: "collapsed" }
            PropertyChanges { target: walkthroughBase.entry.lightingPanel; state: "collapsed" }
        },
        State { name: "blendModePanels"; extend: "maskingPanels" },
        State {
            name: "closingPanels"
            PropertyChanges { target: walkthroughBase.entry.strokePanel; state: "expanded" }
            PropertyChanges { target: walkthroughBase.entry.colorPanel; state: "expanded" }
            PropertyChanges { target: walkthroughBase.entry.lightingPanel; state: "expanded" }
        }
    ]
}
