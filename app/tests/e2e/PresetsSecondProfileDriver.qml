import QtQuick 2.5
import QtQuick.Dialogs 1.2

// Test root of the presets run's second profile, built on PresetsDriver.qml:
// standalone, started while the community stand-in is down, it opens the
// photo and lets it paint, logs in through the module menu and finds the
// service unreachable; with the service back it logs in as its own account,
// widens the gallery with Browse, chooses "Community", applies the first
// profile's shared preset by a click, downloads it by a second, finds it
// under "Local", logs out through the module menu and exits.
PresetsDriver {
    id: second

    steps: [standaloneSteps[0], standaloneSteps[1], standaloneSteps[2]].concat(guarded(profileSteps))

    // The module menu's community entry of that text.
    function communityItem(text) {
        var items = main.menuBar.communityMenu.items
        for (var i = 0; i < items.length; ++i) {
            if (items[i].text === text)
                return items[i]
        }
        return null
    }

    readonly property var profileSteps: [
        function () {
            main.requestActivate()
            communityItem("Login").trigger()
            typeCredentials(secondUser, secondPassword, function () {
                waitFor("unreachable", function () {
                    return findChild(tLoginView(), "statusText").text === tLoginView().unreachableText
                }, function () {
                    log("unreachable")
                    grab("unreachable", nextStep)
                })
            })
        },
        function () {
            serviceUp(true, function () {
                clickOn(findChild(tLoginView(), "loginButton"))
                closeCommunityWelcome(nextStep)
            })
        },
        function () {
            clickOn(button("backBtn"))
            waitFor("gallery", function () { return actions().actShowPreset.checked }, function () {
                browse(function () { chooseCommunity("Community", nextStep) })
            })
        },
        function () {
            waitSettledThen("community listed", function () {
                log("community listed " + shownNames().join(","))
                grab("community", nextStep)
            }, function () {
                var cell = presetRow(presetName) >= 0 ? cellAt(presetRow(presetName)) : null
                return !!cell && findChild(cell, "tnDelegate").downloadAble
            })
        },
        function () {
            var row = presetRow(presetName)
            clickOn(findChild(cellAt(row), "imageRect"))
            waitSettledThen("shared applied", function () {
                logViewRect("applied view")
                grab("shared applied", nextStep)
            }, function () { return grid().currentIndex === row })
        },
        function () {
            // One click on the selected cell downloads it; a second one, on
            // the downloaded cell, would open the editing panel over the
            // gallery. A synchronisation may replace the cells meanwhile: the
            // living cell is read each time.
            clickOn(findChild(cellAt(presetRow(presetName)), "imageRect"))
            waitFor("downloaded", function () {
                var cell = cellAt(presetRow(presetName))
                return !!cell && !findChild(cell, "tnDelegate").downloadAble
            }, function () {
                log("downloaded")
                chooseCommunity("Local", function () {
                    waitSettledThen("local listed", function () {
                        log("local listed " + shownNames().join(","))
                        grab("local", nextStep)
                    }, function () { return presetRow(presetName) >= 0 })
                })
            })
        },
        function () {
            communityItem("Logout").trigger()
            waitFor("logged out", function () {
                return !tDatabase().user.authed && communityItem("Login").visible
            }, function () {
                var share = findChild(cellAt(presetRow(presetName)), "cornerShareImage")
                log("logged out, share corner " + (share.visible ? "shown" : "hidden"))
                grab("logged out", nextStep)
            })
        },
        exitWithoutSaving
    ]
}
