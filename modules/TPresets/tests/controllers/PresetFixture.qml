import QtQuick 2.5
import TPresets 1.0

// The facade as the preset controller finds it by name, over the seeded
// store: a module of the tests' own, a user to log in, a counted
// synchronisation, and helpers that add and read rows.
Item {
    id: _fixture

    readonly property string moduleUid: "TPresetTest"
    readonly property var me: ({ "guid": "test-user-me", "username": "Me" })
    readonly property var other: ({ "guid": "test-user-other", "username": "Other" })
    readonly property string brushCategory: "b93dd769-750d-43c8-afa5-cdaaa5b74214"
    property alias controller: _controller
    property alias database: tDatabase
    property int syncs: 0

    TDatabase { id: _store }

    QtObject {
        id: tDatabase
        property var local: _store
        property string module_uid: _fixture.moduleUid
        property QtObject user: QtObject { property var authed: null }
        property QtObject dbSync: QtObject {
            function syncNow() { _fixture.syncs++ }
            function setLastSyncDate() {}
        }
    }

    TControllerPreset { id: _controller }
    TModelInternationalString { id: _strings }
    TModelResource { id: _resources }
    TModelTexture { id: _textures }

    function login(user) {
        tDatabase.user.authed = user || me
    }

    function logout() {
        tDatabase.user.authed = null
    }

    function rows(statement, values) {
        return _store.query(statement, values || [])
    }

    function count(table, where, values) {
        return rows("SELECT COUNT(*) AS n FROM " + table + " WHERE " + where + ";", values)[0].n
    }

    function column(table, guid, name) {
        return rows("SELECT " + name + " AS v FROM " + table + " WHERE guid = ?;", [guid])[0].v
    }

    // A category or pack of the tests' module with an English name.
    function addCategory(guid, name) {
        _store.query("INSERT INTO presetCategory (guid, name_guid, module_uid) VALUES (?, ?, ?);",
                     [guid, _strings.createEnglish(name).string_type_guid, moduleUid])
    }

    function addPack(guid, name) {
        _store.query("INSERT INTO pack (guid, name_guid, description_guid, module_uid) VALUES (?, ?, ?, ?);",
                     [guid, _strings.createEnglish(name).string_type_guid, _strings.createEnglish("").string_type_guid,
                      moduleUid])
    }

    // A brush texture with an image resource of its own; the stored row.
    function addTexture(name) {
        return _textures.create({ "name": _strings.createEnglish(name), "image": _resources.create({ "storageUrl": "test-brushes/" }),
                                  "textureCategory_guid": brushCategory })
    }

    function linkTexture(presetGuid, textureGuid) {
        _store.query("INSERT INTO preset_texture (preset_guid, texture_guid) VALUES (?, ?);", [presetGuid, textureGuid])
    }

    // Leaves the store as the start-up built it, with the two accounts and
    // the module added.
    function clear() {
        _store.query("INSERT OR IGNORE INTO module (uid) VALUES (?);", [moduleUid])
        _store.query("INSERT OR IGNORE INTO user (guid, username) VALUES (?, ?), (?, ?);",
                     [me.guid, me.username, other.guid, other.username])
        var ofModule = "(SELECT guid FROM preset WHERE module_uid = '" + moduleUid + "')"
        ;["preset_category", "favorite_preset", "download_preset", "preset_texture"].forEach(function (table) {
            _store.query("DELETE FROM " + table + " WHERE preset_guid IN " + ofModule + ";")
        })
        _store.query("DELETE FROM preset WHERE module_uid = ?;", [moduleUid])
        _store.query("DELETE FROM presetCategory WHERE module_uid = ?;", [moduleUid])
        _store.query("DELETE FROM pack WHERE module_uid = ?;", [moduleUid])
        _store.query("DELETE FROM texture WHERE textureCategory_guid = ? AND image_guid IN "
                     + "(SELECT resource_type_guid FROM resource WHERE storageUrl = 'test-brushes/');", [brushCategory])
        tDatabase.module_uid = moduleUid
        logout()
        syncs = 0
    }
}
