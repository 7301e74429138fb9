import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import TELumora 1.0

// The Lumora guided tour over a recording module: the frame's members it reads and
// writes (panels, gallery, tool bars, the Editing/Preset actions), an effect
// with a mask type and the login window, all found by the names the tour
// uses. The tour is loaded as the frame's tour loader does.
Item {
    id: window

    width: 1400
    height: 900

    property real fontSizeStd: 11

    QtObject {
        id: moduleLoader
        property var item: _top
        property url source: "qrc:/TELumora/TModuleEntry.qml"
    }

    QtObject {
        id: teffect
        property int maskType: 2
    }

    Item {
        id: moduleArea
        width: parent.width
        height: parent.height

        Item {
            id: _top
            anchors.fill: parent

            readonly property bool editingPanelActive: actionSet.actShowEditing.checked
            property alias actions: actionSet
            property alias presetPan: gallery
            property alias paramPan: editing
            property alias rightPanel: rightColumn
            property alias bottomToolBar: bottomBar
            property alias lumora1Panel: lumora1
            property alias lumora2Panel: lumora2
            property alias colorPanel: color
            property alias finalPanel: finalTouches
            property alias maskingPanel: masking

            QtObject {
                id: actionSet
                property ExclusiveGroup group: ExclusiveGroup {}
                property Action actShowEditing: Action { checkable: true; exclusiveGroup: actionSet.group }
                property Action actShowPreset: Action { checkable: true; checked: true; exclusiveGroup: actionSet.group }
            }

            Item {
                id: rightColumn
                x: parent.width - width
                width: 320
                height: parent.height - 51
                y: 51

                Item {
                    id: gallery
                    property int currentIndex: -1
                    property var calls: []
                    property alias topToolbar: galleryBar
                    anchors.fill: parent
                    Item { id: galleryBar; width: parent.width; height: 51 }
                    function setCurrentCategoryByIndex(i) { calls.push("category " + i) }
                    function setCommunityDropDownToIndex(i) { calls.push("community " + i) }
                    function clickExpandGalleryButton() {
                        calls.push("expand")
                        rightColumn.width = 2 * rightColumn.width
                    }
                }
                Item {
                    id: editing
                    anchors.fill: parent
                    Column {
                        TParamPanel { id: lumora1; panelTitle: "Primary Lumora" }
                        TParamPanel { id: lumora2; panelTitle: "Secondary Lumora" }
                        TParamPanel { id: color; panelTitle: "COLOR"; state: "collapsed" }
                        TParamPanel { id: finalTouches; panelTitle: "Finishing Touches" }
                        TParamPanel { id: masking; panelTitle: "Masking"; state: "collapsed"; showEye: true; effectVisible: true }
                    }
                }
                Item { id: bottomBar; y: parent.height - 100; width: parent.width; height: 100 }
            }

            Loader {
                id: walkThroughLoader
                anchors.fill: parent
                z: 4000
            }
        }
    }

    Item {
        id: tLogin
        property alias loginBgOverlay: loginBg
        x: 900
        visible: false
        function open(bOpen) {
            visible = bOpen
            loginBg.visible = bOpen
        }
        Rectangle { id: loginBg; visible: false }
    }

    SignalSpy {
        id: finishSpy
        signalName: "walkThroughFinish"
    }

    TestCase {
        name: "LumoraWalkThrough"
        when: windowShown

        property var tour: null

        readonly property var steps: [
            { state: "effect", panel: "stepEffect", highlight: gallery, gallery: true, open: null },
            { state: "params", panel: "stepParams", highlight: editing, gallery: false, open: null },
            { state: "lumora1", panel: "stepLumora1", highlight: lumora1, gallery: false, open: lumora1 },
            { state: "lumora2", panel: "stepLumora2", highlight: lumora2, gallery: false, open: lumora2 },
            { state: "color", panel: "stepColor", highlight: color, gallery: false, open: color },
            { state: "final", panel: "stepFinal", highlight: finalTouches, gallery: false, open: finalTouches },
            { state: "masking", panel: "stepMasking", highlight: masking, gallery: false, open: masking },
            { state: "blendMode", panel: "stepBlendMode", highlight: bottomBar, gallery: false, open: null },
            { state: "community0", panel: "stepCommunity0", highlight: galleryBar, gallery: true, open: null },
            { state: "community1", panel: "stepCommunity1", highlight: galleryBar, gallery: true, open: null },
            { state: "sortAlpha", panel: "stepSortAlpha", highlight: galleryBar, gallery: true, open: null },
            { state: "communityDropDown", panel: "stepCommunityDropDown", highlight: galleryBar, gallery: true, open: null },
            { state: "categoryDropDown", panel: "stepCategoryDropDown", highlight: galleryBar, gallery: true, open: null },
            { state: "search", panel: "stepSearch", highlight: galleryBar, gallery: true, open: null },
            { state: "community3", panel: "stepCommunity3", highlight: gallery, gallery: true, open: null },
            { state: "community4", panel: "stepCommunity4", highlight: null, gallery: true, open: null }
        ]
        readonly property var parameterPanels: [lumora1, lumora2, color, finalTouches, masking]

        function init() {
            moduleArea.height = Qt.binding(function() { return window.height })
            gallery.calls = []
            rightColumn.width = 320
            teffect.maskType = 2
            masking.effectVisible = true
            lumora1.state = "expanded"
            lumora2.state = "expanded"
            color.state = "collapsed"
            finalTouches.state = "expanded"
            masking.state = "collapsed"
            actionSet.actShowPreset.checked = true
            tLogin.visible = true
            load()
        }

        function load() {
            walkThroughLoader.source = "qrc:/TELumora/TWalkThrough.qml"
            tour = walkThroughLoader.item
            verify(tour)
            tour.walkThroughFinish.connect(function() { walkThroughLoader.source = "" })
            finishSpy.target = tour
            finishSpy.clear()
        }

        function cleanup() {
            walkThroughLoader.source = ""
            tour = null
        }

        function panel(name) {
            return findChild(tour, name)
        }

        function shownPanels() {
            var shown = []
            for (var i = 0; i < steps.length; ++i) {
                if (panel(steps[i].panel).opacity > 0)
                    shown.push(steps[i].panel)
            }
            return shown
        }

        function test_opening_shows_step_one_over_the_gallery() {
            compare(tour.state, "effect")
            compare(shownPanels(), ["stepEffect"], "the others are hidden at once")
            compare(findChild(tour, "overlay").highlightedItem, gallery)
            compare(findChild(tour, "overlayBottom").height, 100, "the hole reaches the bottom tool bar")
            compare(findChild(tour, "overlayTop").height, 51)
            compare(findChild(tour, "overlayLeft").width, window.width - 320)
            compare(gallery.calls, ["category 3"], "no step script, only the completion's category")
            compare(gallery.currentIndex, 0)
            verify(!tLogin.visible)
        }

        // Next through all sixteen steps: each shows only its own call-out
        // with its number of 16, its highlight, the column it names and the
        // one parameter panel it opens.
        function test_next_walks_through_every_step_and_closes() {
            for (var i = 0; i < steps.length; ++i) {
                var step = steps[i]
                compare(tour.state, step.state)
                tryCompare(panel(step.panel), "opacity", 1)
                tryVerify(function() { return shownPanels().length === 1 }, 1000, step.state + " shows one call-out")
                compare(panel(step.panel).currentStep, i + 1, step.state)
                compare(panel(step.panel).maxSteps, 16, step.state)
                compare(findChild(tour, "overlay").highlightedItem, step.highlight, step.state)
                compare(actionSet.actShowPreset.checked, step.gallery, step.state)
                if (step.open) {
                    for (var p = 0; p < parameterPanels.length; ++p)
                        compare(parameterPanels[p].state, parameterPanels[p] === step.open ? "expanded" : "collapsed",
                                step.state + " panel " + p)
                }
                if (i < steps.length - 1)
                    panel(step.panel).next()
            }
            compare(gallery.calls, ["category 3", "expand", "category 3", "category 3", "category 3", "category 3",
                                    "community 2", "category 0"], "steps 10 to 15 drive the gallery")
            verify(tLogin.visible, "the last step shows the login window")
            verify(!tLogin.loginBgOverlay.visible, "without its dimming background")
            verify(!findChild(tour, "overlay").visible)
            compare(findChild(tour, "overlayLeft").width, 0)
            compare(findChild(tour, "overlayTop").height, 0)
            compare(findChild(tour, "overlayBottom").height, 0)
            compare(panel("stepCommunity4").leftButtonText, "Restart Tutorial")
            compare(panel("stepCommunity4").rightButtonText, "Close")
            panel("stepCommunity4").next()
            compare(finishSpy.count, 1)
            compare(walkThroughLoader.source, "", "the loader destroyed the tour")
            checkClosingState()
        }

        function checkClosingState() {
            compare(color.state, "expanded")
            compare(masking.state, "expanded")
            compare(lumora1.state, "expanded", "the primary panel as before the tour")
            compare(finalTouches.state, "expanded", "the finishing panel as before the tour")
            verify(!masking.effectVisible)
            compare(teffect.maskType, 0)
            verify(!tLogin.visible)
            verify(actionSet.actShowPreset.checked, "the column as before the tour")
        }

        function test_close_from_step_five() {
            for (var i = 0; i < 4; ++i)
                panel(steps[i].panel).next()
            compare(tour.state, "color")
            var callsBefore = gallery.calls.length
            var last = tour
            panel("stepColor").close()
            compare(last.state, "*", "the closing state comes before the signal")
            compare(finishSpy.count, 1)
            compare(gallery.calls.slice(callsBefore), ["category 3"])
            checkClosingState()
        }

        function test_restart_from_the_last_step() {
            for (var i = 0; i < steps.length - 1; ++i)
                panel(steps[i].panel).next()
            gallery.currentIndex = 5
            panel("stepCommunity4").close()
            compare(tour.state, "effect")
            compare(finishSpy.count, 0)
            verify(!tLogin.visible)
            tryCompare(panel("stepEffect"), "opacity", 1)
            compare(gallery.currentIndex, 5, "the creation's gallery selection is not repeated")
            compare(gallery.calls[gallery.calls.length - 1], "category 3")
        }

        function test_editing_panel_advances_only_step_one() {
            actionSet.actShowEditing.checked = true
            compare(tour.state, "params")
            panel("stepParams").next()
            actionSet.actShowPreset.checked = true
            actionSet.actShowEditing.checked = true
            compare(tour.state, "lumora1")
        }

        function test_blend_mode_leaves_the_finishing_panel() {
            for (var i = 0; i < 5; ++i)
                panel(steps[i].panel).next()
            compare(tour.state, "final")
            panel("stepFinal").next()
            panel("stepMasking").next()
            compare(tour.state, "blendMode")
            compare(finalTouches.state, "expanded", "not assigned by blendMode: back to its value before the tour")
            compare(lumora1.state, "collapsed")
            var callout = panel("stepBlendMode")
            compare(callout.yPos, Math.floor(bottomBar.y - callout.height + 30))
            compare(findChild(tour, "overlayTop").height, bottomBar.y)
        }

        // In a short host the Mask call-out rises by hundreds until it fits:
        // 170, 70, then -30 for a call-out between 230 and 300 high.
        function test_mask_call_out_fits_a_short_host() {
            cleanup()
            moduleArea.height = 300
            load()
            var callout = panel("stepMasking")
            verify(callout.height > 230 && callout.height <= 300, "the call-out is " + callout.height + " high")
            compare(callout.yPos, -30)
            verify(tour.willFitOnScreen(callout))
            verify(!tour.willFitOnScreen({ yPos: 50, height: 250 }), "ending on the bottom edge does not fit")
            moduleArea.height = 600
            compare(callout.yPos, -30, "a later resize moves nothing")
        }
    }
}
