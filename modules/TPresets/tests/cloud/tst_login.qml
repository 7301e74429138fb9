import QtQuick 2.5
import QtTest 1.1
import TPresets 1.0
import TPresetsTest 1.0
import TPresetsCloudTest 1.0

// The community user: login through the site's password check and the
// backend, the remembered login and its re-authentication, logout.
CloudTestCase {
    name: "Login"

    TCloudTransport {
        id: transport
    }

    SignalSpy {
        id: statusSpy
        signalName: "loginStatus"
    }

    function user() {
        return entry.tDatabase.user
    }

    function watchUser() {
        statusSpy.clear()
        statusSpy.target = user()
    }

    function login(password, remember) {
        watchUser()
        user().login("ann", password === undefined ? "pw-ann" : password, remember === undefined ? true : remember)
        // A second status of the same reply would come in the same turn: the
        // count would pass 1 at once.
        tryCompare(statusSpy, "count", 1)
        compare(statusSpy.count, 1, "one status per login")
        return statusSpy.signalArguments[0][0]
    }

    function requestsTo(path) {
        var found = []
        for (var i = 0; i < standin.requestCount; ++i) {
            var request = standin.request(i)
            if (request.path === path)
                found.push(request)
        }
        return found
    }

    function session() {
        return entry.one("SELECT * FROM session;")
    }

    function cleanup() {
        entry.sql("DELETE FROM session;")
    }

    function test_login_replies_data() {
        var user = { "guid": "3c4d5e6f-7a8b-4c9d-8e0f-1a2b3c4d5e6f", "username": "ann" }
        return [
            { tag: "success inside a longer word", check: "unsuccessful,Ann Example,ann@example.org,Ann", status: "failure" },
            { tag: "failure", check: "failure", status: "failure" },
            { tag: "login error 1", login: { "error": 1, "results": [user] }, status: "failure" },
            { tag: "login error text", login: { "error": "x", "results": [user] }, status: "failure" },
            { tag: "no user", login: { "error": false, "results": [] }, status: "failure" },
            { tag: "user without a guid", login: { "error": false, "results": [{ "guid": "x", "username": "ann" }] },
              status: "failure" },
            { tag: "user without a name", login: { "error": null, "results": [{ "guid": user.guid, "username": "" }] },
              status: "failure" },
            { tag: "two fields", check: "success,Ann Example", status: "success", members: ["auth", "authToken", "guid", "password", "trueName", "username"] },
            { tag: "one field", check: "success", status: "success", members: ["auth", "authToken", "guid", "password", "username"] },
            { tag: "all fields", status: "success",
              members: ["auth", "authToken", "email", "guid", "password", "trueName", "username"] }
        ]
    }

    function test_login_replies(data) {
        if (data.check)
            standin.setReply("/pw_check", 200, data.check)
        if (data.login)
            standin.setReply("/v3/login", 200, JSON.stringify(data.login))
        compare(login(), data.status)
        if (data.status === "failure") {
            compare(user().authed, null)
            compare(user().failureReason, "refused")
            compare(session(), undefined)
            return
        }
        var body = requestsTo("/v3/login")[0].json
        compare(Object.keys(body).sort(), data.members)
        compare(body.password, "pw-ann")
        compare(user().authed.username, "ann")
        user().logout()
    }

    function test_successful_login_remembers_and_syncs() {
        compare(login(), "success")
        compare(user().authed.guid, ann.guid)
        compare(entry.one("SELECT username FROM user WHERE guid = ?;", [ann.guid]).username, "ann")
        var row = session()
        compare(row.created_by, ann.guid)
        compare(row.email, "ann@example.org")
        compare(user().secrets.available, false, "no secret store runs here")
        compare(row.token, requestsTo("/v3/login")[0].json.authToken, "the owner-only store keeps the token")
        var check = requestsTo("/pw_check")[0]
        compare(check.query, "user=ann&pass=pw-ann&auth=Qw7rTmZp3LcXeN")
        tryVerify(function () { return standin.requestLines().some(function (l) { return l.indexOf("POST /v3/push/" + ann.guid) === 0 }) })
    }

    function test_login_without_remember_keeps_the_earlier_row() {
        compare(login(), "success")
        var remembered = session()
        user().authed = null
        compare(login("pw-ann", false), "success")
        compare(session(), remembered)
    }

    function test_login_while_the_service_is_away_fails_once() {
        standin.down = true
        compare(login(), "failure")
        compare(user().failureReason, "unreachable")
        standin.down = false
        standin.setDelay("/pw_check", 2500)
        requestTimeout = 1
        openEntry()
        requestTimeout = 30
        compare(login(), "failure", "a time-out ends the login too")
        compare(user().failureReason, "unreachable")
    }

    function test_remembered_login_at_start_up() {
        compare(login(), "success")
        standin.clearRequests()
        openEntry()
        tryVerify(function () { return user().authed !== null })
        compare(user().authed.username, "ann")
        var body = requestsTo("/v3/authUser")[0].json
        compare(Object.keys(body).sort(), ["created_at", "created_by", "deleted_at", "email", "mac", "token", "updated_at"])
    }

    function test_tampered_mac_forgets_the_login() {
        compare(login(), "success")
        entry.sql("UPDATE session SET mac = 'tampered';")
        standin.clearRequests()
        openEntry()
        tryVerify(function () { return requestsTo("/v3/unAuthUser").length === 1 })
        compare(requestsTo("/v3/authUser").length, 0)
        compare(session(), undefined)
        compare(user().authed, null)
    }

    function test_remembered_login_while_the_service_answers_data() {
        return [
            { tag: "error reply", reply: "{\"error\": true, \"results\": \"unknown\"}", kept: false },
            { tag: "401", status: 401, reply: "{\"error\": true}", kept: false },
            { tag: "403", status: 403, reply: "{}", kept: false },
            { tag: "down", down: true, kept: true },
            { tag: "500", status: 500, reply: "{}", kept: true },
            { tag: "garbage", reply: "<html>", kept: true },
            { tag: "no user", reply: "{\"error\": false}", kept: true }
        ]
    }

    function test_remembered_login_while_the_service_answers(data) {
        compare(login(), "success")
        var row = session()
        if (data.reply !== undefined)
            standin.setReply("/v3/authUser", data.status || 200, data.reply)
        standin.down = !!data.down
        CloudEnv.useService(standin.port)
        standin.clearRequests()
        TestEnv.clearMessages()
        entry = createTemporaryObject(Qt.createComponent("CloudEntry.qml"), parent)
        if (data.kept) {
            tryVerify(function () {
                return TestEnv.messages().some(function (m) { return m.indexOf("the login is kept for the next start") >= 0 })
            }, 5000, "the re-authentication's answer handled")
            compare(session(), row)
        } else {
            tryVerify(function () { return session() === undefined })
            tryVerify(function () { return requestsTo("/v3/unAuthUser").length === 1 })
        }
        compare(user().authed, null, "nobody is logged in meanwhile")
        standin.down = false
    }

    function test_logout_tells_the_service_and_keeps_the_email() {
        compare(login(), "success")
        var token = session().token
        standin.clearRequests()
        entry.tDatabase.actOpenLoginModal.trigger()
        compare(user().authed, null)
        tryVerify(function () { return requestsTo("/v3/unAuthUser").length === 1 })
        compare(requestsTo("/v3/unAuthUser")[0].json.token, token)
        compare(session().token, "")
        compare(user().getRememberedEmail(), "ann@example.org")
        standin.clearRequests()
        // The start's requests have arrived, its closing "setSync/" among them.
        openEntry()
        compare(requestsTo("/v3/authUser").length, 0, "the next start does not re-authenticate")
    }

    function test_allowed_addresses_data() {
        return [
            { tag: "https", url: "https://example.org/v3/login", allowed: true },
            { tag: "http loopback", url: "http://127.0.0.1:5/v3/login", allowed: true },
            { tag: "http localhost", url: "http://localhost:5/pw_check", allowed: true },
            { tag: "http elsewhere", url: "http://example.org/pw_check", allowed: false },
            { tag: "http look-alike", url: "http://127.0.0.1.example.org/pw_check", allowed: false },
            { tag: "other scheme", url: "ftp://127.0.0.1/x", allowed: false },
            { tag: "no host", url: "https:///v3/", allowed: false }
        ]
    }

    function test_allowed_addresses(data) {
        compare(transport.allowedUrl(data.url), data.allowed)
    }

    function test_http_to_another_host_is_refused() {
        entry.tDatabase.dbSync.settings.siteUrl = "http://example.org"
        TestEnv.clearMessages()
        compare(login(), "failure")
        CloudEnv.useService(standin.port)
        compare(user().failureReason, "unreachable")
        compare(requestsTo("/pw_check").length, 0)
        verify(TestEnv.messages().some(function (m) { return m.indexOf("example.org/pw_check failed: refused") >= 0 }))
    }

    function test_no_log_line_holds_a_secret() {
        TestEnv.clearMessages()
        user().debug = true
        sync().debug = true
        compare(login(), "success")
        tryVerify(function () { return requestsTo("/v3/setSync/" + entry.machineGuid()).length > 0 })
        var token = session().token
        var mac = session().mac
        openEntry()
        user().debug = true
        sync().debug = true
        tryVerify(function () { return user().authed !== null })
        user().logout()
        tryVerify(function () { return requestsTo("/v3/unAuthUser").length === 1 })
        var leaks = TestEnv.messages().filter(function (m) {
            return m.indexOf("pw-ann") >= 0 || m.indexOf(token) >= 0 || m.indexOf(mac) >= 0
        })
        compare(leaks, [])
    }
}
