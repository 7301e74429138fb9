import QtQuick 2.5
import "TModelSql.js" as Sql

// Presets with their names, authors, categories, textures and the users who
// favoured or downloaded them; the gallery's searches and the hidden row of
// the last applied parameters.
TModel {
    readonly property string lastAppliedGuid: "c564655c-8b88-4378-b35f-29c4d526ce6a"
    // The creator's account and permission, joined for created_by_admin.
    readonly property string creatorJoins: "\n LEFT JOIN user as u\n        ON u.guid = t.created_by \n LEFT JOIN user_permission as up\n        ON u.guid = up.user_guid "

    table: "preset"
    defaultOptions: ({ "flatten": { "name": "en_US" }, "include": ["author"], "joinsRaw": creatorJoins })
    relations: ({
        "author": belongsTo("user", "created_by"),
        "categories": belongsToMany("presetCategory", "preset_category"),
        "depend_nodeTypes": belongsToMany("nodeType", "depend_nodeType"),
        "description": morphTo("internationalString", "description_guid", "string_type_guid"),
        "image": morphTo("resource", "image_guid", "resource_type_guid"),
        "module": belongsTo("module", "module_uid", "uid"),
        "name": morphTo("internationalString", "name_guid", "string_type_guid"),
        "pack": belongsTo("pack", "pack_guid"),
        "parentNode": belongsTo("nodeType", "parentNode_guid"),
        "textures": belongsToMany("texture", "preset_texture"),
        "userDownload": belongsToMany("user", "download_preset"),
        "userFavorite": belongsToMany("user", "favorite_preset"),
        "downloadUser": attach("userDownload"),
        "unDownloadUser": detach("userDownload"),
        "downloadedByUser": checkRelation("userDownload"),
        "favoriteUser": attach("userFavorite"),
        "unFavoriteUser": detach("userFavorite"),
        "favoritedByUser": checkRelation("userFavorite")
    })

    // The gallery: the live presets of the module on screen, filtered by pack,
    // category, community and name, one row per preset.
    function searchPresets(pack, category, user, community, search, options) {
        options = options || {}
        var order = sort(options)
        var userGuid = user ? user.guid : null
        options.join = {}
        options.rowsRaw = ["(SELECT COUNT(*) FROM download_preset as d WHERE d.preset_guid = t.guid) as downloads"]
        if (user) {
            options.rowsRaw.push(Sql.statement("EXISTS ").add(favoriteOf(userGuid)).add(" as user_favorite"))
            options.rowsRaw.push(Sql.statement().add(downloadsOf(userGuid)).add(" as user_download"))
        }
        options.joinsRaw = creatorJoins
        options.rowsRaw.push("up.userPermission_uid = 'admin' as created_by_admin")

        var filters = Sql.statement()
        if (category.text === "My Effects") {
            filters.add(user ? Sql.statement(" AND (t.created_by = ").bind(userGuid).add(" OR t.created_by IS NULL)")
                             : " AND t.created_by IS NULL")
        } else if (category.text === "Favorite") {
            filters.add(user ? Sql.statement(" AND (EXISTS ").add(favoriteOf(userGuid)).add(" OR t.favorite = 1)")
                             : " AND t.favorite = 1")
        } else if (category.text !== "All") {
            options.join.categories = "c"
            filters.add(" AND c.presetCategory_guid = ").bind(category.guid)
        }
        if (pack.text !== "All")
            filters.add(" AND t.pack_guid = ").bind(pack.guid)
        if (community === "Local") {
            filters.add(user ? Sql.statement(" AND (t.local = 1 OR ").add(downloadsOf(userGuid)).add(" > 0)")
                             : " AND t.local = 1")
        } else if (community === "Community") {
            filters.add(" AND t.shared_by IS NOT NULL")
        }
        if (search)
            filters.add(" AND " + flattenedColumn(options, "name") + " LIKE ").bind("%" + search.replace(/"/g, "") + "%")
        filters.add(" AND t.module_uid = ").bind(tDatabase.module_uid)

        var s = getSelect(options).add(filters).add(order).add(";")
        return castToObject(p.local().query(s.text, s.values), options)
    }

    // The presets of the module on screen whose English name holds subString.
    function fullTextSearch(subString, user, options) {
        options = options || {}
        options.flatten = { "image": "guid", "name": "en_us" }
        options.join = {}
        options.rowsRaw = []
        if (user) {
            options.join.userFavorite = "uf"
            options.join.userDownload = "ud"
            options.rowsRaw.push(Sql.statement("uf.user_guid = ").bind(user.guid).add(" as userFavorite"))
            options.rowsRaw.push(Sql.statement("ud.user_guid = ").bind(user.guid).add(" as userDownload"))
        }
        options.joinsRaw = creatorJoins
        var order = sort(options)
        var s = getSelect(options).add(" AND " + flattenedColumn(options, "name") + " LIKE ").bind("%" + subString + "%")
            .add(" AND t.module_uid = ").bind(tDatabase.module_uid).add(order).add(";")
        return castToObject(p.local().query(s.text, s.values), options)
    }

    function storeLastAppliedPreset(params) {
        var s = Sql.statement("UPDATE preset SET params = ").bind(params).add(" WHERE guid = ").bind(lastAppliedGuid).add(";")
        p.local().queryVoid(s.text, s.values)
    }

    function download(guid) {
        update(guid, { "local": 1 })
        var authed = tDatabase.user.authed
        if (!authed || !authed.guid)
            return
        var s = Sql.statement("INSERT OR REPLACE INTO download_preset (preset_guid, user_guid, created_by, shared_by) VALUES ")
            .bindList([guid, authed.guid, authed.guid, authed.guid]).add(";")
        p.local().queryVoid(s.text, s.values)
    }

    // The textures a preset links by a live preset_texture row.
    function liveTextureGuids(guid) {
        var s = Sql.statement("SELECT texture_guid FROM preset_texture WHERE preset_guid = ").bind(guid)
            .add(" AND deleted_at IS NULL;")
        return p.local().query(s.text, s.values).map(function (row) { return row.texture_guid })
    }

    // The textures linked live by the live presets the user shares, but for one.
    function texturesSharedBy(userGuid, exceptGuid) {
        var s = Sql.statement("SELECT DISTINCT b.texture_guid FROM preset_texture as b INNER JOIN preset as t"
                              + " ON t.guid = b.preset_guid WHERE t.shared_by = ").bind(userGuid)
            .add(" AND t.guid != ").bind(exceptGuid).add(" AND t.deleted_at IS NULL AND b.deleted_at IS NULL;")
        return p.local().query(s.text, s.values).map(function (row) { return row.texture_guid })
    }

    // "(SELECT 1 ...)": the user's live favourite mark of the row's preset.
    function favoriteOf(userGuid) {
        return Sql.statement("(SELECT 1 FROM favorite_preset as uf WHERE uf.preset_guid = t.guid AND uf.user_guid = ")
            .bind(userGuid).add(" AND uf.deleted_at IS NULL)")
    }

    // "(SELECT COUNT(*) ...)": the user's live downloads of the row's preset.
    function downloadsOf(userGuid) {
        return Sql.statement("(SELECT COUNT(*) FROM download_preset as ud WHERE ud.preset_guid = t.guid AND ud.user_guid = ")
            .bind(userGuid).add(" AND ud.deleted_at IS NULL)")
    }

    // The frame's column of a flattened relation: its alias t<n> and column.
    function flattenedColumn(options, relationName) {
        var flatten = p.setUpOptions(options).flatten || {}
        var names = Object.keys(flatten)
        return "t" + names.indexOf(relationName) + "." + flatten[relationName]
    }
}
