import QtQuick 2.5
import QtTest 1.1
import TPresetsCloudTest 1.0

// The login, welcome and brush-import views of the entry document.
CloudTestCase {
    name: "Views"

    readonly property string makerGuid: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"

    SignalSpy {
        id: statusSpy
        signalName: "loginStatus"
    }

    SignalSpy {
        id: texturesSpy
        signalName: "texturesChanged"
    }

    function part(view, name) {
        return findChild(view, name)
    }

    function login() {
        return entry.tLogin
    }

    function fill(name, password) {
        part(login(), "nameInput").text = name
        part(login(), "passwordInput").text = password
    }

    function clickAndWait(name) {
        statusSpy.clear()
        statusSpy.target = entry.tDatabase.user
        mouseClick(part(login(), name))
        tryCompare(statusSpy, "count", 1)
    }

    function checks() {
        return standin.requestLines().filter(function (l) { return l === "GET /pw_check" }).length
    }

    function init() {
        initEntry()
        entry.sql("DELETE FROM session;")
        CloudEnv.catchUrls()
        CloudEnv.clearOpenedUrls()
    }

    function cleanup() {
        entry.sql("DELETE FROM session;")
    }

    function test_a_second_login_before_the_answer_sends_nothing() {
        login().open(true)
        fill("ann", "pw-ann")
        standin.holdReplies = true
        mouseClick(part(login(), "loginButton"))
        mouseClick(part(login(), "loginButton"))
        part(login(), "passwordInput").forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryCompare(standin, "requestCount", 1)
        compare(login().loginReady, false)
        standin.releaseReplies()
        tryCompare(login(), "loginReady", true)
        // The clicks' checks would have gone out with the first, two replies ago.
        compare(checks(), 1)
    }

    function test_empty_fields_are_sent() {
        login().open(true)
        fill("", "")
        clickAndWait("loginButton")
        var query = standin.request(0).query
        compare(query, "user=&pass=&auth=Qw7rTmZp3LcXeN")
    }

    function test_open_data() {
        return [
            { tag: "remembered e-mail", email: "ann@example.org", name: "ann@example.org", password: "typed", focus: "passwordInput" },
            { tag: "nothing remembered", email: "", name: "", password: "", focus: "nameInput" }
        ]
    }

    function test_open(data) {
        if (data.email !== "")
            entry.tDatabase.user.rememberUser(ann.guid, "token", data.email)
        login().open(true)
        fill("typed before", "typed")
        login().open(true)
        compare(part(login(), "nameInput").text, data.name)
        compare(part(login(), "passwordInput").text, data.password)
        tryVerify(function () { return part(login(), data.focus).activeFocus })
        verify(login().visible && login().loginBgOverlay.visible)
    }

    function test_failure_texts_data() {
        return [
            { tag: "wrong credentials", password: "wrong", text: "We don't recognize that password or username." },
            { tag: "service away", down: true, password: "pw-ann", text: "cannot be reached right now" }
        ]
    }

    function test_failure_texts(data) {
        login().open(true)
        fill("ann", data.password)
        standin.down = !!data.down
        clickAndWait("loginButton")
        standin.down = false
        var status = part(login(), "statusText")
        verify(status.text.indexOf(data.text) >= 0, status.text)
        verify(part(login(), "statusBox").visible)
        login().open(false)
        login().open(true)
        verify(status.text.indexOf(data.text) >= 0, "still shown after reopening")
        fill("ann", "pw-ann")
        mouseClick(part(login(), "loginButton"))
        compare(status.text, "", "the next request clears it")
        tryCompare(login(), "loginReady", true)
    }

    function test_success_data() {
        return [
            { tag: "welcome on", welcome: true },
            { tag: "welcome off", welcome: false }
        ]
    }

    function test_success(data) {
        entry.mainSettings.showWelcomeCloud = data.welcome
        login().open(true)
        fill("ann", "pw-ann")
        clickAndWait("loginButton")
        compare(login().visible, false)
        compare(part(login(), "passwordInput").text, "", "the password does not stay in the field")
        compare(entry.tViewWelcomeToCommunity.visible, data.welcome)
        compare(login().title, "Welcome To The Zanther Community, ann!")
        login().open(true)
        compare(part(login(), "form").visible, false)
        verify(part(login(), "caption").visible)
        entry.tViewWelcomeToCommunity.openModal(false)
    }

    function test_success_while_hidden_opens_nothing() {
        entry.tDatabase.user.login("ann", "pw-ann", false)
        tryVerify(function () { return entry.tDatabase.user.authed !== null })
        compare(login().visible, false)
        compare(entry.tViewWelcomeToCommunity.visible, false)
    }

    function test_links_open_the_site() {
        login().open(true)
        var site = "http://127.0.0.1:" + standin.port
        compare(part(login(), "caption").text, "Login using your 127.0.0.1 account.")
        mouseClick(part(login(), "registerLink"))
        mouseClick(part(login(), "forgotPasswordText"))
        part(login(), "statusText").linkActivated("/wp-login.php?action=lostpassword")
        compare(CloudEnv.openedUrls(), [site + "/wp-login.php?action=register", site + "/my-account/lost-password/",
                                        site + "/wp-login.php?action=lostpassword"])
    }

    function test_the_dimming_layer_takes_clicks() {
        login().open(true)
        mouseClick(login(), 5, 5)
        verify(login().visible)
    }

    function test_welcome_close_data() {
        return [
            { tag: "continue, unchecked", button: "okButton", checked: false, setting: true },
            { tag: "continue, checked", button: "okButton", checked: true, setting: false },
            { tag: "close button, checked", button: "closeButton", checked: true, setting: false }
        ]
    }

    function test_welcome_close(data) {
        var welcome = entry.tViewWelcomeToCommunity
        entry.mainSettings.showWelcomeCloud = true
        compare(welcome.title, "Welcome to the Zanther Community")
        welcome.openModal(true)
        part(welcome, "showAgainCheckbox").checked = data.checked
        mouseClick(part(welcome, data.button))
        compare(welcome.visible, false)
        compare(entry.mainSettings.showWelcomeCloud, data.setting)
        compare(part(welcome, "picture").status, Image.Ready)
        compare(part(welcome, "picture").implicitWidth, 800)
        compare(part(welcome, "picture").implicitHeight, 551)
    }

    // Kept at its size where it fits; in the default window (1024 x 572 less
    // the menu bar) shrunk whole into the cover, centred, and both ways out
    // still take a click.
    function test_welcome_fits_the_window_data() {
        return [
            { tag: "large window", width: 1200, height: 900, scale: 1 },
            { tag: "default window", width: 1024, height: 547, scale: 547 / 684 },
            { tag: "narrow window", width: 705, height: 700, scale: 705 / 798 }
        ]
    }

    function test_welcome_fits_the_window(data) {
        var welcome = entry.tViewWelcomeToCommunity
        entry.width = data.width
        entry.height = data.height
        welcome.openModal(true)
        var box = welcome.window
        var r = box.mapToItem(welcome, 0, 0, box.width, box.height)
        fuzzyCompare(r.width, 798 * data.scale, 0.01)
        fuzzyCompare(r.height, 684 * data.scale, 0.01)
        // Centring puts the unscaled box on whole pixels: half a pixel off.
        verify(r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= data.width + 0.5 && r.y + r.height <= data.height + 0.5,
               "whole in the cover: " + r)
        fuzzyCompare(r.x + r.width / 2, data.width / 2, 0.5)
        fuzzyCompare(r.y + r.height / 2, data.height / 2, 0.5)
        var buttons = ["closeButton", "okButton"]
        for (var i = 0; i < buttons.length; ++i) {
            welcome.openModal(true)
            var button = part(welcome, buttons[i])
            var c = button.mapToItem(welcome, button.width / 2, button.height / 2)
            mouseClick(welcome, c.x, c.y)
            compare(welcome.visible, false, buttons[i] + " closes")
        }
    }

    function test_brush_tool_needs_an_administrator_data() {
        return [
            { tag: "nobody", user: null },
            { tag: "no administrator", user: { "guid": "5e6f7a8b-9c0d-4e1f-8a2b-3c4d5e6f7a8b", "username": "ann" } }
        ]
    }

    function test_brush_tool_needs_an_administrator(data) {
        entry.tDatabase.user.authed = data.user
        entry.tImportBrush.open(true)
        compare(entry.tImportBrush.visible, false)
    }

    function test_brushes_are_made_and_deleted() {
        var tool = entry.tImportBrush
        texturesSpy.target = tool
        texturesSpy.clear()
        entry.tDatabase.user.authed = { "guid": makerGuid, "username": "Zanther" }
        tool.open(true)
        verify(tool.visible)
        compare(texturesSpy.count, 1)
        var before = tool.textureModel.length
        part(tool, "nameInput").text = "type01"
        mouseClick(part(tool, "generateGuid"))
        mouseClick(part(tool, "generateGuid"))
        compare(tool.textureModel.length, before + 2, "one new brush per click, also for a name that exists")
        var guid = part(tool, "originalName").text.replace(".json", "")
        compare(part(tool, "normalName").text, guid + "normal.png")
        compare(part(tool, "thumbName").text, guid + "_thumb.png")
        compare(texturesSpy.count, 3)
        var list = part(tool, "textureList")
        var index = tool.textureModel.map(function (t) { return t.image.guid }).indexOf(guid)
        verify(index >= 0, "the new brush is listed")
        list.currentIndex = index
        list.positionViewAtIndex(index, ListView.Beginning)
        tryVerify(function () { return list.itemAtIndex(index) !== null })
        mouseClick(findChild(list.itemAtIndex(index), "trashButton"))
        compare(tool.textureModel.length, before + 1)
        compare(list.currentIndex, -1)
        mouseClick(part(tool, "cancelButton"))
        compare(tool.visible, false)
        compare(texturesSpy.count, 4, "cancel does not re-read")
        tool.open(false)
        compare(texturesSpy.count, 5)
    }
}
