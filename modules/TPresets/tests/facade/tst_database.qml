import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TPresets 1.0

// The store facade follows the effect module on screen by its entry URL.
TestCase {
    name: "DatabaseFacade"

    TDatabaseInterface {
        id: database
    }

    function test_module_uid_follows_the_module_url_data() {
        return [
            {tag: "painterly", url: "qrc:/TEVelarte/TModuleEntry.qml", uid: "TVelarte"},
            {tag: "flare", url: "qrc:/TLightFlare/TModuleEntry.qml", uid: "TLightFlare"},
            {tag: "top level", url: "qrc:/TEApplyHistory/TModuleEntry.qml", uid: "TEApplyHistory"},
            {tag: "no module folder", url: "file:///tmp/x.qml", uid: ""}
        ]
    }

    function test_module_uid_follows_the_module_url(data) {
        compare(database.module_uid, "TEApplyHistory", "the top-level module until a switch")
        database.setModuleUid(data.url)
        compare(database.module_uid, data.uid)
        database.module_uid = "TEApplyHistory"
    }
}
