import QtQuick 2.5
import QtQuick.Dialogs 1.2
import TBase 1.0

// Test root that plays a person who leaves a module's popup open while its
// Apply renders an 8000 x 6000 photo on the node-editor edition, so that the
// module goes with the popup open: "big.jpg" opened; the Image/Raw Adjust
// screen with a node and Clarity at full, Apply, and a click on "Add.." as
// soon as the output renders; after a click on the photo and one on the
// chooser, the same screen again with a node and Clarity at full, and the
// node's blend-mode combo list opened during Apply; then the Lumora screen
// with Lumora Strength at 1 and the File menu opened during Apply; a last
// click on the photo, and Ctrl+Q (its question answered No). Each click that follows a module's end is a "lookclick":
// the test program looks at the X display's popup windows, then clicks.
// Input, grabs and log lines as in E2eDriver.
LumoraDriver {
    id: popups

    // Counts the presses that reach the main window and lets them through.
    property var probe: null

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
                        waitSettledThen(name + " painted", then, function () { return inputWidth() === 8000 })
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

    // Apply, and as soon as the output renders the popup opened; the module
    // goes with the popup open, and the top-level screen shows the result.
    function applyWithPopupOpen(name, opener, isOpen, then) {
        var effect = entry.teffect
        var apply = button("applyButton")
        var busySeen = false
        effect.isBusyChanged.connect(function () {
            if (effect.isBusy && !busySeen) {
                busySeen = true
                opener()
            }
        })
        // The module goes under the driver's feet: from here it works on the top-level screen.
        entry = topLevel
        clickOn(apply)
        waitFor(name, function () { return busySeen && (isOpen() || main.currentEffect() === null) }, function () {
            if (!isOpen())
                return fail("the output was done before the " + name + " opened")
            log(name + " open while rendering")
            waitFor("top-level screen", function () { return main.currentEffect() === null }, function () {
                var toolBar = findChild(topLevel, "mainToolBar")
                waitSettledThen("applied", function () {
                    grab("applied after " + name, then)
                }, function () { return toolBar.imageText === "applied" && !topLevel.mainActions.imHistory.isBusy })
            })
        })
    }

    // The Essential panel opened or closed by its title.
    function toggleEssential(state, then) {
        var panel = findChild(entry, "essentialPanel")
        clickOn(findChild(panel, "panelTitle"))
        waitFor("Essential " + state, function () { return panel.state === state }, then)
    }

    // An Essential slider at full, for an Apply long enough to open a popup
    // in; the panel closed again.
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
                scrollTo(findShown(entry, "blendBox"), "Blend Mode", then)
            })
        })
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
                log("opened " + TUtils.tsmatSize(topLevel.output).width)
                nextStep()
            }, function () { return TUtils.tsmatSize(topLevel.output).width === 8000 })
        },
        function () { chooseCard(0, "Adjust", "", nextStep) },
        function () { addNode("NBrightnessContrast", nextStep) },
        "clarity",
        function () {
            var add = button("btAdd")
            var menu = nodeActions().menuAddNode
            applyWithPopupOpen("add-node menu", function () { clickOn(add) },
                               function () { return menu.__popupVisible }, nextStep)
        },
        function () { clickPhoto("add-node menu", nextStep) },
        function () { chooseCard(0, "Adjust", "chooser-after-add-node-menu", nextStep) },
        function () { addNode("NBrightnessContrast", nextStep) },
        "clarity",
        function () { showBlendBox(nextStep) },
        function () {
            var box = button("blendBox")
            applyWithPopupOpen("combo list", function () { clickOn(box) },
                               function () { return box.__popup.__popupVisible }, nextStep)
        },
        function () { clickPhoto("combo list", nextStep) },
        function () { chooseCard(5, "Lumora", "chooser-after-combo-list", nextStep) },
        function () { dragSlider("sradius", 1.0, "strength") },
        function () {
            var menu = entry.mainMenu.menus[0]
            applyWithPopupOpen("File menu", function () { clickOn(menu.__visualItem) },
                               function () { return menu.__popupVisible }, nextStep)
        },
        function () { clickPhoto("File menu", nextStep) },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () { answerExitQuestion(StandardButton.No, "no", awaitQuit) })
        }
    ]
}
