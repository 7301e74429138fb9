import QtQuick 2.5

// Test root of the masking run, built on E2eDriver.qml: in the external editor
// of a photo it opens the Masking panel with a click and edits the spot on
// the preview (move by its inside, grow by its outline, stretch by a handle,
// turn by a rotation zone), then logs where the Brush tab's rows show and
// paints on it (a stroke, undo, redo, White erasing, Invert, Reset) and applies. Every
// step leaves a grab and logs the spot ("e2e: spot <step> x y size xscale
// yscale rotate transition undos <n>") for the test program to check the
// painted region against.
E2eDriver {
    id: masking

    // A step's error fails the run, also where a grab's callback would lose it.
    steps: maskingSteps.map(function (step) {
        return function () {
            try {
                step()
            } catch (e) {
                fail(e + "\n" + e.stack)
            }
        }
    })

    property var before: null
    readonly property var brushRows: ["brushRadiusSlider", "brushFlowSlider", "brushHardnessSlider"]

    function loader() { return entry.previewOverlayLoader }
    function effect() { return entry.teffect }

    // A point of the image (loader units) on the screen.
    function imagePoint(x, y) { return screenPoint(loader(), x, y) }

    function spot() {
        var e = effect()
        var size = loader().imageSize
        var diag = Math.sqrt(size.width * size.width + size.height * size.height)
        return { x: e.selPosition.x * size.width, y: e.selPosition.y * size.height, r: e.selSize * diag / 2,
                 xs: e.selXScale, ys: e.selYScale, a: Math.PI / 2 * e.selRotate }
    }

    // A point in the spot's own frame (x right, y down before the turn) on the screen.
    function spotPoint(lx, ly) {
        var s = spot()
        return imagePoint(s.x + Math.cos(s.a) * lx + Math.sin(s.a) * ly, s.y - Math.sin(s.a) * lx + Math.cos(s.a) * ly)
    }

    // Seconds since the run started, for the log.
    readonly property double startedAt: Date.now()
    function elapsed() { return Math.round((Date.now() - startedAt) / 1000) }

    function logSpot(step) {
        var e = effect()
        log("spot " + step + " " + e.selPosition.x + " " + e.selPosition.y + " " + e.selSize + " " + e.selXScale
            + " " + e.selYScale + " " + e.selRotate + " " + e.selTransition + " undos " + e.getNumUndos()
            + " at " + elapsed() + " s")
    }

    function ellipseShown() {
        var l = loader()
        return !!l && l.overlayUid === "__GlobalSpotSelection__" && !!l.item && l.item.pSize !== undefined
    }

    // The first shown item that `wanted` accepts.
    function findWhere(obj, wanted) {
        if (!obj || !obj.visible)
            return null
        if (wanted(obj))
            return obj
        var list = obj.children
        for (var i = 0; list && i < list.length; ++i) {
            var found = findWhere(list[i], wanted)
            if (found)
                return found
        }
        return null
    }

    // The tool button with that picture.
    function buttonWithIcon(picture) {
        return findWhere(entry, function (item) {
            return item.iconSource !== undefined && String(item.iconSource).indexOf(picture) >= 0
        })
    }

    // A drag of the spot whose end `changed` recognises; one undo step each.
    function spotDrag(name, from, to, changed) {
        var undos = effect().getNumUndos()
        before = spot()
        input("drag " + from + " " + to)
        waitSettledThen(name, function () {
            if (effect().getNumUndos() !== undos + 1)
                return fail(name + ": " + (effect().getNumUndos() - undos) + " undo steps")
            logSpot(name)
            grab(name, nextStep)
        }, function () { return changed(spot()) && effect().getNumUndos() > undos })
    }

    function clickThen(item, name, ready, then) {
        if (!item)
            return fail("nothing to click for " + name)
        clickOn(item)
        waitSettledThen(name, function () { grab(name, then || nextStep) }, ready)
    }

    // The masking panel's tab view, looked up once (a search of the whole
    // screen takes long).
    property var tabView: null
    function tabs() {
        if (!tabView)
            tabView = findChild(entry.maskingPanel, "maskingOptionsTabView")
        return tabView
    }

    function brushTabTitle() {
        return findWhere(tabs(), function (item) { return item.text === "Brush" && item.implicitWidth !== undefined })
    }

    function brushTab() {
        return tabs().getTab(3).item
    }

    // Drags the panel column's scroll bar until the item shows in the middle,
    // then goes on. (A wheel turn would move whatever slider lies under the pointer.)
    function scrollTo(item, dragsLeft) {
        log("scrolling to " + item + " at " + elapsed() + " s")
        var scroll = scrollViewOf(item)
        var viewport = scroll.viewport
        var flick = scroll.flickableItem
        if (inside(item, viewport))
            return nextStep()
        if (dragsLeft === 0)
            return grab("scroll-failed", function () { fail("cannot scroll to " + item.objectName) })
        var h = viewport.height
        var handle = (flick.contentY + h / 2) / flick.contentHeight * h
        var shift = item.mapToItem(viewport, 0, item.height / 2).y - h / 2
        var x = scroll.width - 6
        input("drag " + screenPoint(scroll, x, handle) + " "
              + screenPoint(scroll, x, handle + shift * h / flick.contentHeight))
        waitSettledThen("scrolled", function () { scrollTo(item, dragsLeft - 1) })
    }

    // Ends a run that would hang after its last step.
    Timer {
        id: quitTimer
        interval: 120000
        onTriggered: fail("the program did not quit")
    }

    readonly property var maskingSteps: [
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("painted", painted) },
        function () {
            var title = findChild(entry.maskingPanel, "panelTitle")
            if (!title || !scrollViewOf(title))
                return fail("no Masking panel in a scroll view")
            scrollTo(title, 12)
        },
        function () {
            var title = findChild(entry.maskingPanel, "panelTitle")
            clickThen(title, "spot", function () { return ellipseShown() && effect().maskType === 1 }, function () {
                logSpot("spot")
                nextStep()
            })
        },
        function () {
            var s = spot()
            spotDrag("moved", imagePoint(s.x, s.y), imagePoint(s.x - 60, s.y - 40),
                     function (now) { return Math.abs(now.x - (before.x - 60)) < 2 })
        },
        function () {
            var s = spot()
            var k = s.r / Math.SQRT2
            spotDrag("grown", spotPoint(k, -k), spotPoint(k + 30, -k - 30),
                     function (now) { return now.r > before.r + 20 })
        },
        function () {
            var s = spot()
            spotDrag("stretched", spotPoint(s.r * s.xs, 0), spotPoint(s.r * s.xs + 50, 0),
                     function (now) { return now.xs > before.xs + 0.2 })
        },
        function () {
            var s = spot()
            var zone = s.r * s.xs + 40 // beyond the 8-pixel handle half, the middle of the 64-pixel zone
            spotDrag("turned", spotPoint(zone, 0), imagePoint(s.x + 100, s.y - 100),
                     function (now) { return Math.abs(now.a - Math.PI / 4) < 0.05 })
        },
        function () { scrollTo(brushTabTitle(), 12) },
        function () {
            clickThen(brushTabTitle(), "brush-fresh", function () {
                return effect().maskType === 4 && loader().overlayUid === "__GlobalBlendMask__" && !!brushTab()
            })
        },
        function () { scrollTo(findChild(brushTab(), "brushHardnessSlider"), 12) },
        function () {
            // Where the brush rows' captions and values show, against the tabs and the scroll view.
            logRect("brush tabs", tabs())
            logRect("brush viewport", scrollViewOf(tabs()).viewport)
            var values = []
            brushRows.forEach(function (name) {
                var slider = findChild(brushTab(), name)
                var field = findChild(slider, "textField")
                logRect("brush label " + name, findChild(slider, "label"))
                logRect("brush field " + name, field)
                values.push(field.text)
            })
            log("brush values " + values.join(" "))
            grab("brush-rows", nextStep)
        },
        function () {
            var undos = effect().getNumUndos()
            input("drag " + imagePoint(100, 200) + " " + imagePoint(500, 200))
            waitSettledThen("stroke", function () { grab("stroke", nextStep) },
                            function () { return effect().getNumUndos() === undos + 1 })
        },
        function () { clickThen(button("undoButton"), "stroke-undone", function () { return effect().canRedo }) },
        function () {
            clickThen(buttonWithIcon("/redo.png"), "stroke-redone", function () { return !effect().canRedo })
        },
        function () { scrollTo(findChild(brushTab(), "whitePaintButton"), 12) },
        function () {
            clickOn(findChild(brushTab(), "whitePaintButton"))
            var undos = effect().getNumUndos()
            waitFor("white", function () { return findChild(brushTab(), "whitePaintButton").checked }, function () {
                input("drag " + imagePoint(350, 200) + " " + imagePoint(580, 200))
                waitSettledThen("erased", function () { grab("erased", nextStep) },
                                function () { return effect().getNumUndos() === undos + 1 })
            })
        },
        function () {
            var undos = effect().getNumUndos()
            clickThen(findChild(brushTab(), "brushInvertButton"), "inverted",
                      function () { return effect().getNumUndos() > undos })
        },
        function () {
            var undos = effect().getNumUndos()
            clickThen(findChild(brushTab(), "brushResetButton"), "reset",
                      function () { return effect().getNumUndos() > undos })
        },
        function () {
            grab("apply", function () {
                log("apply")
                clickOn(button("applyButton"))
                quitTimer.start()
            })
        }
    ]
}
