import QtQuick 2.5
import TBase 1.0

// Test root that plays a person stacking a layer at the node-editor edition:
// the welcome box closed, a photo opened, the chooser's "Image/Raw Adjust"
// card, "Add.." and "Image Layer" (by keyboard in the menu), the layer's
// "Open an image..." with a second photo, its Size slider dragged to half,
// undo, Apply back to the top-level screen, Save Image as a JPEG and Exit.
// Input, grabs and log lines as in E2eDriver.
E2eDriver {
    id: layers

    property var topLevel: null
    property var layer: null

    steps: layerSteps
    findStart: function () {
        var list = main.contentItem.children
        for (var i = 0; i < list.length; ++i) {
            if (list[i].item && list[i].item.mainActions !== undefined)
                return list[i].item
        }
        return null
    }

    function logRect(tag, item) {
        var a = item.mapToItem(main.contentItem, 0, 0)
        log(tag + " " + Math.round(a.x) + " " + Math.round(a.y) + " " + Math.round(item.width) + " "
            + Math.round(item.height))
    }

    function findByAction(obj, action) {
        if (!obj)
            return null
        if (obj.action === action && obj.visible)
            return obj
        var list = obj.children
        for (var i = 0; list && i < list.length; ++i) {
            var found = findByAction(list[i], action)
            if (found)
                return found
        }
        return null
    }

    // Scrolls the view around item until it shows, then goes on.
    function scrollTo(item, name, then) {
        var scroll = scrollViewOf(item)
        if (!scroll)
            return then()
        if (!inside(item, scroll.viewport))
            input("wheel " + screenPoint(scroll.viewport, scroll.viewport.width / 2, scroll.viewport.height / 2) + " 5")
        waitFor(name + " shown", function () { return inside(item, scroll.viewport) }, then)
    }

    readonly property var layerSteps: [
        function () {
            topLevel = entry
            log("title " + main.title)
            closeWelcome(nextStep)
        },
        function () {
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("opened", function () {
                log("opened " + TUtils.tsmatSize(topLevel.output).width)
                nextStep()
            }, function () { return TUtils.tsmatSize(topLevel.output).width > 0 })
        },
        function () {
            var list = findChild(topLevel, "rightPanel").moduleListView
            var card = findChild(list.itemAtIndex(0), "card")
            if (!card)
                return fail("no adjust card")
            scrollTo(card, "adjust card", function () {
                clickOn(card)
                waitFor("adjust screen", function () { return main.currentEffect() !== null }, nextStep)
            })
        },
        function () {
            entry = findEntry(main.contentItem)
            if (!entry || String(entry.teffect).indexOf("TAdjust") < 0)
                return fail("no adjust screen")
            log("adjust screen")
            waitSettledThen("default", function () {
                logViewRect()
                grab("default", nextStep)
            }, function () { return inputWidth() > 0 })
        },
        function () {
            var add = findShown(entry, "btAdd")
            if (!add)
                return fail("no Add..")
            scrollTo(add, "Add..", function () {
                clickOn(add)
                // The click is played before the next request: the menu's
                // fifth item, "Image Layer", once the menu has had time to open.
                var clicked = Date.now()
                waitFor("menu", function () { return Date.now() - clicked > 1500 }, function () {
                    input("key Down Down Down Down Down Return")
                    waitFor("image layer", function () {
                        var root = entry.teffect.rootNode
                        return root.childCount === 1 && root.child(0).className === "NTextureLayer"
                    }, function () {
                        layer = entry.teffect.rootNode.child(0)
                        log("image layer added")
                        nextStep()
                    })
                })
            })
        },
        function () {
            waitFor("layer panel", function () { return findShown(entry, "openImageButton") !== null }, function () {
                var open = findShown(entry, "openImageButton")
                scrollTo(open, "Open an image...", function () {
                    clickOn(open)
                    waitSettledThen("layer", function () {
                        log("layer file " + layer.file)
                        grab("layer", nextStep)
                    }, function () { return String(layer.file).indexOf("chelsea.png") >= 0 })
                })
            })
        },
        function () {
            var slider = findChild(findShown(entry, "size"), "slider")
            if (!slider)
                return fail("no Size slider")
            scrollTo(slider, "Size", function () {
                var span = slider.maximumValue - slider.minimumValue
                var y = slider.height / 2
                input("drag " + screenPoint(slider, slider.width * (1 - slider.minimumValue) / span, y) + " "
                      + screenPoint(slider, slider.width * (0.5 - slider.minimumValue) / span, y))
                waitSettledThen("half", function () {
                    log("size now " + layer.size)
                    grab("half", nextStep)
                }, function () { return !slider.pressed && Math.abs(layer.size - 0.5) < 0.1 })
            })
        },
        function () {
            clickOn(button("undoButton"))
            waitSettledThen("undone", function () { grab("undone", nextStep) },
                            function () { return Math.abs(layer.size - 1) < 1e-6 })
        },
        function () {
            var apply = button("applyButton")
            entry = topLevel
            clickOn(apply)
            waitFor("top-level screen", function () { return main.currentEffect() === null }, function () {
                var toolBar = findChild(topLevel, "mainToolBar")
                waitSettledThen("applied", function () {
                    logRect("top view", findShown(topLevel, "imageview"))
                    grab("applied", nextStep)
                }, function () { return toolBar.imageText === "applied" })
            })
        },
        function () {
            var saveButton = findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actSaveImage)
            if (!saveButton)
                return fail("no Save Image button")
            save(saveButton, "layers.jpg", "tSaveJPegDialog", nextStep)
        },
        function () {
            var exitButton = findByAction(findChild(topLevel, "rightPanel"), topLevel.mainActions.actExit)
            if (!exitButton)
                return fail("no Exit button")
            log("exit")
            clickOn(exitButton)
            awaitQuit()
        }
    ]
}
