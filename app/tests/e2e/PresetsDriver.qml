import QtQuick 2.5
import QtQuick.Dialogs 1.2

// Test root of the presets run's first profile, built on E2eDriver.qml:
// standalone, it opens the photo, lets it paint and changes the brush size as
// the standalone path does, then saves the effect from the editing panel (the
// name typed into the save dialog, a category checked), shows the gallery and
// finds the new preset selected with its thumbnail; Escape resets the effect
// and a click applies the preset again; the heart marks it and the category
// "Favorite" lists it. The share corner opens the login view: a wrong
// password is refused, the right one logs in, the welcome view is closed and
// the corner shares the preset. With the community stand-in down a second
// preset is saved; with it back, Browse and "Community" synchronise, the
// browse view's sort button clear of Browse and "Community" unelided. Exits
// without saving the photo. Every step logs a line and leaves a grab; the
// cell's image area is logged as "e2e: cell x y w h". "standin down" and
// "standin up" are asked of the test like input.
E2eDriver {
    id: presets

    readonly property string presetName: "Cat Painting"
    readonly property string offlineName: "Cat Sketch"
    // The accounts the test gives the stand-in.
    readonly property string firstUser: "anna"
    readonly property string firstPassword: "Lantern-4417"
    readonly property string wrongPassword: "Lantern-4418"
    readonly property string secondUser: "bruno"
    readonly property string secondPassword: "Meadow-2086"
    property int syncCount: 0
    property int probeStatus: -1

    steps: [
        standaloneSteps[0], standaloneSteps[1], standaloneSteps[2], standaloneSteps[3], standaloneSteps[4]
    ].concat(guarded(presetSteps))

    Connections {
        target: main && main.tDatabase ? main.tDatabase.dbSync : null
        function onEndSync(syncResult) {
            ++syncCount
            log("sync " + syncResult)
        }
    }

    // Steps that fail the run on a script error.
    function guarded(list) {
        return list.map(function (step) {
            return function () {
                try {
                    step()
                } catch (e) {
                    fail(e + "\n" + e.stack)
                }
            }
        })
    }

    function tDatabase() { return main.tDatabase }
    function tLoginView() { return main.tLogin }
    function actions() { return entry.actions }

    function gallery() { return entry.presetPan }

    // The save dialog's window while it is shown.
    function saveDialog() {
        var win = findChild(entry, "tPanEditing").saveWindow
        return win && win.visible ? win : null
    }

    function grid() { return findChild(gallery(), "presetThumbnailGalleryGridView") }

    // The living cell of a row, scrolled into view (cells of a replaced
    // list linger until they are deleted).
    function cellAt(row) {
        var g = grid()
        g.positionViewAtIndex(row, GridView.Contain)
        var columns = Math.max(1, Math.floor(g.width / g.cellWidth))
        return g.itemAt((row % columns + 0.5) * g.cellWidth, (Math.floor(row / columns) + 0.5) * g.cellHeight)
    }

    function selectedCell() { return cellAt(grid().currentIndex) }

    function logCell() {
        var area = findChild(selectedCell(), "imageRect")
        var p = area.mapToItem(main.contentItem, 0, 0)
        log("cell " + Math.round(p.x) + " " + Math.round(p.y) + " " + Math.round(area.width) + " "
            + Math.round(area.height))
    }

    function presetRow(name) { return shownNames().indexOf(name) }

    // The login view's fields filled by typing, then Return.
    function typeCredentials(user, password, then) {
        var view = tLoginView()
        waitFor("login view", function () { return view.visible }, function () {
            log("login view")
            grab("login " + user, function () {
                typeInto(findChild(view, "nameInput"), user, function () {
                    typeInto(findChild(view, "passwordInput"), password, function () {
                        input("key Return")
                        then()
                    })
                })
            })
        })
    }

    // After a login: the welcome view, closed with Continue.
    function closeCommunityWelcome(then) {
        var welcome = main.tViewWelcomeToCommunity
        waitFor("community welcome", function () { return welcome.visible && !tLoginView().visible }, function () {
            log("community welcome " + tDatabase().user.authed.username)
            grab("community welcome", function () {
                clickOn(findChild(welcome, "okButton"))
                waitFor("welcome continued", function () { return !welcome.visible }, then)
            })
        })
    }

    function probeService() {
        var request = new XMLHttpRequest()
        request.onreadystatechange = function () {
            if (request.readyState === XMLHttpRequest.DONE)
                probeStatus = request.status
        }
        request.open("GET", tDatabase().dbSync.settings.siteUrl + "/probe")
        request.send()
    }

    // Asks the test to take the stand-in up or down and waits until a
    // request shows it so.
    function serviceUp(up, then) {
        var state = up ? "up" : "down"
        input("standin " + state)
        probeStatus = -1
        var ticks = 0
        waitFor("service " + state, function () {
            if (++ticks % 5 === 0)
                probeService()
            return up ? probeStatus > 0 : probeStatus === 0
        }, function () {
            log("service " + state)
            then()
        })
    }

    // Chooses an entry of the community box by its popup's keys.
    function chooseCommunity(text, then) {
        var box = findChild(gallery(), "cbCommunity")
        var moves = []
        for (var i = box.currentIndex; i !== box.find(text); i += i < box.find(text) ? 1 : -1)
            moves.push(i < box.find(text) ? "Down" : "Up")
        clickOn(box)
        waitFor("community popup", function () { return box.__popup.__popupVisible }, function () {
            input("key " + moves.join(" ") + " Return")
            waitFor("community " + text, function () { return box.currentText === text }, then)
        })
    }

    // Browse widens the gallery until the community box shows.
    function browse(then) {
        clickOn(findChild(gallery(), "expandPresetGalleryButton"))
        waitFor("browse", function () { return findChild(gallery(), "cbCommunity").visible }, then)
    }

    // In the browse view the sort button stands clear of "Browse" and the
    // community box shows its entry unelided.
    function browseViewApart(then) {
        var bar = findChild(gallery(), "tBar")
        var browse = findChild(bar, "expandPresetGalleryButton")
        var sort = findChild(bar, "cbSort")
        var box = findChild(bar, "cbCommunity")
        var browseEnd = browse.mapToItem(bar, browse.width, 0).x
        var sortStart = sort.mapToItem(bar, 0, 0).x
        if (!sort.visible || sortStart < browseEnd)
            return fail("Browse ends at " + browseEnd + ", Sort starts at " + sortStart)
        if (findChild(box, "label").truncated)
            return fail(box.currentText + " elided in a box " + box.width + " wide")
        log("browse view apart: " + box.currentText)
        then()
    }

    // Saves the effect from the editing panel under a name, in the first category.
    function saveEffect(name, then) {
        clickOn(button("savePresetBtn"))
        waitFor("save dialog", function () { return saveDialog() !== null }, function () {
            var dialog = saveDialog()
            typeInto(dialog.presetNameField, name, function () {
                var box = findChild(dialog.contentItem, "category_" + dialog.selectableCategories[0].guid)
                if (!box)
                    return fail("no category to check")
                clickOn(box)
                waitFor("category checked", function () { return box.checked }, function () {
                    log("category " + box.text)
                    var before = entry.teffect.paramsInfo.guid
                    clickOn(findChild(dialog.contentItem, "okButton"))
                    waitFor("saved " + name, function () {
                        return saveDialog() === null && !!entry.teffect.paramsInfo.guid
                            && entry.teffect.paramsInfo.guid !== before
                    }, function () {
                        log("saved " + name)
                        then()
                    })
                })
            })
        })
    }

    readonly property var exitWithoutSaving: function () {
        log("exit")
        clickOn(button("cancelButton"))
        waitFor("exit question", function () { var box = messageBox(); return box && box.visible }, function () {
            messageBox().click(StandardButton.No)
            awaitQuit()
        })
    }

    function shownNames() {
        var names = []
        var list = gallery().currentPresets
        for (var i = 0; i < list.count; ++i)
            names.push(list.get(i).name)
        return names
    }

    readonly property var presetSteps: [
        function () { saveEffect(presetName, nextStep) },
        function () {
            clickOn(button("backBtn"))
            waitSettledThen("gallery", function () {
                logCell()
                logViewRect("gallery view")
                log("selected " + gallery().selectedPreset.name)
                grab("gallery", nextStep)
            }, function () {
                var selected = gallery().selectedPreset
                var cell = selectedCell()
                return entry.actions.actShowPreset.checked && !!selected && selected.name === presetName && !!cell
                    && !!cell.thumbnailCache[selected.guid]
            })
        },
        function () {
            activateMain(function () {
                input("key Escape")
                waitSettledThen("reset", function () { grab("reset", nextStep) }, function () {
                    return grid().currentIndex === -1
                        && Math.abs(entry.teffect.stroke_brush_size - brushSizeBefore) < 1e-4
                })
            })
        },
        function () {
            var row = presetRow(presetName)
            clickOn(findChild(cellAt(row), "imageRect"))
            waitSettledThen("reapplied", function () { grab("reapplied", nextStep) }, function () {
                return grid().currentIndex === row && gallery().selectedPreset.name === presetName
            })
        },
        function () {
            var heart = findChild(selectedCell(), "cornerFavoriteImage")
            clickOn(heart)
            waitFor("favourite", function () { return heart.checked }, function () {
                gallery().setCurrentCategoryByIndex(2)
                waitSettledThen("favorite listed", function () {
                    log("favorite listed " + shownNames().join(","))
                    grab("favorite", nextStep)
                }, function () { return presetRow(presetName) >= 0 })
            })
        },
        function () {
            clickOn(findChild(cellAt(presetRow(presetName)), "cornerShareImage"))
            typeCredentials(firstUser, wrongPassword, function () {
                waitFor("refused", function () {
                    return findChild(tLoginView(), "statusText").text === tLoginView().refusedText
                }, function () {
                    log("refused")
                    grab("refused", nextStep)
                })
            })
        },
        function () {
            typeInto(findChild(tLoginView(), "passwordInput"), firstPassword, function () {
                input("key Return")
                closeCommunityWelcome(nextStep)
            })
        },
        function () {
            var syncs = syncCount
            var share = findChild(cellAt(presetRow(presetName)), "cornerShareImage")
            clickOn(share)
            waitSettledThen("shared", function () {
                log("shared")
                grab("shared", nextStep)
            }, function () { return syncCount > syncs })
        },
        function () {
            serviceUp(false, function () {
                clickOn(button("goToEditingPanelButton"))
                waitFor("editing panel", function () { return entry.actions.actShowEditing.checked }, function () {
                    saveEffect(offlineName, nextStep)
                })
            })
        },
        function () {
            clickOn(button("backBtn"))
            waitSettledThen("saved offline", function () {
                log("listed " + shownNames().join(","))
                grab("saved offline", nextStep)
            }, function () {
                var selected = gallery().selectedPreset
                return entry.actions.actShowPreset.checked && !!selected && selected.name === offlineName
            })
        },
        function () {
            serviceUp(true, function () {
                var syncs = syncCount
                browse(function () {
                    chooseCommunity("Community", function () {
                        waitSettledThen("synchronised", function () {
                            grab("synchronised", function () { browseViewApart(nextStep) })
                        }, function () { return syncCount > syncs })
                    })
                })
            })
        },
        function () { exitWithoutSaving() }
    ]
}
