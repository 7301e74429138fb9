import QtQuick 2.5
import TBase 1.0
import ZvTestHooks 1.0

// Test root of the reader's paths, with real keys and clicks: the welcome
// box closed, the example image painted; then "held.jpg" opened with Ctrl+O
// while the reader is held 10 s: the window draws frames meanwhile and shows
// "Opening" with the file's name, Cancel ends the open and the photo stays;
// then the same file opened with a reader that aborts: the error box names
// it and the photo stays; then twice "held.jpg" opened held and
// "second.jpg" (240 pixels wide) asked for while it reads, which ends the
// held one (its photo never shown, no box about it): Cancel then ends the
// second and the photo stays; the next time the notice names second.jpg on
// every frame until it is shown; then "slow.jpg" (320 pixels wide) opened
// with a reader slowed to 40 s, twice the time a reader may go without
// progress: the window draws, the notice names it until the photo is shown;
// then Escape, the screen's Exit. The test program types the file name into
// each open dialog.
E2eDriver {
    id: readerDriver

    // The window's frames while an open runs.
    property int framesWhileOpening: 0

    steps: standalone ? readerSteps : []

    function inputUid() {
        return TUtils.tsmatUid(entry.teffect.input)
    }

    function openingName() {
        return main.globalActions ? main.globalActions.openingFileName : ""
    }

    Connections {
        target: readerDriver.main
        ignoreUnknownSignals: true

        function onFrameSwapped() {
            if (readerDriver.openingName() !== "")
                ++readerDriver.framesWhileOpening
        }
    }

    function openHeld(next) {
        var before = inputUid()
        ReaderSeam.set("hold")
        log("open held")
        pressKeysInMain("ctrl+o", function () {
            waitFor("opening held.jpg", function () {
                var notice = findShown(main.contentItem, "openingNotice")
                var name = findShown(main.contentItem, "openingFileName")
                return notice && name && name.text === "held.jpg"
            }, function () {
                log("opening held.jpg")
                framesWhileOpening = 0
                // The notice's strip moves on every frame; these ticks run on
                // the GUI thread, so it takes events meanwhile too.
                waitFor("frames while opening", function () {
                    return framesWhileOpening >= 10
                }, function () {
                    if (openingName() === "")
                        return fail("the held open ended by itself")
                    log("frames while opening")
                    grab("opening", function () { cancelOpen(before, next) })
                })
            })
        })
    }

    function cancelOpen(before, next) {
        clickOn(findShown(main.contentItem, "openingCancel"))
        waitFor("open cancelled", function () { return openingName() === "" }, function () {
            if (inputUid() !== before)
                return fail("the photo changed")
            if (errorBox())
                return fail("a cancelled open is told as an error")
            waitSettledThen("cancelled, photo kept", function () {
                log("cancelled, photo kept")
                grab("cancelled", next)
            })
        })
    }

    function openAborting(next) {
        var before = inputUid()
        ReaderSeam.set("abort")
        log("open aborting")
        pressKeysInMain("ctrl+o", function () {
            closeErrorBox("held.jpg", function () {
                ReaderSeam.set("")
                if (inputUid() !== before)
                    return fail("the photo changed")
                waitSettledThen("kept after abort", function () {
                    log("kept after abort")
                    grab("kept after abort", next)
                })
            })
        })
    }

    // "held.jpg" opened held, then "second.jpg" asked for while it reads;
    // then `then` with a function that ends the watch of every frame
    // meanwhile: held.jpg's photo is never taken, nor is a box shown.
    function openHeldThenSecond(then) {
        var before = inputUid()
        var heldLeft = watchOpensLeft(function () { return inputUid() !== before && inputWidth() !== secondWidth })
        ReaderSeam.set("hold")
        log("open held, then a second")
        pressKeysInMain("ctrl+o", function () {
            waitFor("opening held.jpg", function () { return openingNoticeName() === "held.jpg" }, function () {
                log("opening held.jpg again")
                pressKeysInMain("ctrl+o", function () {
                    waitFor("opening second.jpg", function () { return openingNoticeName() === "second.jpg" },
                            function () {
                        log("opening second.jpg")
                        grab("opening second", function () { then(heldLeft) })
                    })
                })
            })
        })
    }

    // Cancel under "Opening second.jpg": neither photo is taken, no box.
    function cancelSecondWhileReading(next) {
        var before = inputUid()
        openHeldThenSecond(function (heldLeft) {
            clickOn(findShown(main.contentItem, "openingCancel"))
            waitFor("both opens ended", function () { return openingName() === "" }, function () {
                ReaderSeam.set("")
                var seen = heldLeft()
                if (seen !== "")
                    return fail(seen)
                if (inputUid() !== before)
                    return fail("the cancelled second open changed the photo")
                waitSettledThen("second cancelled, photo kept", function () {
                    log("second cancelled, photo kept")
                    grab("second cancelled", next)
                })
            })
        })
    }

    // On every frame until the second photo is shown the notice names it.
    function openSecondWhileReading(next) {
        openHeldThenSecond(function (heldLeft) {
            noticeNamesUntilShown("second.jpg", function () { return inputWidth() === secondWidth }, function () {
                ReaderSeam.set("")
                var seen = heldLeft()
                if (seen !== "")
                    return fail(seen)
                waitSettledThen("second shown", function () { grab("second shown", next) })
            })
        })
    }

    // second.jpg's width, as the test program writes it.
    readonly property int secondWidth: 240
    // slow.jpg's.
    readonly property int slowWidth: 320

    // "slow.jpg" read by a reader that works 40 s: it opens, the window
    // drawing and the notice naming it meanwhile. A box meanwhile fails the
    // run at once with its text: a reader ended from outside (the kernel's
    // out-of-memory choice falls on readers first) is told, not waited out.
    function openSlow(next) {
        ReaderSeam.set("slow")
        log("open slow")
        var started = 0
        var boxWatch = function () {
            var box = errorBox()
            if (box && box.visible)
                fail("slow.jpg was not opened: " + findChild(box, "genericTextureBrowserErrorDialogText").text)
        }
        pressKeysInMain("ctrl+o", function () {
            waitFor("opening slow.jpg", function () { return openingNoticeName() === "slow.jpg" }, function () {
                started = Date.now()
                framesWhileOpening = 0
                log("opening slow.jpg")
                main.frameSwapped.connect(boxWatch)
                noticeNamesUntilShown("slow.jpg", function () { return inputWidth() === slowWidth }, function () {
                    main.frameSwapped.disconnect(boxWatch)
                    ReaderSeam.set("")
                    var seconds = (Date.now() - started) / 1000
                    if (seconds < 30)
                        return fail("slow.jpg opened after " + seconds + " s: the reader was not slowed")
                    if (framesWhileOpening < 10)
                        return fail("the window drew " + framesWhileOpening + " frames while slow.jpg opened")
                    log("slow.jpg opened past the time limit")
                    waitSettledThen("slow shown", function () { grab("slow shown", next) })
                })
            })
        })
    }

    readonly property var readerSteps: [
        function () { closeWelcome(nextStep) },
        function () {
            waitSettledThen("example", function () {
                log("example")
                nextStep()
            })
        },
        function () { openHeld(nextStep) },
        function () { openAborting(nextStep) },
        function () { cancelSecondWhileReading(nextStep) },
        function () { openSecondWhileReading(nextStep) },
        function () { openSlow(nextStep) },
        function () {
            log("exit")
            pressKeysInMain("Escape", awaitQuit)
        }
    ]
}
