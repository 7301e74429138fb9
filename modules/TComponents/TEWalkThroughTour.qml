import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Window 2.2
import TComponents 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// A module's guided tour in sixteen steps, laid over the module screen by the
// frame's tour loader: choosing an effect, the parameter area, one step per
// parameter panel of the module (the rows of panelSteps), masking, blend mode
// and the community features of the gallery. Each state is one step: it
// shows its call-out, leaves one strip of the right-hand column undimmed and
// sets what the module screen shows. A state's changes are undone when the
// next state does not repeat them; the closing state "*" is the last one
// applied before the loader destroys the tour, so its values stay in the
// module.
//
// The module's TWalkThrough.qml gives its own texts and placements, the rows
// of its four panel steps and these states: one per panel step (extending
// "editingPanels", highlighting and opening its panel), and the four that
// only say what happens to its parameter panels: "editingPanels" (all folded,
// extending "editingColumn"), "maskingPanels" and "blendModePanels" (each
// extending "editingColumn" or "editingPanels"), and "closingPanels", which
// the masking step, the blend mode step and the closing state extend.
//
// The module is the shell's moduleLoader.item; the frame root _top, the
// effect teffect and the login window tLogin are found by name.
Item {
    id: walkthroughBase

    property bool appStoreBuild: false
    readonly property var entry: moduleLoader.item
    readonly property var presetPan: entry.presetPan
    readonly property alias overlay: overlay

    // The call-outs of the module's four parameter panels, in step order:
    // each row { state, callout (its object name), title, yPos, texts, fit },
    // where texts are { text, gap } (gap: the space after the text) and fit
    // lifts the call-out when the tour is created until it ends on screen.
    property var panelSteps: []
    // The number on the progress bar of each of the sixteen call-outs, and
    // the bar's full count.
    property var stepNumbers: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]
    property int stepCount: 12
    // The module's own texts of the shared call-outs.
    property string blendModeTitle
    property string communityText
    property string loginTitle
    // The two community call-outs, for a module's own resting placement.
    readonly property alias stepCommunity3: stepCommunity3
    readonly property alias stepCommunity4: stepCommunity4
    // What held the keyboard before the tour took it.
    property Item keyboardBefore: null

    signal walkThroughFinish()

    state: "effect"

    // True while the call-out ends above the bottom of the module area.
    function willFitOnScreen(qmlObject) {
        var areaHeight = Number(_top.parent.height)
        if (!isFinite(areaHeight))
            return true
        return qmlObject.yPos + qmlObject.height < areaHeight
    }

    function fitOnScreen(panel) {
        while (!willFitOnScreen(panel))
            panel.yPos -= 100
    }

    function end() {
        state = "*"
        if (keyboardBefore)
            keyboardBefore.forceActiveFocus()
        walkThroughFinish()
    }

    function logStep(name) {
        console.log("<w><w><w><w><w>walkthrough step " + name)
    }

    function stateAfterPanelStep(index) {
        return index + 1 < panelSteps.length ? panelSteps[index + 1].state : "masking"
    }

    // Escape, Left and Right stay with the tour while it holds the keyboard,
    // which it takes on every step and gives back when it ends: they never
    // reach the module screen behind (Escape would be its Cancel). The
    // module's other keys go on to the module's key handler.
    function isTourKey(key) {
        return key === Qt.Key_Escape || key === Qt.Key_Left || key === Qt.Key_Right
    }

    Keys.onShortcutOverride: event.accepted = isTourKey(event.key)
    Keys.onPressed: {
        event.accepted = true
        if (!isTourKey(event.key) && entry.handleKeyPressedEvent)
            entry.handleKeyPressedEvent(event)
    }
    Keys.onReleased: {
        event.accepted = true
        if (!isTourKey(event.key) && entry.handleKeyReleasedEvent)
            entry.handleKeyReleasedEvent(event)
    }
    // Once the step's changes are made: showing or hiding the gallery moves
    // the keyboard on the way.
    onStateChanged: {
        if (state !== "*")
            Qt.callLater(function() { walkthroughBase.forceActiveFocus() })
    }

    Component.onCompleted: {
        presetPan.setCurrentCategoryByIndex(3)
        fitOnScreen(stepMasking)
        keyboardBefore = Window.activeFocusItem
        forceActiveFocus()
    }

    Connections {
        target: walkthroughBase.entry
        function onEditingPanelActiveChanged() {
            if (walkthroughBase.entry.editingPanelActive && walkthroughBase.state === "effect")
                stepEffect.next()
        }
    }

    TEWalkThroughOverlay {
        id: overlay
        anchors.fill: parent
    }

    TEWalkThroughPanel {
        id: stepEffect
        objectName: "stepEffect"
        opacity: 0
        yPos: 80
        currentStep: walkthroughBase.stepNumbers[0]
        maxSteps: walkthroughBase.stepCount
        title: qsTr("<strong>Select an Effect</strong>")
        onNext: walkthroughBase.state = "params"
        onClose: walkthroughBase.end()
        Component.onCompleted: walkthroughBase.presetPan.currentIndex = 0

        RowLayout {
            Image { source: "qrc:/TComponents/icons/tutorial-grid.png"; Layout.preferredWidth: 40; fillMode: Image.Pad }
            Item { Layout.preferredWidth: 10 }
            TEWalkThroughText {
                Layout.preferredWidth: 260
                text: qsTr("First, <strong>select an effect</strong> to see how it looks on your image.")
            }
        }
        Item { Layout.preferredHeight: 10 }
        RowLayout {
            Image { source: "qrc:/TComponents/icons/tutorial-params.png"; Layout.preferredWidth: 40; fillMode: Image.Pad }
            Item { Layout.preferredWidth: 10 }
            TEWalkThroughText {
                Layout.preferredWidth: 260
                text: qsTr("Then, <strong>Click the preset again</strong> to fine-tune it")
                      + (walkthroughBase.appStoreBuild ? qsTr(".") : qsTr(" and make it your own."))
            }
        }
    }

    TEWalkThroughPanel {
        id: stepParams
        objectName: "stepParams"
        opacity: 0
        yPos: 25
        currentStep: walkthroughBase.stepNumbers[1]
        maxSteps: walkthroughBase.stepCount
        title: qsTr("<strong>Parameters</strong> - <i>Customize your effect</i>")
        onNext: walkthroughBase.state = walkthroughBase.panelSteps[0].state
        onClose: walkthroughBase.end()

        TEWalkThroughText { Layout.preferredWidth: 300; text: qsTr("Fine-tune your selected effect here.") }
        Item { Layout.preferredHeight: 3 }
        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("After modifying the effect, you can <strong>save</strong> it as a new effect by pressing the 'New Preset' button near the top right hand corner.")
        }
        Item { Layout.preferredHeight: 3 }
        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("Click the preset name in the center of the top right hand toolbar to <strong>reset</strong> the parameters to the selected effect.")
        }
        Item { Layout.preferredHeight: 3 }
        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("<strong>Try</strong> adjusting some sliders right now to see what they do.")
        }
        Item { Layout.preferredHeight: 3 }
        TEWalkThroughText { Layout.preferredWidth: 300; text: qsTr("Next, let's look at the purpose of each panel.") }
    }

    // The steps on the module's own parameter panels, one call-out a row of
    // panelSteps, between the parameter step and the masking step.
    Repeater {
        model: walkthroughBase.panelSteps

        TEWalkThroughPanel {
            id: panelCallout
            objectName: modelData.callout
            opacity: walkthroughBase.state === modelData.state ? 1 : 0
            yPos: modelData.yPos
            currentStep: walkthroughBase.stepNumbers[2 + index]
            maxSteps: walkthroughBase.stepCount
            title: modelData.title
            onNext: walkthroughBase.state = walkthroughBase.stateAfterPanelStep(index)
            onClose: walkthroughBase.end()
            Component.onCompleted: {
                if (modelData.fit)
                    walkthroughBase.fitOnScreen(panelCallout)
            }

            Repeater {
                model: modelData.texts

                // A gap after a text: the column's spacing plus the gap, as
                // a spacer item between two texts would give.
                TEWalkThroughText {
                    Layout.preferredWidth: 300
                    Layout.bottomMargin: modelData.gap ? modelData.gap + parent.spacing : 0
                    text: modelData.text
                }
            }
        }
    }

    TEWalkThroughPanel {
        id: stepMasking
        objectName: "stepMasking"
        opacity: 0
        yPos: 170
        trianglePositionFromTop: height - 40
        currentStep: walkthroughBase.stepNumbers[6]
        maxSteps: walkthroughBase.stepCount
        title: "<strong>Mask</strong> - <i> hide and reveal</i>"
        rightButtonText: qsTr("Next")
        leftButtonText: qsTr("Close")
        onNext: walkthroughBase.state = "blendMode"
        onClose: walkthroughBase.end()

        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("Use a <strong>mask</strong> to apply an opacity map to your preset.\n\n There are many ways to make a mask")
        }
        Item { Layout.preferredHeight: 8 }
        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("Use the <strong>Brush</strong> tab to paint a mask on your image.  Adjust the sliders to adjust your brush.\n'")
        }
        Item { Layout.preferredHeight: 8 }
        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("Use the <strong>Spot</strong> tab to mask from a central spot.  Click the center button and click on your image to reposition the spot mask.\n")
        }
        Item { Layout.preferredHeight: 8 }
        TEWalkThroughText { Layout.preferredWidth: 300; text: qsTr("Use the <strong>Color</strong> tab to mask by color.\n ") }
        Item { Layout.preferredHeight: 8 }
        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("Use the <strong>Luminosity</strong> tab to mask using the light data in your image.\n")
        }
        Item { Layout.preferredHeight: 8 }
    }

    TEWalkThroughPanel {
        id: stepBlendMode
        objectName: "stepBlendMode"
        opacity: 0
        yPos: overlay.highlightedItem ? overlay.highlightedItem.y - height + 30 : 0
        trianglePositionFromTop: height - 30
        currentStep: walkthroughBase.stepNumbers[7]
        maxSteps: walkthroughBase.stepCount
        title: walkthroughBase.blendModeTitle
        rightButtonText: qsTr("Next")
        leftButtonText: qsTr("Close")
        onNext: walkthroughBase.state = "community0"
        onClose: walkthroughBase.end()

        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("Adjust <strong>Opacity</strong> to to reveal the image beneath.\n")
        }
        Item { Layout.preferredHeight: 8 }
        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("<strong>Experiment</strong> with <strong>Blend Modes</strong> to add the finising touches.\n")
        }
    }

    TEWalkThroughPanel {
        id: stepCommunity0
        objectName: "stepCommunity0"
        opacity: 0
        yPos: walkthroughBase.height * 0.5 - height * 0.5
        xPos: walkthroughBase.width * 0.5
        triangle.visible: false
        currentStep: walkthroughBase.stepNumbers[8]
        maxSteps: walkthroughBase.stepCount
        title: "<strong>Community</strong>"
        rightButtonText: qsTr("Next")
        leftButtonText: qsTr("Close")
        onNext: walkthroughBase.state = "community1"
        onClose: walkthroughBase.end()

        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: walkthroughBase.communityText
        }
        Item { Layout.preferredHeight: 8 }
        Image { source: "qrc:/TComponents/communityLoginScreenCap.png" }
    }

    TEWalkThroughPanel {
        id: stepCommunity1
        objectName: "stepCommunity1"
        opacity: 0
        yPos: 0
        xPos: walkthroughBase.presetPan.width + 8
        trianglePositionFromTop: 10
        currentStep: walkthroughBase.stepNumbers[9]
        maxSteps: walkthroughBase.stepCount
        title: qsTr("Browse <strong>Community</strong> - features")
        rightButtonText: qsTr("Next")
        leftButtonText: qsTr("Close")
        onNext: walkthroughBase.state = "sortAlpha"
        onClose: walkthroughBase.end()

        RowLayout {
            Layout.preferredWidth: 300
            Image { source: "qrc:/TComponents/browseButton.PNG" }
            // What is left of the row beside the button, so the wrap does not
            // change the width it wraps at.
            TEWalkThroughText {
                Layout.preferredWidth: 250
                Layout.maximumWidth: 300 - 90 - 5
                text: qsTr("Click the Browse button to expand the effect panel and browse.\n")
            }
        }
        TEWalkThroughText {
            Layout.preferredWidth: 250
            text: qsTr("Click again to expand the gallery even more. You can even manually drag the edge to adjust the size of the effect gallery.\n")
        }
    }

    TEWalkThroughPanel {
        id: stepSortAlpha
        objectName: "stepSortAlpha"
        opacity: 0
        yPos: 0
        xPos: walkthroughBase.presetPan.width + 8
        trianglePositionFromTop: 16
        currentStep: walkthroughBase.stepNumbers[10]
        maxSteps: walkthroughBase.stepCount
        title: qsTr("<strong>Sort Effects Options</strong></i>")
        rightButtonText: qsTr("Next")
        leftButtonText: qsTr("Close")
        onNext: walkthroughBase.state = "communityDropDown"
        onClose: walkthroughBase.end()

        // The row grows to the card's text block and the text wraps in what
        // is left of it beside the button.
        RowLayout {
            Layout.preferredWidth: 200
            Layout.fillWidth: true
            Image { source: "qrc:/TComponents/sortPresetButton.png" }
            Text {
                Layout.preferredWidth: 300
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("The sort button allows to sort your effects alphabetically by ascending or descending order.")
            }
        }
    }

    TEWalkThroughPanel {
        id: stepCommunityDropDown
        objectName: "stepCommunityDropDown"
        opacity: 0
        yPos: 0
        xPos: walkthroughBase.presetPan.width + 8
        trianglePositionFromTop: 16
        currentStep: walkthroughBase.stepNumbers[11]
        maxSteps: walkthroughBase.stepCount
        title: qsTr("<strong>Community</strong></i>")
        rightButtonText: qsTr("Next")
        leftButtonText: qsTr("Close")
        onNext: walkthroughBase.state = "categoryDropDown"
        onClose: walkthroughBase.end()

        Image { source: "qrc:/TComponents/communityPresetDropDown.png" }
        Text {
            Layout.preferredWidth: 300
            wrapMode: Text.WordWrap
            text: qsTr("You can use this dropdown to view local Effects, Effects from the Community or both.")
        }
    }

    TEWalkThroughPanel {
        id: stepCategoryDropDown
        objectName: "stepCategoryDropDown"
        opacity: 0
        yPos: 0
        xPos: walkthroughBase.presetPan.width + 8
        trianglePositionFromTop: 16
        currentStep: walkthroughBase.stepNumbers[12]
        maxSteps: walkthroughBase.stepCount
        title: qsTr("<strong>Category</strong></i>")
        rightButtonText: qsTr("Next")
        leftButtonText: qsTr("Close")
        onNext: walkthroughBase.state = "search"
        onClose: walkthroughBase.end()

        Image { source: "qrc:/TComponents/categoryDropDown.png" }
        Text {
            Layout.preferredWidth: 300
            wrapMode: Text.WordWrap
            text: qsTr("View Effects by category. You can view only your own creations under 'My Effects', and only Effects you've favorited under 'Favorite'.")
        }
    }

    TEWalkThroughPanel {
        id: stepSearch
        objectName: "stepSearch"
        opacity: 0
        yPos: 0
        xPos: walkthroughBase.presetPan.width + 8
        trianglePositionFromTop: 16
        currentStep: walkthroughBase.stepNumbers[13]
        maxSteps: walkthroughBase.stepCount
        title: qsTr("<strong>Search</strong></i>")
        rightButtonText: qsTr("Next")
        leftButtonText: qsTr("Close")
        onNext: walkthroughBase.state = "community3"
        onClose: walkthroughBase.end()

        Image { source: "qrc:/TComponents/searchBox.png" }
        Text {
            Layout.preferredWidth: 300
            wrapMode: Text.WordWrap
            text: qsTr("Search your chosen category and community for a specific Effect. If you're not sure what category your Effect is in you can change the category to 'All' to search all Effects")
        }
    }

    TEWalkThroughPanel {
        id: stepCommunity3
        objectName: "stepCommunity3"
        opacity: 0
        yPos: 30
        trianglePositionFromTop: stepBlendMode.height - 60
        currentStep: walkthroughBase.stepNumbers[14]
        maxSteps: walkthroughBase.stepCount
        title: qsTr("<strong>Using the Community</strong>")
        rightButtonText: qsTr("Next")
        leftButtonText: qsTr("Close")
        onNext: walkthroughBase.state = "community4"
        onClose: walkthroughBase.end()

        RowLayout {
            Layout.preferredWidth: 300
            Image {
                source: "qrc:/TComponents/icons/download-black.png"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
            }
            Item { Layout.preferredWidth: 10 }
            TEWalkThroughText {
                Layout.preferredWidth: 260
                text: qsTr("Click on the download icon to download Effects you love from the community.  Once downloaded you can even edit them and save your own versions.")
            }
        }
        RowLayout {
            Layout.preferredWidth: 300
            Image {
                source: "qrc:/TComponents/icons/favorite_heart_medium.png"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
            }
            Item { Layout.preferredWidth: 10 }
            TEWalkThroughText {
                Layout.preferredWidth: 260
                text: qsTr("Click the heart icon to favorite effects, they will then be found under the 'Favorite' category.")
            }
        }
    }

    TEWalkThroughPanel {
        id: stepCommunity4
        objectName: "stepCommunity4"
        opacity: 0
        triangle.visible: false
        currentStep: walkthroughBase.stepNumbers[15]
        maxSteps: walkthroughBase.stepCount
        title: walkthroughBase.loginTitle
        leftButtonText: qsTr("Restart Tutorial")
        rightButtonText: qsTr("Close")
        onNext: walkthroughBase.end()
        onClose: walkthroughBase.state = "effect"

        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("You can still download and favorite, but you have to be logged in to the Zanther Community to share effects")
        }
        RowLayout {
            Layout.preferredWidth: 300
            Image {
                source: "qrc:/TComponents/icons/share-black.png"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
            }
            Item { Layout.preferredWidth: 10 }
            TEWalkThroughText {
                Layout.preferredWidth: 260
                text: qsTr("Once logged in, click the share icon to share your Effects with the Community.")
            }
        }
        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("Effects created while logged in will sync automatically with your account, enabling you to view them on any machine you're logged in to.")
        }
        TEWalkThroughText {
            Layout.preferredWidth: 300
            text: qsTr("You must be logged in <strong>when creating</strong> Effects in order to sync them with your account.")
        }
    }

    states: [
        State {
            name: "effect"
            PropertyChanges { target: stepEffect; opacity: 1 }
            PropertyChanges { target: overlay; highlightedItem: walkthroughBase.presetPan }
            PropertyChanges { target: overlay.bottomPart; height: walkthroughBase.entry.bottomToolBar.height }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowEditing; checked: false }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowPreset; checked: true }
            PropertyChanges { target: tLogin; visible: false }
        },
        State {
            name: "params"
            PropertyChanges { target: stepParams; opacity: 1 }
            PropertyChanges { target: overlay; highlightedItem: walkthroughBase.entry.paramPan }
            PropertyChanges { target: overlay.bottomPart; height: walkthroughBase.entry.bottomToolBar.height }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowPreset; checked: false }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowEditing; checked: true }
            PropertyChanges { target: tLogin; visible: false }
        },
        // Not a step: the editing column with the masking panel folded, what
        // the steps from the first panel step to the blend mode share.
        State {
            name: "editingColumn"
            PropertyChanges { target: walkthroughBase.entry.actions.actShowPreset; checked: false }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowEditing; checked: true }
            PropertyChanges { target: walkthroughBase.entry.maskingPanel; state: "collapsed" }
            PropertyChanges { target: tLogin; visible: false }
        },
        State {
            name: "masking"
            extend: "maskingPanels"
            PropertyChanges { target: stepMasking; opacity: 1 }
            PropertyChanges { target: overlay; highlightedItem: walkthroughBase.entry.maskingPanel }
            PropertyChanges { target: walkthroughBase.entry.maskingPanel; state: "expanded" }
        },
        State {
            name: "blendMode"
            extend: "blendModePanels"
            PropertyChanges { target: stepBlendMode; opacity: 1 }
            PropertyChanges { target: overlay; highlightedItem: walkthroughBase.entry.bottomToolBar }
            PropertyChanges { target: overlay.topPart; height: overlay.highlightedItem.y }
        },
        State {
            name: "community0"
            PropertyChanges { target: stepCommunity0; opacity: 1 }
            PropertyChanges { target: overlay; highlightedItem: walkthroughBase.presetPan.topToolbar }
            PropertyChanges { target: overlay.topPart; y: 0; height: 0 }
            PropertyChanges { target: overlay.bottomPart; height: overlay.height - TC.heightTopBar }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowEditing; checked: false }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowPreset; checked: true }
            PropertyChanges { target: tLogin; visible: false }
        },
        State {
            name: "community1"
            extend: "community0"
            PropertyChanges { target: stepCommunity0; opacity: 0 }
            PropertyChanges { target: stepCommunity1; opacity: 1; xPos: walkthroughBase.presetPan.width + 8 }
            PropertyChanges { target: overlay.leftPart; width: overlay.width - walkthroughBase.entry.rightPanel.width }
        },
        State {
            name: "sortAlpha"
            extend: "community1"
            PropertyChanges { target: stepCommunity1; opacity: 0 }
            PropertyChanges { target: stepSortAlpha; opacity: 1 }
        },
        State {
            name: "communityDropDown"
            extend: "community1"
            PropertyChanges { target: stepCommunity1; opacity: 0 }
            PropertyChanges { target: stepCommunityDropDown; opacity: 1 }
        },
        State {
            name: "categoryDropDown"
            extend: "community1"
            PropertyChanges { target: stepCommunity1; opacity: 0 }
            PropertyChanges { target: stepCategoryDropDown; opacity: 1 }
        },
        State {
            name: "search"
            extend: "community1"
            PropertyChanges { target: stepCommunity1; opacity: 0 }
            PropertyChanges { target: stepSearch; opacity: 1 }
        },
        State {
            name: "community3"
            PropertyChanges { target: stepCommunity3; opacity: 1; xPos: walkthroughBase.presetPan.width + 8 }
            PropertyChanges { target: overlay; highlightedItem: walkthroughBase.presetPan }
            PropertyChanges { target: overlay.topPart; y: 0; height: 0 }
            PropertyChanges { target: overlay.bottomPart; height: walkthroughBase.entry.bottomToolBar.height }
            PropertyChanges { target: overlay.leftPart; width: overlay.width - walkthroughBase.entry.rightPanel.width }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowEditing; checked: false }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowPreset; checked: true }
            PropertyChanges { target: tLogin; visible: false }
        },
        State {
            name: "community4"
            // The call-out 20 from the left edge, the login box centred in
            // the room right of it (and shrunk where that is narrower), so
            // neither covers the other.
            PropertyChanges {
                target: stepCommunity4
                opacity: 1
                xPos: walkthroughBase.width - stepCommunity4.width - 20
                yPos: walkthroughBase.height * 0.5 - stepCommunity4.height * 0.5
            }
            PropertyChanges { target: tLogin; anchors.leftMargin: stepCommunity4.width + 40 }
            PropertyChanges { target: overlay; highlightedItem: null }
            PropertyChanges { target: overlay.leftPart; width: 0 }
            PropertyChanges { target: overlay.topPart; height: 0 }
            PropertyChanges { target: overlay.bottomPart; height: 0 }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowEditing; checked: false }
            PropertyChanges { target: walkthroughBase.entry.actions.actShowPreset; checked: true }
            PropertyChanges { target: tLogin; visible: true }
            PropertyChanges { target: tLogin.loginBgOverlay; visible: false }
        },
        State {
            name: "*"
            extend: "closingPanels"
            PropertyChanges { target: overlay; highlightedItem: null }
            PropertyChanges { target: overlay.bottomPart; height: 0 }
            PropertyChanges { target: walkthroughBase.entry.maskingPanel; state: "expanded"; effectVisible: false }
            PropertyChanges { target: teffect; maskType: 0 }
            PropertyChanges { target: tLogin; visible: false }
        }
    ]

    transitions: [
        Transition {
            to: "effect"
            ScriptAction {
                script: {
                    walkthroughBase.logStep("effect")
                    walkthroughBase.presetPan.setCurrentCategoryByIndex(3)
                }
            }
        },
        Transition {
            to: ["params"].concat(walkthroughBase.panelSteps.map(function(step) { return step.state }),
                                  ["masking", "blendMode", "community0"]).join(",")
            ScriptAction { script: walkthroughBase.logStep(walkthroughBase.state) }
        },
        Transition {
            to: "community1"
            ScriptAction {
                script: {
                    walkthroughBase.presetPan.clickExpandGalleryButton()
                    walkthroughBase.logStep("community1")
                }
            }
        },
        Transition {
            to: "community3"
            ScriptAction {
                script: {
                    walkthroughBase.logStep("community3")
                    walkthroughBase.presetPan.setCommunityDropDownToIndex(2)
                    walkthroughBase.presetPan.setCurrentCategoryByIndex(0)
                }
            }
        },
        Transition { to: "community4"; ScriptAction { script: tLogin.open(true) } },
        // The catch-all: every state without a transition of its own (the
        // four gallery tool steps and the closing state).
        Transition {
            to: "*"
            ScriptAction { script: walkthroughBase.presetPan.setCurrentCategoryByIndex(3) }
        }
    ]
}
