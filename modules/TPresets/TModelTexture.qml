import QtQuick 2.5
import "TModelSql.js" as Sql

// Textures (brushes, canvases, overlays) with their image, name and author.
TModel {
    table: "texture"
    defaultOptions: ({ "include": ["image"], "flatten": { "author": "username", "name": "en_US" } })
    relations: ({
        "author": belongsTo("user", "created_by"),
        "category": belongsTo("textureCategory", "textureCategory_guid"),
        "image": morphTo("resource", "image_guid", "resource_type_guid"),
        "name": morphTo("internationalString", "name_guid", "string_type_guid"),
        "packs": belongsToMany("pack", "pack_texture"),
        "presets": belongsToMany("preset", "preset_texture")
    })

    // The live textures of the live categories of a group, once per
    // thumbnail variant of their image, by English name.
    function getTexturesForCategoryGroup(uid) {
        var s = Sql.statement(
            "SELECT t.*, s.en_us as name, tcg.uid as textureCategoryGroup, ret.resourceExtension_uid as extension FROM texture as t\n"
            + "LEFT JOIN internationalString as s\nON s.string_type_guid = t.name_guid\n"
            + "LEFT JOIN textureCategory as tc\nON tc.guid = t.textureCategory_guid\n"
            + "LEFT JOIN textureCategoryGroup as tcg\nON tcg.uid = tc.textureCategoryGroup_uid\n"
            + "LEFT JOIN resource as r\nON t.image_guid = r.resource_type_guid\n"
            + "LEFT JOIN resource_extension_type as ret\nON ret.resource_guid = r.guid\n"
            + "WHERE tcg.uid = ").bind(uid).add(" AND ret.resourceType_uid = 'thumbnail'\n"
            + "AND t.deleted_at IS NULL\nAND tc.deleted_at IS NULL\nAND tcg.deleted_at IS NULL\n"
            + "ORDER BY s.en_us ASC;")
        return castToObject(p.local().query(s.text, s.values))
    }
}
