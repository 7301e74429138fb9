import QtQuick 2.5
import QtTest 1.1
import TPresetsCloudTest 1.0

// A test case against the stand-in service: each test gets a fresh entry
// whose start-up pull has been answered; with ann logged in it has then
// pushed everything pending, and ann is logged out again.
TestCase {
    id: _case
    when: windowShown

    property var entry: null
    property var ann: null
    property alias standin: _standin
    property alias endSpy: _endSpy
    property alias progressSpy: _progressSpy
    // Limits of the Community settings of the entries.
    property int requestTimeout: 30
    property int maxReplySize: 33554432

    CloudStandin {
        id: _standin
    }

    Component {
        id: _entryComponent
        CloudEntry {}
    }

    SignalSpy {
        id: _endSpy
        signalName: "endSync"
    }

    SignalSpy {
        id: _progressSpy
        signalName: "syncProgress"
    }

    function initTestCase() {
        standin.addAccount("ann", "pw-ann", "ann@example.org", "Ann Example", "Ann")
        ann = { "guid": standin.userGuid("ann"), "username": "ann" }
    }

    function sync() {
        return entry.tDatabase.dbSync
    }

    function setSyncLine() {
        return "GET /v3/setSync/" + entry.machineGuid()
    }

    // One synchronisation to its end, its closing "setSync/" received.
    function syncAndWait() {
        var before = endSpy.count
        var requests = standin.requestCount
        sync().syncNow()
        tryCompare(endSpy, "count", before + 1)
        tryVerify(function () { return standin.requestLines().slice(requests).indexOf(setSyncLine()) >= 0 })
    }

    // A new entry on the stand-in, its start-up synchronisation ended.
    function openEntry() {
        CloudEnv.useService(standin.port, requestTimeout, maxReplySize)
        endSpy.clear()
        entry = createTemporaryObject(_entryComponent, _case.parent)
        endSpy.target = sync()
        progressSpy.target = sync()
        standin.clearRequests()
        tryVerify(function () { return endSpy.count >= 1 })
        tryVerify(function () { return standin.requestLines().indexOf(setSyncLine()) >= 0 })
        endSpy.clear()
        return entry
    }

    function init() {
        initEntry()
    }

    function initEntry() {
        standin.clearSwitches()
        standin.down = false
        openEntry()
        entry.tDatabase.user.authed = ann
        syncAndWait()
        entry.tDatabase.user.authed = null
        standin.clearRequests()
        endSpy.clear()
        progressSpy.clear()
    }
}
