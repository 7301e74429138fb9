import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0
import TPresets 1.0
import LightFlareTest 1.0

// The real preset store for the module "TLightFlare" as the editor finds it
// under the name tDatabase: the database, its preset controller (whose
// calls are recorded in order) and the three actions of the menu.
Item {
    id: _fixture

    property alias database: tDatabase
    property alias controller: _controller
    property var calls: []
    // A save that the store refuses.
    property bool refuseSaves: false

    TDatabase { id: _store }

    QtObject {
        id: tDatabase
        property var local: _store
        property string module_uid: "TLightFlare"
        property QtObject user: QtObject { property var authed: null }
        property QtObject dbSync: QtObject {
            function syncNow() {}
            function setLastSyncDate() {}
        }
        property Action actResetDatabase: Action { text: "Reset Database" }
        property Action actGen100Presets: Action { text: "Generate 100 Presets" }
        property Action actOpenLoginModal: Action { text: "Login" }
        property QtObject preset: QtObject {
            function getCategories(includePseudo) { return _controller.getCategories(includePseudo) }
            function getPresets(pack, category, community, sort, search, options) {
                return _controller.getPresets(pack, category, community, sort, search, options)
            }
            function fullTextSearch(text, options) { return _controller.fullTextSearch(text, options) }
            function getPresetPacks(includePseudo) { return _controller.getPresetPacks(includePseudo) }
            function saveImage(storageUrl, meta) {
                var asked = JSON.stringify(meta)
                var resource = _controller.saveImage(storageUrl, meta)
                _fixture.calls.push(["saveImage", storageUrl, asked, resource.guid])
                return resource
            }
            function savePreset(name, description, params, nodeName, imageGuid, categories, packs, favorite, guid) {
                var picture = TUtils.zmrcFolder().replace(/\/+$/, "") + "/" + imageGuid + "_thumb.jpg"
                _fixture.calls.push(["savePreset", name, description, nodeName, imageGuid, guid,
                                     LightFlareTest.exists(picture) ? "picture written" : "no picture"])
                if (_fixture.refuseSaves)
                    return ""
                return _controller.savePreset(name, description, params, nodeName, imageGuid, categories, packs,
                                              favorite, guid)
            }
            function deletePreset(guid) {
                _fixture.calls.push(["deletePreset", guid])
                _controller.deletePreset(guid)
            }
            function favorite(guid, add) { _controller.favorite(guid, add) }
        }
    }

    TControllerPreset { id: _controller }

    function names() {
        return _controller.getPresets({"text": "All"}, {"text": "All"}).map(function (r) { return r.name })
    }
}
