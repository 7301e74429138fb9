import QtQuick 2.5

// Preset packs of a module, with their English name and description.
TModel {
    table: "pack"
    defaultOptions: ({ "flatten": { "description": "en_US", "name": "en_US" } })
    relations: ({
        "description": morphTo("internationalString", "description_guid", "string_type_guid"),
        "module": belongsTo("module", "module_uid", "uid"),
        "name": morphTo("internationalString", "name_guid", "string_type_guid"),
        "nodes": belongsToMany("nodeType", "pack_nodeType"),
        "presets": hasMany("preset", "pack_guid"),
        "textures": belongsToMany("texture", "pack_texture"),
        "users_own": belongsToMany("user", "own_pack")
    })
}
