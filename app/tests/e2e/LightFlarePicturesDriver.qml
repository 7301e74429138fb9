import QtQuick 2.5
import TBase 1.0
import ZvTestHooks 1.0

// Test root that opens the light-flare editor of "Filter Mosarco" as
// LightFlareDriver does (the welcome box closed, the photo typed into the
// open dialog, the "Zorud Odori" card clicked) over a resource folder where
// the test has put pictures of its own under the names of preset pictures.
// It logs the resident size before the card's click ("resident kB"), the
// cells as they show ("factory cell" lines, grab "factory cells") and then
// the peak resident size ("peak kB") and the time from the click until every
// cell had loaded or failed ("cells ms", with each cell's status as
// "cell <guid> <status>"), and quits with Ctrl+Q. A root that sets
// readerSeam has it set in the reader (ReaderSeam) before the card's click.
LightFlareDriver {
    id: pictures

    property double clickedAt: 0
    property string readerSeam: ""

    steps: pictureSteps

    // A field of the process's status in kB ("VmHWM": the peak resident size so far).
    function statusKb(field) {
        var found = new RegExp("^" + field + ":\\s*(\\d+) kB", "m").exec(TUtils.readString("/proc/self/status"))
        return found ? Number(found[1]) : -1
    }

    readonly property var pictureSteps: [
        function () {
            topLevel = entry
            closeWelcome(function () {
                main.globalActions.actOpenNew.trigger()
                waitSettledThen("opened", function () {
                    log("opened")
                    nextStep()
                }, function () { return TUtils.tsmatSize(topLevel.output).width > 0 })
            })
        },
        function () {
            var list = findChild(topLevel, "rightPanel").moduleListView
            var at = -1
            for (var i = 0; i < list.count; ++i) {
                if (list.model.get(i).displayText === "Zorud Odori")
                    at = i
            }
            if (at < 0)
                return fail("no Zorud Odori card")
            var card = findChild(list.itemAtIndex(at), "card")
            scrollTo(card, "Zorud Odori card", function () {
                log("resident kB " + statusKb("VmRSS"))
                if (readerSeam)
                    ReaderSeam.set(readerSeam)
                clickedAt = Date.now()
                clickOn(card)
                waitFor("light-flare screen", function () { return flareEntry() !== null }, function () {
                    entry = flareEntry()
                    log("light-flare screen")
                    nextStep()
                })
            })
        },
        function () {
            logFactoryCells(function () {
                log("cells ms " + (Date.now() - clickedAt))
                log("peak kB " + statusKb("VmHWM"))
                var grid = entry.effects.presetView.gridView
                for (var i = 0; i < grid.count; ++i)
                    log("cell " + entry.effects.presetModel.get(i).imageGuid + " "
                        + findChild(grid.itemAtIndex(i), "cellImage").status)
                nextStep()
            })
        },
        function () {
            log("exit")
            pressKeys("ctrl+q")
            awaitQuit()
        }
    ]
}
