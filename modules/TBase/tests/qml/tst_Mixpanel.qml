import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TBaseTest 1.0

TestCase {
    name: "Mixpanel"

    LocalHttpServer { id: server }

    property var mixpanel: null

    function init() {
        var component = Qt.createComponent("qrc:///TBase/Mixpanel.qml")
        compare(component.status, Component.Ready, component.errorString())
        mixpanel = component.createObject(this, { mixpanelToken: "project-token", userId: "user-1",
                                                  _apiEndpoint: server.baseUrl })
        server.setTextResponse("/track", 200, "1")
        TestEnv.clearMessages()
    }

    function cleanup() {
        mixpanel.destroy()
    }

    function errorsLogged() {
        return TestEnv.messages().filter(function (m) { return m.type === 2 }).map(function (m) { return m.message })
    }

    // The properties object after the component has added its own members.
    function test_objForTrack_data() {
        return [
            { tag: "no caller properties", properties: null, common: null, test: false, sendIp: false,
              result: { "distinct_id": Qt.md5("user-1"), "token": "project-token" } },
            { tag: "caller token and id replaced", properties: { "token": "x", "distinct_id": "y", "a": 1 },
              common: null, test: false, sendIp: false,
              result: { "token": "project-token", "distinct_id": Qt.md5("user-1"), "a": 1 } },
            { tag: "common properties win over caller and own", properties: { "a": 1 },
              common: { "a": 2, "token": "common", "b": 3 }, test: false, sendIp: false,
              result: { "a": 2, "distinct_id": Qt.md5("user-1"), "token": "common", "b": 3 } },
            { tag: "test and ip kept from common when off", properties: null,
              common: { "test": "yes", "ip": "addr" }, test: false, sendIp: false,
              result: { "distinct_id": Qt.md5("user-1"), "token": "project-token", "test": "yes", "ip": "addr" } },
            { tag: "test and ip replaced when on", properties: null,
              common: { "test": "yes", "ip": "addr" }, test: true, sendIp: true,
              result: { "distinct_id": Qt.md5("user-1"), "token": "project-token", "test": "1", "ip": "1" } }
        ]
    }

    function test_objForTrack(row) {
        mixpanel.commonProperties = row.common
        mixpanel.test = row.test
        mixpanel.sendIp = row.sendIp
        var event = mixpanel._objForTrack("Opened", row.properties)
        compare(Object.keys(event), ["event", "properties"])
        compare(event.event, "Opened")
        compare(JSON.stringify(event.properties), JSON.stringify(row.result))
        if (row.properties)
            verify(event.properties === row.properties)
    }

    function test_extend() {
        var a = { x: 1 }
        verify(mixpanel._extend(a, {}) === a)
        compare(a, { x: 1 })
        compare(mixpanel._extend(a, { x: 2, y: 3 }), { x: 2, y: 3 })
    }

    // What reaches the server, decoded as a web server decodes a query, is
    // exactly the compact JSON of the event, UTF-8 text included.
    function test_eventArrivesDecodedExactlyAsSent_data() {
        return [
            { tag: "ASCII", name: "Preset Applied", properties: { "preset": "Oil/Thick+Bold", "count": 3 } },
            { tag: "Base64 with + / and padding", name: "Preset Applied",
              properties: { "path": "~/>?>?~~", "w": ">>>" } },
            { tag: "non-ASCII", name: "Förderung ✓", properties: { "text": "Zürich – ünïcode 日本" } },
            { tag: "no properties", name: "Started", properties: null }
        ]
    }

    function test_eventArrivesDecodedExactlyAsSent(row) {
        var before = server.requestCount
        var handled = TestEnv.repliesHandled
        var expected = JSON.stringify(mixpanel._objForTrack(row.name, row.properties ? JSON.parse(JSON.stringify(
            row.properties)) : null))
        mixpanel.track(row.name, row.properties)
        tryCompare(server, "requestCount", before + 1)
        compare(server.requestPath(before), "/track")
        compare(server.base64QueryText(before, "data"), expected)
        tryCompare(TestEnv, "repliesHandled", handled + 1)
        compare(errorsLogged(), [])
    }

    function test_sendIpAllowsAMissingUser() {
        mixpanel.userId = ""
        mixpanel.sendIp = true
        var before = server.requestCount
        mixpanel.track("Anonymous", null)
        tryCompare(server, "requestCount", before + 1)
        var event = JSON.parse(server.base64QueryText(before, "data"))
        compare(event.properties.distinct_id, Qt.md5(""))
        compare(Object.keys(event.properties).pop(), "ip")
        compare(event.properties.ip, "1")
    }

    function test_nothingIsSentWithoutTokenOrUser_data() {
        return [
            { tag: "no token", token: "", user: "user-1" },
            { tag: "no user", token: "t", user: "" }
        ]
    }

    function test_nothingIsSentWithoutTokenOrUser(row) {
        mixpanel.mixpanelToken = row.token
        mixpanel.userId = row.user
        var before = server.requestCount
        var handled = TestEnv.repliesHandled
        mixpanel.track("Nothing", { "a": 1 })
        compare(errorsLogged(), ["ERROR: Mixpanel token or user id is missing"])
        // An event tracked afterwards is the first and only one to arrive.
        mixpanel.mixpanelToken = "project-token"
        mixpanel.userId = "user-1"
        mixpanel.track("Later", null)
        tryCompare(server, "requestCount", before + 1)
        compare(JSON.parse(server.base64QueryText(before, "data")).event, "Later")
        tryCompare(TestEnv, "repliesHandled", handled + 1)
        compare(server.requestCount, before + 1)
    }

    // Without an endpoint of its own the component talks to the service; the
    // other cases send to the loopback server in its place.
    function test_theServiceIsTheDefaultEndpoint() {
        var component = Qt.createComponent("qrc:///TBase/Mixpanel.qml")
        var plain = component.createObject(this, { mixpanelToken: "project-token", userId: "user-1" })
        compare(plain._apiEndpoint, "https://api.mixpanel.com")
        plain.destroy()
    }

    function test_aReplyNotStartingWithOneIsLogged_data() {
        return [
            { tag: "delivered with more text", reply: "1 ok", failed: false },
            { tag: "refused", reply: "0", failed: true },
            { tag: "empty reply", reply: "", failed: true }
        ]
    }

    function test_aReplyNotStartingWithOneIsLogged(row) {
        server.setTextResponse("/track", 200, row.reply)
        var handled = TestEnv.repliesHandled
        mixpanel.track("Replied", { "k": "v" })
        var expected = row.failed
            ? ["ERROR: Failed to send to mixpanel object "
               + JSON.stringify(mixpanel._objForTrack("Replied", { "k": "v" }))]
            : []
        tryCompare(TestEnv, "repliesHandled", handled + 1)
        compare(errorsLogged(), expected)
    }
}
