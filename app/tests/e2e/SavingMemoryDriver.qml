import QtQuick 2.5
import TBase 1.0

// Test root of the saving run on a large photo, built on E2eDriver.qml:
// close the welcome box, open the photo through the open dialog, watch it
// being painted, then save it with Ctrl+Shift+S `saves` (six) times in a row,
// nothing changed between (the test program types a new name each time and
// confirms the options box), and quit with Ctrl+Q. A save ends with the file
// written ("e2e: saved <savedName(n)>", "big-<n>.jpg") or with the box that says it cannot be saved
// ("e2e: save <n> refused: <details>", line breaks as " | "), which the test
// program closes before the next try. After the painting and after each
// save, once the program has been idle for a while, it logs its resident
// memory as "e2e: resident <when> <MB>" ("painted", "save 1" … "save 6").
// While it saves the driver looks at objects it found before and makes next
// to no garbage of its own: the script engine then collects no more often
// than it would for a person.
E2eDriver {
    id: savingMemory

    steps: standalone ? memorySteps : []

    property int saves: 6
    // The saves written so far.
    property int written: 0
    // The name the test program types for save `count`, as logged.
    property var savedName: function (count) { return "big-" + count + ".jpg" }

    function residentMB() {
        var match = /VmRSS:\s+(\d+)/.exec(TUtils.readString("/proc/self/status"))
        return match ? Math.round(Number(match[1]) / 1024) : 0
    }

    // Memory once the work of the last step has settled: images let go of
    // are freed on the image server's thread and by the next turns of the
    // event loop.
    function logResident(when, next) {
        waitSettledThen("resident " + when, function () {
            log("resident " + when + " " + residentMB())
            next()
        })
    }

    // Counts the written files of an export (its procDone).
    function countExports(exporter) {
        exporter.procDone.connect(function (reqTag, isSuccess, msg) {
            if (isSuccess)
                ++written
        })
    }

    function refusalShown() {
        var box = messageBox()
        return box.visible && box._which === "cannotSaveFile"
    }

    // One save: the keys (or the click, when keys is an item), then the
    // count of written files grown by one, or the refusal's box shown and
    // closed by the test program.
    function saveWith(keys, count, next) {
        var before = written
        var done = function () {
            waitFor("save " + count, function () { return written > before || refusalShown() }, function () {
                if (!refusalShown()) {
                    log("saved " + savedName(count))
                    return logResident("save " + count, next)
                }
                log("save " + count + " refused: " + boxTexts(messageBox()))
                waitFor("refusal " + count + " closed", function () { return !messageBox().visible },
                        function () { logResident("save " + count, next) })
            })
        }
        if (typeof keys !== "string") {
            clickOn(keys)
            return done()
        }
        pressKeysInMain(keys, done)
    }

    function savesFrom(keys, count, next) {
        if (count > saves)
            return next()
        saveWith(keys, count, function () { savesFrom(keys, count + 1, next) })
    }

    readonly property var memorySteps: [
        function () { closeWelcome(nextStep) },
        function () { waitSettledThen("example", nextStep) },
        function () {
            var exampleWidth = inputWidth()
            log("open dialog")
            main.globalActions.actOpenNew.trigger()
            waitSettledThen("painted", function () { logResident("painted", nextStep) },
                            function () { return inputWidth() !== exampleWidth })
        },
        function () {
            countExports(findChild(entry, "imageExport"))
            savesFrom("ctrl+shift+s", 1, nextStep)
        },
        function () {
            log("exit")
            pressKeysInMain("ctrl+q", function () {})
            awaitQuit()
        }
    ]
}
