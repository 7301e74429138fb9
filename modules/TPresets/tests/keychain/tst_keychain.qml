import QtQuick 2.5
import QtTest 1.1
import "../cloud"

// With the desktop's secret store running, a remembered login keeps its
// token there: the session row holds only a mark, and the token is read back
// for the re-authentication and the logout.
CloudTestCase {
    name: "Keychain"

    SignalSpy {
        id: statusSpy
        signalName: "loginStatus"
    }

    function user() {
        return entry.tDatabase.user
    }

    function bodyOf(path) {
        for (var i = 0; i < standin.requestCount; ++i) {
            if (standin.request(i).path === path)
                return standin.request(i).json
        }
        return undefined
    }

    function test_the_token_lives_in_the_secret_store() {
        verify(user().secrets.available, "a private keyring runs")
        statusSpy.target = user()
        user().login("ann", "pw-ann", true)
        tryCompare(statusSpy, "count", 1)
        compare(statusSpy.signalArguments[0][0], "success")
        var token = bodyOf("/v3/login").authToken
        var row = entry.one("SELECT * FROM session;")
        compare(row.token, "remembered")
        compare(user().secrets.read(ann.guid), token)

        standin.clearRequests()
        openEntry()
        tryVerify(function () { return user().authed !== null }, 5000, "re-authenticated at start-up")
        compare(bodyOf("/v3/authUser").token, token)

        standin.clearRequests()
        user().logout()
        tryVerify(function () { return bodyOf("/v3/unAuthUser") !== undefined })
        compare(bodyOf("/v3/unAuthUser").token, token)
        compare(entry.one("SELECT token, email FROM session;"), { "token": "", "email": "ann@example.org" })
        compare(user().secrets.read(ann.guid), "", "the secret is gone")
    }
}
