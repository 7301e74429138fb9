import QtQuick 2.5
import QtTest 1.0

// The splash panel, loaded with the two names it reads from its context.
Item {
    id: top
    width: 800
    height: 600

    property real fontSizeStd: 11

    QtObject {
        id: tAppDelegate
        function getAppName() { return "Zanther Velarte 2" }
    }

    Rectangle {
        id: below
        anchors.fill: parent
        property int clicks: 0
        MouseArea {
            anchors.fill: parent
            onClicked: below.clicks += 1
        }
    }

    Loader {
        id: splashLoader
        anchors.centerIn: parent
        source: Qt.resolvedUrl("../../qml/TSplash.qml")
    }

    function findText(item, prefix) {
        if (item.text !== undefined && String(item.text).indexOf(prefix) === 0)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findText(item.children[i], prefix)
            if (found)
                return found
        }
        return null
    }

    function findProgress(item) {
        if (item.value !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findProgress(item.children[i])
            if (found)
                return found
        }
        return null
    }

    TestCase {
        name: "TSplash"
        when: windowShown

        function test_layoutAndTexts() {
            compare(splashLoader.status, Loader.Ready)
            var splash = splashLoader.item
            compare(splash.width, 620)
            compare(splash.height, 422)
            compare(findText(splash, "Welcome").text, "Welcome to Zanther Velarte 2")
            compare(findText(splash, "Welcome").font.pointSize, 16.5)
            compare(findText(splash, "Setting").text, "Setting up Zanther Velarte 2 ...")
        }

        function test_progressCycles() {
            var splash = splashLoader.item
            var bar = findProgress(splash)
            verify(bar !== null)
            splash.steps = 0
            tryVerify(function () { return splash.steps >= 1 }, 1000)
            var steps = splash.steps
            fuzzyCompare(bar.value, steps / 30 + 0.1, 1e-6)
            splash.steps = 28
            tryCompare(splash, "steps", 29, 1000)
            // 29 / 30 + 0.1 is past the end: the bar shows full.
            var fill = bar.children[0]
            compare(fill.width, bar.width)
            tryCompare(splash, "steps", 0, 1000)
            fuzzyCompare(bar.value, 0.1, 1e-6)
            fuzzyCompare(fill.width, bar.width * 0.1, 1e-6)
        }

        function test_swallowsTheMouse() {
            below.clicks = 0
            mouseClick(top, top.width / 2, top.height / 2)
            compare(below.clicks, 0)
            mouseClick(top, 5, 5)
            compare(below.clicks, 1)
        }
    }
}
