import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import TComponents 1.0
import TEVelarte 1.0

// The guided tour over a recording module: the frame's members it reads and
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
        property url source: "qrc:/TEVelarte/TModuleEntry.qml"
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
            property alias strokePanel: stroke
            property alias colorPanel: color
            property alias lightingPanel: lighting
            property alias texturePanel: texture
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
                        TParamPanel { id: stroke; panelTitle: "STROKE" }
                        TParamPanel { id: color; panelTitle: "COLOR"; state: "collapsed" }
                        TParamPanel { id: lighting; panelTitle: "LIGHTING"; state: "collapsed" }
                        TParamPanel { id: texture; panelTitle: "TEXTURE"; state: "collapsed" }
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
        name: "VelarteWalkThrough"
        when: windowShown

        property var tour: null

        readonly property var steps: [
            { state: "effect", panel: "stepEffect", number: 1, highlight: gallery, gallery: true },
            { state: "params", panel: "stepParams", number: 2, highlight: editing, gallery: false },
            { state: "stroke", panel: "stepStroke", number: 3, highlight: stroke, gallery: false },
            { state: "color", panel: "stepColor", number: 4, highlight: color, gallery: false },
            { state: "lighting", panel: "stepLighting", number: 5, highlight: lighting, gallery: false },
            { state: "texture", panel: "stepTexture", number: 6, highlight: texture, gallery: false },
            { state: "masking", panel: "stepMasking", number: 7, highlight: masking, gallery: false },
            { state: "blendMode", panel: "stepBlendMode", number: 8, highlight: bottomBar, gallery: false },
            { state: "community0", panel: "stepCommunity0", number: 9, highlight: galleryBar, gallery: true },
            { state: "community1", panel: "stepCommunity1", number: 10, highlight: galleryBar, gallery: true },
            { state: "sortAlpha", panel: "stepSortAlpha", number: 10, highlight: galleryBar, gallery: true },
            { state: "communityDropDown", panel: "stepCommunityDropDown", number: 10, highlight: galleryBar, gallery: true },
            { state: "categoryDropDown", panel: "stepCategoryDropDown", number: 10, highlight: galleryBar, gallery: true },
            { state: "search", panel: "stepSearch", number: 10, highlight: galleryBar, gallery: true },
            { state: "community3", panel: "stepCommunity3", number: 12, highlight: gallery, gallery: true },
            { state: "community4", panel: "stepCommunity4", number: 1, highlight: null, gallery: true }
        ]

        function init() {
            gallery.calls = []
            rightColumn.width = 320
            teffect.maskType = 2
            masking.effectVisible = true
            stroke.state = "expanded"
            color.state = "collapsed"
            lighting.state = "collapsed"
            texture.state = "expanded"
            masking.state = "collapsed"
            actionSet.actShowPreset.checked = true
            tLogin.visible = true
            walkThroughLoader.source = "qrc:/TEVelarte/TWalkThrough.qml"
            tour = walkThroughLoader.item
            verify(tour)
            tour.walkThroughFinish.connect(function() { walkThroughLoader.source = "" })
            finishSpy.target = tour
            finishSpy.clear()
        }

        function cleanup() {
            walkThroughLoader.source = ""
            tour = null
            moduleArea.height = Qt.binding(function() { return window.height })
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
            verify(findChild(tour, "overlay").visible)
            compare(findChild(tour, "overlayBottom").height, 100, "the hole reaches the bottom tool bar")
            compare(findChild(tour, "overlayTop").height, 51)
            compare(findChild(tour, "overlayLeft").width, window.width - 320)
            compare(gallery.calls, ["category 3"], "no step transition, only the completion's category")
            compare(gallery.currentIndex, 0)
            verify(!tLogin.visible)
        }

        // Next through all sixteen steps: each shows only its own call-out,
        // its step number and highlight, and the column it names.
        function test_next_walks_through_every_step_and_closes() {
            for (var i = 0; i < steps.length; ++i) {
                var step = steps[i]
                compare(tour.state, step.state)
                tryCompare(panel(step.panel), "opacity", 1)
                tryVerify(function() { return shownPanels().length === 1 }, 1000, step.state + " shows one call-out")
                compare(panel(step.panel).currentStep, step.number, step.state)
                compare(findChild(tour, "overlay").highlightedItem, step.highlight, step.state)
                compare(actionSet.actShowPreset.checked, step.gallery, step.state)
                if (i < steps.length - 1)
                    panel(step.panel).next()
            }
            compare(gallery.calls, ["category 3", "expand", "category 3", "category 3", "category 3", "category 3",
                                    "community 2", "category 0"])
            verify(tLogin.visible, "the last step shows the login window")
            verify(!tLogin.loginBgOverlay.visible, "without its dimming background")
            var overlay = findChild(tour, "overlay")
            verify(!overlay.visible)
            compare(findChild(tour, "overlayLeft").width, 0)
            compare(findChild(tour, "overlayTop").height, 0)
            compare(findChild(tour, "overlayBottom").height, 0)
            compare(panel("stepCommunity4").rightButtonText, "Close")
            panel("stepCommunity4").next()
            compare(finishSpy.count, 1)
            compare(walkThroughLoader.source, "", "the loader destroyed the tour")
            checkClosingState()
        }

        function checkClosingState() {
            compare(stroke.state, "expanded")
            compare(color.state, "expanded")
            compare(lighting.state, "expanded")
            compare(masking.state, "expanded")
            compare(texture.state, "expanded", "the texture panel as before the tour")
            verify(!masking.effectVisible)
            compare(teffect.maskType, 0)
            verify(!tLogin.visible)
            verify(actionSet.actShowPreset.checked, "the column as before the tour")
        }

        function test_close_from_any_step_data() {
            var rows = []
            for (var i = 0; i < steps.length - 1; ++i)
                rows.push({ tag: steps[i].state, index: i })
            return rows
        }

        function test_close_from_any_step(row) {
            for (var i = 0; i < row.index; ++i)
                panel(steps[i].panel).next()
            compare(tour.state, steps[row.index].state)
            var callsBefore = gallery.calls.length
            var last = tour
            panel(steps[row.index].panel).close()
            compare(last.state, "*", "the closing state comes before the signal")
            compare(finishSpy.count, 1)
            compare(gallery.calls[callsBefore], "category 3")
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
            var width = rightColumn.width
            for (i = 0; i < 9; ++i)
                panel(steps[i].panel).next()
            compare(tour.state, "community1")
            compare(rightColumn.width, 2 * width, "the expand action runs once per entry")
        }

        function test_editing_panel_advances_only_step_one() {
            actionSet.actShowEditing.checked = true
            compare(tour.state, "params")
            panel("stepParams").next()
            actionSet.actShowPreset.checked = true
            actionSet.actShowEditing.checked = true
            compare(tour.state, "stroke")
        }

        function test_steps_restore_what_they_do_not_name() {
            for (var i = 0; i < 7; ++i)
                panel(steps[i].panel).next()
            compare(tour.state, "blendMode")
            compare(texture.state, "expanded", "masking and blendMode leave texture as before stroke")
            panel("stepBlendMode").next()
            compare(stroke.state, "expanded")
            compare(color.state, "collapsed")
            compare(masking.state, "collapsed")
        }

        function test_fitting_lifts_a_call_out_by_hundreds() {
            moduleArea.height = 500
            var probe = { yPos: 300, height: 250 }
            verify(!tour.willFitOnScreen(probe))
            tour.fitOnScreen(probe)
            compare(probe.yPos, 200)
            probe = { yPos: 250, height: 250 }
            verify(!tour.willFitOnScreen(probe), "ending on the bottom edge does not fit")
            tour.fitOnScreen(probe)
            compare(probe.yPos, 150)
            moduleArea.height = Qt.binding(function() { return window.height })
        }

        // In a short host the Texture and Mask call-outs rise by hundreds,
        // once, when the tour is created, until they end above the bottom.
        function test_texture_and_mask_call_outs_fit_a_short_host() {
            walkThroughLoader.source = ""
            moduleArea.height = 420
            walkThroughLoader.source = "qrc:/TEVelarte/TWalkThrough.qml"
            tour = walkThroughLoader.item
            var rows = [{ name: "stepTexture", declared: 300 }, { name: "stepMasking", declared: 170 }]
            for (var i = 0; i < rows.length; ++i) {
                var callout = panel(rows[i].name)
                verify(callout.yPos < rows[i].declared, rows[i].name + " was lifted")
                compare((rows[i].declared - callout.yPos) % 100, 0, rows[i].name + " by hundreds")
                verify(tour.willFitOnScreen(callout), rows[i].name + " fits")
                verify(callout.yPos + 100 + callout.height >= 420, rows[i].name + " lifted no further than needed")
                rows[i].lifted = callout.yPos
            }
            moduleArea.height = 900
            for (i = 0; i < rows.length; ++i)
                compare(panel(rows[i].name).yPos, rows[i].lifted, rows[i].name + ": a later resize moves nothing")
        }

        function test_blend_mode_call_out_points_at_the_bottom_bar() {
            for (var i = 0; i < 7; ++i)
                panel(steps[i].panel).next()
            var callout = panel("stepBlendMode")
            compare(callout.yPos, Math.floor(bottomBar.y - callout.height + 30))
            compare(findChild(tour, "overlayTop").height, bottomBar.y)
            compare(callout.trianglePositionFromTop, Math.floor(callout.height - 30))
        }
    }
}
