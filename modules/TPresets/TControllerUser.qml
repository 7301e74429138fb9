import QtQuick 2.5
import TBase 1.0
import TPresets 1.0

// The logged-in community user: logs in with the site's password check and
// the backend's "login", remembers the login in the session row when asked,
// re-authenticates it once at start-up and logs out. Where the desktop's
// secret store runs, the token lives there and the row holds only a mark.
// No log line holds a password, token or mac.
Item {
    id: _user

    property var authed: null
    property bool debug: false
    // Why the last login failed: "refused" (wrong credentials) or
    // "unreachable" (the service could not be asked or answered badly).
    property string failureReason: ""

    signal loginStatus(string message)

    property TModelUser user: TModelUser {}
    property TModelSession session: TModelSession {}
    property TSecretStore secrets: TSecretStore {}

    TCloudTransport {
        id: _siteTransport
        timeout: p.settings().requestTimeout * 1000
        maxReplySize: p.settings().maxReplySize
    }

    QtObject {
        id: p

        readonly property string secret_key: settings().backendId + TUtils.zmrcFolder()
        // The session row's token while the secret store holds the real one.
        readonly property string rememberedMark: "remembered"

        function settings() {
            return tDatabase.dbSync.settings
        }

        function log(o) {
            if (debug)
                console.log(o)
        }

        function isSet(value) {
            return value !== undefined && value !== null && value !== false && value !== 0 && value !== ""
        }

        function isUser(value) {
            var guidForm = /^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$/
            return value !== null && typeof value === "object" && typeof value.guid === "string"
                && guidForm.test(value.guid) && typeof value.username === "string" && value.username !== ""
        }

        // A reply of the backend that names a user: the user, else null.
        function userOf(request, fromList) {
            var reply = JSON.parse(request.text)
            if (isSet(reply.error))
                return null
            var candidate = fromList ? (Array.isArray(reply.results) ? reply.results[0] : undefined) : reply.results
            return isUser(candidate) ? candidate : null
        }

        function refused(request) {
            return request.status === 401 || request.status === 403
                || (request.ok && isSet(JSON.parse(request.text).error))
        }

        function fail(reason) {
            failureReason = reason
            loginStatus("failure")
        }

        function computeSaltedHash(s, token) {
            return { "mac": TUtils.encrypt(s + token + secret_key), "token": token }
        }

        function verifySaltedHash(s, token, h) {
            return TUtils.encrypt(s + token + secret_key) === h
        }

        function passwordCheckUrl(username, password) {
            return settings().siteUrl + "/pw_check?user=" + encodeURIComponent(username) + "&pass="
                + encodeURIComponent(password) + "&auth=" + settings().authKey
        }

        function sendLogin(username, password, remember, fields) {
            var token = TUtils.jsonGuid()
            var body = {
                "auth": settings().authKey, "authToken": token, "email": fields[2], "guid": TUtils.jsonGuid(),
                "password": password, "trueName": fields[1], "username": username
            }
            log("login: " + JSON.stringify({ "email": body.email, "trueName": body.trueName, "username": username }))
            var request = tDatabase.dbSync.tCloudRequest("POST", "login", body)
            request.finished.connect(function () {
                var found = request.ok ? userOf(request, true) : null
                if (!found) {
                    fail(refused(request) || request.ok ? "refused" : "unreachable")
                    return
                }
                authed = found
                user.create({ "guid": found.guid, "username": found.username })
                if (remember)
                    rememberUser(found.guid, token, fields[2])
                failureReason = ""
                loginStatus("success")
                tDatabase.dbSync.syncNow()
                log(JSON.stringify(authed))
            })
        }

        // The row as the protocol sends it: with the clear token.
        function withToken(row) {
            var body = JSON.parse(JSON.stringify(row))
            if (row.token === rememberedMark)
                body.token = secrets.read(row.created_by)
            return body
        }

        function forgetSecret(row) {
            if (row.token === rememberedMark)
                secrets.remove(row.created_by)
        }

        function withoutSecrets(row) {
            return row ? { "created_by": row.created_by, "email": row.email, "created_at": row.created_at } : row
        }

        Component.onCompleted: Qt.callLater(autoLogin)
    }

    function login(username, password, remember) {
        var check = _siteTransport.send("GET", p.passwordCheckUrl(username, password), [], "", false)
        check.finished.connect(function () {
            if (!check.ok) {
                p.fail("unreachable")
                return
            }
            var fields = check.text.split(",")
            if (fields[0] !== "success") {
                p.fail("refused")
                return
            }
            p.sendLogin(username, password, remember, fields)
        })
    }

    // Tells the service the remembered login ends, then forgets its token;
    // the row keeps the e-mail for the next login.
    function logout() {
        authed = null
        var row = session.getCookie()
        if (!row)
            return
        if (row.token !== "")
            tDatabase.dbSync.tCloudRequest("POST", "unAuthUser", p.withToken(row))
        p.forgetSecret(row)
        session.update(row.created_by, { "token": "" })
    }

    function auth() {
        return authed
    }

    function checkLoginViaRemember() {
    }

    function checkOwnership() {
    }

    function getTextures() {
        return authed ? user.find(authed.guid).textures() : []
    }

    function getRememberedEmail() {
        var row = session.getCookie()
        return row && row.email ? row.email : ""
    }

    function rememberUser(guid, token, email) {
        var hash = p.computeSaltedHash(guid, token)
        var old = session.getCookie()
        if (old)
            p.forgetSecret(old)
        session.removeCookie()
        var stored = secrets.available && secrets.write(guid, token) ? p.rememberedMark : token
        session.create({ "created_by": guid, "email": email, "mac": hash.mac, "token": stored })
    }

    // A refused "authUser" forgets the login; an unreachable service, a
    // time-out, a server error or garbage keep it for the next start.
    function autoLogin() {
        var row = session.getCookie()
        p.log(JSON.stringify(p.withoutSecrets(row)))
        if (!row)
            return
        if (row.token === "" || row.token === null)
            return false
        var body = p.withToken(row)
        if (!p.verifySaltedHash(row.created_by, body.token, row.mac)) {
            p.log("tokens don't match")
            invalidateToken()
            return false
        }
        var request = tDatabase.dbSync.tCloudRequest("POST", "authUser", body)
        request.finished.connect(function () {
            p.log("finished: authUser " + (request.ok ? "answered" : request.reason))
            if (p.refused(request)) {
                invalidateToken()
                return
            }
            var found = request.ok ? p.userOf(request, false) : null
            if (!found) {
                console.log("ERROR: tpresets::TControllerUser::autoLogin(): the login is kept for the next start")
                return
            }
            authed = found
            loginStatus("success")
            tDatabase.dbSync.syncNow()
        })
    }

    function invalidateToken() {
        var row = session.getCookie()
        if (!row)
            return
        tDatabase.dbSync.tCloudRequest("POST", "unAuthUser", p.withToken(row))
        p.forgetSecret(row)
        session.removeCookie()
    }
}
