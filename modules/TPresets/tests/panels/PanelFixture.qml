import QtQuick 2.5
import TPresets 1.0
import "../controllers"

// The presets panel and its dialog as the facade tDatabase finds them, over
// the store fixture; the facade's preset controller counts its favourite
// writes.
Item {
    id: _fixture

    property alias store: _store
    property alias database: tDatabase
    property var favoriteCalls: []

    PresetFixture { id: _store }

    QtObject {
        id: tDatabase
        property var local: _store.database.local
        property string module_uid: _store.moduleUid
        property QtObject user: _store.database.user
        property QtObject dbSync: _store.database.dbSync
        property QtObject preset: QtObject {
            function getCategories(includePseudo) { return _store.controller.getCategories(includePseudo) }
            function getPresetPacks(includePseudo) { return _store.controller.getPresetPacks(includePseudo) }
            function getPresets(pack, category) { return _store.controller.getPresets(pack, category) }
            function savePreset(name, description, params, nodeName, imageGuid, categories, packs, favorite, guid) {
                return _store.controller.savePreset(name, description, params, nodeName, imageGuid, categories, packs,
                                                    favorite, guid)
            }
            function deletePreset(guid) { return _store.controller.deletePreset(guid) }
            function favorite(guid, addFavorite) {
                _fixture.favoriteCalls.push([guid, addFavorite])
                _store.controller.favorite(guid, addFavorite)
            }
        }
    }

    Component { id: _panel; TPanPresets { width: 700; height: 600 } }
    Component { id: _dialog; TPresetSaveDialog {} }

    function panel(parent, properties) { return _panel.createObject(parent, properties || {}) }
    function dialog(parent) { return _dialog.createObject(parent) }
}
