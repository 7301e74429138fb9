import QtQuick 2.5
import TBase 1.0

// Test root that plays a person stacking a layer at the node-editor edition:
// the welcome box closed, a photo opened, the chooser's "Image/Raw Adjust"
// card, "Add.." and "Image Layer" (by keyboard in the menu), the layer's
// "Open an image..." with a second photo, its Size slider dragged to half,
// undo, Apply back to the top-level screen, Save Image as a JPEG and Ctrl+Q.
// Input, grabs and log lines as in E2eDriver.
E2eDriver {
    id: layers

    property var topLevel: null
    property var layer: null

    steps: layerSteps
    findStart: function () { return findTopLevel() }

    // Scrolls the view around item until it shows, then goes on.
    function scrollTo(item, name, then) {
        var scroll = scrollViewOf(item)
        if (!scroll)
            return then()
        if (!inside(item, scroll.viewport))
            input("wheel " + screenPoint(scroll.viewport, scroll.viewport.width / 2, scroll.viewport.height / 2) + " 5")
        waitFor(name + " shown", function () { return inside(item, scroll.viewport) }, then)
    }

    readonly property string presetName: "Faded Corners"
    // Vignette, light leak, film grain and basic adjustment as the first
    // generation wrote them: no versions, the shared keys by their old names,
    // the light leak's texture by its file.
    readonly property var stackPreset: ({
        "className": "TAdjust",
        "_children_": [
            { "className": "NTXLayerVignette", "blend.strength": 1.0, "amount": 0.5, "midpoint": 0.4,
              "transition": 0.5, "roundness": 0.5, "color": { "alpha": 255, "blue": 0, "green": 0, "red": 0 } },
            { "className": "NTXLayerLightLeak", "blend.mode": 8, "blend.strength": 0.8,
              "fileName": "zmrc/9b3ec27e-a049-482e-a97c-64082c5b0c7d.tx" },
            { "className": "NTXLayerFilmGrain", "blend.strength": 1.0, "filmgrain.size": 2, "filmgrain.strength": 0.1 },
            { "className": "NTXLayerBasicAdjust", "blend.strength": 1.0, "saturation": 0.2 }
        ]
    })

    function gallery() { return entry.presetPan }

    function presetRow() {
        var list = gallery().currentPresets
        for (var i = 0; list && i < list.count; ++i) {
            if (list.get(i).name === presetName)
                return i
        }
        return -1
    }

    // The living cell of a gallery row, scrolled into view.
    function galleryCell(row) {
        var grid = findChild(gallery(), "presetThumbnailGalleryGridView")
        grid.positionViewAtIndex(row, GridView.Contain)
        var columns = Math.max(1, Math.floor(grid.width / grid.cellWidth))
        return grid.itemAt((row % columns + 0.5) * grid.cellWidth, (Math.floor(row / columns) + 0.5) * grid.cellHeight)
    }

    // Each node row's two thumbnails, as "thumb <row> x y w h" and "mask <row> ...".
    function logRows() {
        var list = findChild(entry, "clist")
        for (var i = 0; i < list.count; ++i) {
            var row = list.itemAtIndex(i)
            logRect("thumb " + i, findChild(row, "imageThumbnail"))
            logRect("mask " + i, findChild(row, "maskThumbnail"))
        }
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
            // A first-generation stack as an imported or synchronised preset
            // arrives: stored through the preset controller, then announced
            // as a synchronisation that brought rows.
            var guid = main.tDatabase.preset.savePreset(presetName, "", TUtils.presetToString(stackPreset), "", "",
                                                        [], [], false)
            if (!guid)
                return fail("preset not stored")
            main.tDatabase.dbSync.endSync("data")
            clickOn(button("backBtn"))
            waitFor("gallery", function () { return entry.actions.actShowPreset.checked }, function () {
                waitFor("preset listed", function () { return presetRow() >= 0 && !!galleryCell(presetRow()) },
                        function () {
                    log("gallery lists " + presetName)
                    nextStep()
                })
            })
        },
        function () {
            clickOn(findChild(galleryCell(presetRow()), "imageRect"))
            waitSettledThen("preset", function () { grab("preset", nextStep) }, function () {
                var root = entry.teffect.rootNode
                return root.childCount === 4 && root.child(0).className === "NTXLayerVignette"
            })
        },
        function () {
            clickOn(button("goToEditingPanelButton"))
            waitFor("editing panel", function () { return entry.actions.actShowEditing.checked }, function () {
                var row = findChild(entry, "clist").itemAtIndex(0)
                scrollTo(row, "vignette row", function () {
                    waitSettledThen("rows", function () {
                        logRows()
                        grab("rows", function () {
                            clickOn(findChild(row, "name"))
                            waitFor("vignette panel", function () { return findShown(entry, "amount") !== null },
                                    nextStep)
                        })
                    })
                })
            })
        },
        function () {
            var vignette = entry.teffect.rootNode.child(0)
            var slider = findChild(findShown(entry, "amount"), "slider")
            if (!slider)
                return fail("no Strength slider")
            var before = vignette.amount
            scrollTo(slider, "Strength", function () {
                var y = slider.height / 2
                input("drag " + screenPoint(slider, slider.width * before, y) + " "
                      + screenPoint(slider, slider.width * 0.98, y))
                waitSettledThen("stronger", function () {
                    log("strength now " + vignette.amount)
                    grab("stronger", nextStep)
                }, function () { return !slider.pressed && vignette.amount > before + 0.2 })
            })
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
        // The applied result is saved: Ctrl+Q leaves without a question.
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", awaitQuit)
        }
    ]
}
