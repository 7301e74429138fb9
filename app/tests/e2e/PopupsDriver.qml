import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0

// Test root that plays a person who leaves a module's popup open while its
// Apply renders a photo on the node-editor edition, so that the module goes
// with the popup open: "big.jpg" opened (8000 x 6000, or one small enough that
// its Apply ends at once); the Image/Raw Adjust screen with a node and Clarity
// at full, a click on "Add.." and Apply while its menu is open; after a click
// on the photo and one on the chooser, the same screen again with a node and
// Clarity at full, and Apply while the node's blend-mode combo list is open;
// then the Lumora screen with Lumora Strength at 1 and Apply while the File
// menu is open; a last click on the photo, and Ctrl+Q (its question answered
// No). Each popup is opened by a click first, so that the output renders with
// it open however fast that is. Each click that follows a module's end is a
// "lookclick": the test program looks at the X display's popup windows, then
// clicks. Input, grabs and log lines as in E2eDriver.
LumoraDriver {
    id: popups

    // Counts the presses that reach the main window and lets them through.
    property var probe: null
    property int photoWidth: 0 // of the opened photo

    steps: popupSteps

    function lookThenClick(tag, item) {
        input("lookclick " + tag + " " + screenPoint(item, item.width / 2, item.height / 2))
    }

    // The chooser's card at that row; `lookTag` makes the click a lookclick.
    function chooseCard(row, name, lookTag, then) {
        var list = findChild(topLevel, "rightPanel").moduleListView
        waitFor(name + " card", function () { return list.itemAtIndex(row) !== null }, function () {
            var card = findChild(list.itemAtIndex(row), "card")
            scrollTo(card, name + " card", function () {
                if (lookTag)
                    lookThenClick(lookTag, card)
                else
                    clickOn(card)
                waitFor(name + " screen", function () { return main.currentEffect() !== null }, function () {
                    entry = findEntry(main.contentItem)
                    log(name + " screen")
                    var painted = function () {
                        waitSettledThen(name + " painted", then, function () { return inputWidth() === photoWidth })
                    }
                    // Screens with a start-up panel show it over the photo.
                    if (findShown(entry, "closeButton"))
                        closeWelcome(painted)
                    else
                        painted()
                })
            })
        })
    }

    // Apply with the popup open (applyWithPopupOpen); then the top-level
    // screen shows the result.
    function applyThenApplied(name, menu, opener, then) {
        applyWithPopupOpen(name, menu, opener, function () {
            var toolBar = findChild(topLevel, "mainToolBar")
            waitSettledThen("applied", function () {
                grab("applied after " + name, then)
            }, function () { return toolBar.imageText === "applied" && !topLevel.mainActions.imHistory.isBusy })
        })
    }

    // The Essential panel opened or closed by its title.
    function toggleEssential(state, then) {
        var panel = findChild(entry, "essentialPanel")
        clickOn(findChild(panel, "panelTitle"))
        waitFor("Essential " + state, function () { return panel.state === state }, then)
    }

    // An Essential slider at full, the panel closed again.
    function essentialAtFull(key) {
        return [
            function () { toggleEssential("expanded", nextStep) },
            function () { dragSlider(key, 1.0, key) },
            function () { toggleEssential("collapsed", nextStep) }
        ]
    }

    // A click on the photo after the module with the popup went: it reaches the window.
    function clickPhoto(name, then) {
        var presses = probe.presses
        lookThenClick("photo-after-" + name.replace(/ /g, "-"), findShown(topLevel, "imageview"))
        waitFor("photo clicked", function () { return probe.presses > presses }, function () {
            log("photo clicked after " + name)
            then()
        })
    }

    function nodeActions() {
        return findChild(entry, "nodeActions")
    }

    // A node in the adjust screen's tree, as its add-node menu entry adds it.
    function addNode(className, then) {
        nodeActions().addNode(className)
        waitSettledThen("node added", function () {
            log("node added " + className)
            then()
        }, function () { return entry.teffect.rootNode.childCount === 1 && findShown(entry, "showLayerOp") !== null })
    }

    // The node panel's layer operation shown, its blend-mode box in view.
    function showBlendBox(then) {
        var show = findShown(entry, "showLayerOp")
        scrollTo(show, "Show Layer Operation", function () {
            clickOn(show)
            waitFor("layer operation", function () { return findShown(entry, "blendBox") !== null }, function () {
                scrollTo(findShown(entry, "blendBox"), "Blend Mode", then, true)
            })
        }, true)
    }

    // The path, with the name of an Essential slider standing for the steps of essentialAtFull.
    readonly property var popupSteps: path.reduce(function (steps, step) {
        return steps.concat(typeof step === "string" ? essentialAtFull(step) : [step])
    }, [])

    readonly property var path: [
        function () {
            topLevel = entry
            probe = Qt.createQmlObject("import QtQuick 2.5; MouseArea { anchors.fill: parent; z: 100000; "
                                       + "property int presses: 0; onPressed: { ++presses; mouse.accepted = false } }",
                                       main.contentItem, "probe")
            closeWelcome(nextStep)
        },
        function () {
            log("open dialog")
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                photoWidth = TUtils.tsmatSize(topLevel.output).width
                log("opened " + photoWidth)
                nextStep()
            }, function () { return TUtils.tsmatSize(topLevel.output).width > 0 })
        },
        function () { chooseCard(0, "Adjust", "", nextStep) },
        function () { addNode("NBrightnessContrast", nextStep) },
        "clarity",
        function () {
            applyThenApplied("add-node menu", nodeActions().menuAddNode, button("btAdd"), nextStep)
        },
        function () { clickPhoto("add-node menu", nextStep) },
        function () { chooseCard(0, "Adjust", "chooser-after-add-node-menu", nextStep) },
        function () { addNode("NBrightnessContrast", nextStep) },
        "clarity",
        function () { showBlendBox(nextStep) },
        function () {
            var box = button("blendBox")
            applyThenApplied("combo list", box.__popup, box, nextStep)
        },
        function () { clickPhoto("combo list", nextStep) },
        function () { chooseCard(5, "Lumora", "chooser-after-combo-list", nextStep) },
        function () { dragSlider("sradius", 1.0, "strength") },
        function () {
            var menu = entry.mainMenu.menus[0]
            applyThenApplied("File menu", menu, menu.__visualItem, nextStep)
        },
        function () { clickPhoto("File menu", nextStep) },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
        }
    ]
}
