import QtQuick 2.5
import QtTest 1.1
import ZnAppDelegate 1.0
import TComponents 1.0
import FrameTest 1.0

// The welcome screen and the guided tour of a module on the frame, the about
// dialog, and the frame's small helpers.
TestShell {
    id: shell

    // The effect the debug panel finds by name.
    property RecordingEffect teffect: RecordingEffect {}

    Component {
        id: calloutHost
        Item {
            width: 1000
            height: 300
            property alias sideCallout: side
            property alias bottomCallout: bottom
            TEWalkThroughPanel {
                id: side
                Rectangle { width: 200; height: 600 }
            }
            TEWalkThroughPanelBottom {
                id: bottom
            }
        }
    }

    // A side call-out of a given content height and offsets in a short area.
    Component {
        id: fitHost
        Item {
            property alias callout: fitted
            property alias contentHeight: content.height
            property alias yPos: fitted.yPos
            property alias xPos: fitted.xPos
            width: 1000
            height: 300
            TEWalkThroughPanel {
                id: fitted
                Rectangle { id: content; width: 200 }
            }
        }
    }

    Component {
        id: progressComponent
        TEWalkThroughProgress {
            width: 318
            height: 4
        }
    }

    Component {
        id: debugComponent
        TEModuleDebugPanel {}
    }

    Component {
        id: bottomPanelComponent
        TEModuleParamEditingBottomPanel {}
    }

    TestCase {
        name: "FrameWelcomeAndTour"
        when: windowShown

        property var entry: null

        function load(mode, showStartup) {
            shell.appDelegate.editorMode = mode
            shell.settings.showStartupWindow = showStartup
            entry = shell.load("TFrameTest")
            verify(entry)
        }

        function cleanup() {
            shell.unload()
            entry = null
        }

        function startup() {
            return findChild(entry, "TStartup_TFrameTest")
        }

        function tour() {
            return findChild(entry, "walkthroughBase")
        }

        function test_welcome_screen_follows_the_startup_setting() {
            load(ZnAppDelegate.Standalone, false)
            verify(startup(), "the screen is created")
            verify(!startup().visible, "but not shown")
            shell.unload()
            load(ZnAppDelegate.Standalone, true)
            verify(startup().visible)
            verify(startup().enabled)
            verify(findChild(startup(), "startPage").visible)
            verify(!findChild(startup(), "hostPage").visible)
        }

        function test_host_modes_offer_only_the_tour_data() {
            return [{ tag: "host filter", mode: ZnAppDelegate.PhotoshopPlugin },
                    { tag: "external editor", mode: ZnAppDelegate.ExternalEditor }]
        }

        function test_host_modes_offer_only_the_tour(data) {
            load(data.mode, true)
            verify(!findChild(startup(), "startPage").visible)
            verify(findChild(startup(), "hostPage").visible)
        }

        function test_close_and_browse_hide_the_box_only() {
            load(ZnAppDelegate.Standalone, true)
            var box = findChild(startup(), "welcomeBox")
            findChild(startup(), "closeButton").clicked()
            verify(!box.visible)
            verify(startup().visible, "the screen itself stays")
            shell.unload()
            load(ZnAppDelegate.Standalone, true)
            var opened = 0
            shell.global.actNewProject.triggered.connect(function() { opened++ })
            findChild(startup(), "browseButton").clicked()
            verify(!findChild(startup(), "welcomeBox").visible)
            compare(opened, 1, "the open-image action runs")
        }

        function test_show_on_startup_toggles_the_setting_only() {
            load(ZnAppDelegate.Standalone, true)
            var box = findChild(startup(), "welcomeBox")
            findChild(startup(), "startupCheckBox").clicked()
            compare(shell.settings.showStartupWindow, false, "a click stores the negation")
            verify(startup().visible, "the current screen is unchanged")
            verify(box.visible)
        }

        function test_tour_from_the_welcome_screen_runs_and_unloads() {
            load(ZnAppDelegate.Standalone, true)
            var screen = startup()
            var tourButton = findChild(findChild(screen, "startPage"), "tourButton")
            tourButton.clicked()
            verify(!screen.visible, "the welcome screen hides")
            var base = tour()
            verify(base, "the tour is loaded")
            verify(base.visible)
            compare(base.state, "effect")
            var first = findChild(base, "stepEffect")
            var second = findChild(base, "stepParams")
            verify(findChild(first, "rightButton").enabled)
            tryCompare(second, "opacity", 0)
            verify(!findChild(second, "rightButton").enabled, "a hidden call-out takes no clicks")
            verify(!findChild(second, "leftButton").visible, "an empty text hides the button")
            findChild(first, "rightButton").clicked()
            compare(base.state, "params")
            findChild(second, "rightButton").clicked()
            tryVerify(function() { return tour() === null }, 1000, "the tour unloads when it finishes")
        }

        function test_product_tour_twice_keeps_the_running_tour() {
            load(ZnAppDelegate.Standalone, false)
            var menu = entry.mainMenu
            menu.startWalkthrough()
            var base = tour()
            verify(base)
            base.state = "params"
            menu.startWalkthrough()
            compare(tour(), base, "the same tour")
            compare(tour().state, "params", "at the step reached")
            base.walkThroughFinish()
            tryVerify(function() { return tour() === null })
            menu.startWalkthrough()
            compare(tour().state, "effect", "a new start begins again")
        }

        function test_callout_placement_and_progress() {
            var host = createTemporaryObject(calloutHost, shell)
            compare(host.width - (host.sideCallout.x + host.sideCallout.width), 350, "xPos 0 stands 350 from the right")
            host.sideCallout.xPos = 1
            compare(host.width - (host.sideCallout.x + host.sideCallout.width), 1)
            compare(host.sideCallout.height, 300, "a tall call-out stops at the area's height")
            compare(host.bottomCallout.x, 10)
            compare(host.height - (host.bottomCallout.y + host.bottomCallout.height), 110)
            compare(host.bottomCallout.maxSteps, 6)
            var bar = createTemporaryObject(progressComponent, shell, { currentProgress: 1, maxProgress: 12 })
            fuzzyCompare(bar.children[0].width, 318 / 12, 1e-6)
            bar.currentProgress = 12
            compare(bar.children[0].width, 318)
        }

        // The painted box of an item in the host's coordinates.
        function paintedBox(item, host) {
            var a = item.mapToItem(host, 0, 0)
            var b = item.mapToItem(host, item.width, item.height)
            return { left: a.x, top: a.y, right: b.x, bottom: b.y }
        }

        function test_callouts_stay_inside_their_area_data() {
            return [
                { tag: "placed as asked", yPos: 50, xPos: 0, contentHeight: 50, top: 50, right: 650, scaled: false },
                { tag: "at the top edge", yPos: 0, xPos: 0, contentHeight: 50, top: 8, right: 650, scaled: false },
                { tag: "above the area", yPos: -30, xPos: 0, contentHeight: 50, top: 8, right: 650, scaled: false },
                { tag: "below the area", yPos: 250, xPos: 0, contentHeight: 50, bottom: 292, right: 650, scaled: false },
                { tag: "left of the area", yPos: 50, xPos: 900, contentHeight: 50, top: 50, left: 0, scaled: false },
                { tag: "taller than the area", yPos: 80, xPos: 0, contentHeight: 600, top: 8, bottom: 292, right: 650,
                  scaled: true }
            ]
        }

        // Whatever its offsets and content, the card and both its buttons
        // are drawn inside the area, a margin off the top and bottom edges;
        // where it fits it stands where its offsets put it.
        function test_callouts_stay_inside_their_area(data) {
            var host = createTemporaryObject(fitHost, shell,
                                             { yPos: data.yPos, xPos: data.xPos, contentHeight: data.contentHeight })
            var callout = host.callout
            var drawn = findChild(callout, "card")
            var card = paintedBox(drawn, host)
            if (data.top !== undefined)
                fuzzyCompare(card.top, data.top, 1e-6, "top")
            if (data.bottom !== undefined)
                fuzzyCompare(card.bottom, data.bottom, 1e-6, "bottom")
            if (data.right !== undefined)
                fuzzyCompare(card.right, data.right, 1e-6, "right")
            if (data.left !== undefined)
                fuzzyCompare(card.left, data.left, 1e-6, "left")
            compare(drawn.scale < 1, data.scaled, "scaled " + drawn.scale)
            compare(callout.yPos, data.yPos, "the offset itself is kept")
            var boxes = [card, paintedBox(findChild(callout, "leftButton"), host),
                         paintedBox(findChild(callout, "rightButton"), host)]
            for (var i = 0; i < boxes.length; ++i) {
                verify(boxes[i].left >= 0 && boxes[i].right <= host.width, "across, box " + i)
                verify(boxes[i].top >= 8 - 1e-6 && boxes[i].bottom <= host.height - 8 + 1e-6, "down, box " + i)
            }
        }

        function test_about_dialog_names_the_application() {
            load(ZnAppDelegate.Standalone, false)
            var dialog = null
            for (var i = 0; i < entry.data.length; i++) {
                if (entry.data[i].toString().indexOf("TAboutDialog") === 0)
                    dialog = entry.data[i]
            }
            verify(dialog, "the frame holds its about dialog")
            verify(!dialog.visible)
            compare(dialog.title, "About Zanther Velarte 2")
            compare(findChild(dialog.contentItem, "versionLine").text, "Zanther Velarte 2 Version 2.0.5")
        }

        function test_menu_login_logout_and_about() {
            load(ZnAppDelegate.Standalone, false)
            var community = entry.mainMenu.communityMenu
            var login = community.items[0]
            var logout = community.items[1]
            shell.database.user.authed = false
            verify(login.visible && !logout.visible)
            shell.database.user.authed = true
            verify(!login.visible && logout.visible)
            logout.trigger()
            verify(login.visible && !logout.visible, "logging out shows Login again")
            var help = entry.mainMenu.menus[3]
            help.items[0].trigger()
            var about = null
            for (var i = 0; i < entry.data.length; i++) {
                if (entry.data[i].toString().indexOf("TAboutDialog") === 0)
                    about = entry.data[i]
            }
            verify(about.visible, "About shows the dialog")
            about.visible = false
            var file = entry.mainMenu.menus[0]
            compare(file.items[1].text, "Save As...")
            verify(!file.items[1].enabled, "Save As needs an image")
        }

        function test_debug_panel_line_comparison_data() {
            return [
                { tag: "last line differs", a: "a\nb\nc", b: "a\nb\nd", result: [2] },
                { tag: "added lines", a: "a\nb", b: "a\nb\nc\nd", result: [] },
                { tag: "both empty", a: "", b: "", result: [] },
                { tag: "empty against one line", a: "", b: "x", result: [0] },
                { tag: "line ends", a: "a\r\nb\r\nc", b: "a\nb\nc", result: [] }
            ]
        }

        function test_debug_panel_line_comparison(data) {
            load(ZnAppDelegate.Standalone, false)
            var panel = createTemporaryObject(debugComponent, shell)
            verify(findChild(panel, "teffectText").text.indexOf("opacity") >= 0, "the dump lists the parameters")
            compare(panel.compareTwoStringsAndReturnLineNumbersWhereTheyAreDifferent(data.a, data.b), data.result)
            verify(!panel.contains(2, ["2"]), "strict equality")
            verify(panel.contains(2, [1, 2]))
        }

        function test_colour_functions() {
            var panel = createTemporaryObject(bottomPanelComponent, shell)
            compare(panel.componentToHex(0), "00")
            compare(panel.componentToHex(255), "ff")
            compare(panel.rgbToHexString(255, 0, 0), "#ff0000")
            compare(panel.hsv_to_rgb(1, 1, 1), { "r": 255, "g": 0, "b": 0 })
            compare(panel.hsv_to_rgb({ "h": 1 / 3, "s": 1, "v": 1 }), { "r": 0, "g": 255, "b": 0 })
            compare(panel.lumositySliderValueToRGBString(0.5), "#808080")
            compare(panel.hueSliderValueToRGBString(2 / 3), "#0000ff")
        }
    }
}
