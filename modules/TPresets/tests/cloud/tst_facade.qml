import QtQuick 2.5
import QtTest 1.1

// The facade of the entry document: its module uid, its login action and
// the question before the store is reset.
CloudTestCase {
    name: "Facade"

    function test_module_uid_follows_the_module_url_data() {
        return [
            { tag: "painterly", url: "qrc:/TEVelarte/TModuleEntry.qml", uid: "TVelarte" },
            { tag: "flare", url: "qrc:/TLightFlare/TModuleEntry.qml", uid: "TLightFlare" },
            { tag: "top level", url: "qrc:/TEApplyHistory/TModuleEntry.qml", uid: "TEApplyHistory" },
            { tag: "no module folder", url: "file:///tmp/x.qml", uid: "" }
        ]
    }

    function test_module_uid_follows_the_module_url(data) {
        compare(entry.tDatabase.module_uid, "TEApplyHistory")
        entry.tDatabase.setModuleUid(data.url)
        compare(entry.tDatabase.module_uid, data.uid)
    }

    function test_login_action_follows_the_user() {
        var action = entry.tDatabase.actOpenLoginModal
        compare(action.text, "Login")
        entry.tDatabase.user.authed = ann
        compare(action.text, "Logout")
        action.trigger()
        compare(entry.tDatabase.user.authed, null)
        compare(entry.tLogin.visible, false, "logging out opens nothing")
        compare(action.text, "Login")
        action.trigger()
        compare(entry.tLogin.visible, true)
        entry.tLogin.open(false)
    }

    function test_reset_asks_first() {
        var guid = entry.changeNodeType("kept unless reset")
        entry.tDatabase.actResetDatabase.trigger()
        var question = entry.tDatabase.resetQuestion
        compare(question.visible, true)
        verify(question.text.indexOf("Every preset stored on this computer") === 0)
        question.no()
        compare(entry.one("SELECT type FROM nodeType WHERE guid = ?;", [guid]).type, "kept unless reset")
        question.yes()
        compare(entry.one("SELECT type FROM nodeType WHERE guid = ?;", [guid]), undefined)
        verify(entry.tDatabase.local.alreadyRanMigration("2016_06_06_135710_seed_user_admin"), "seeded again")
    }
}
