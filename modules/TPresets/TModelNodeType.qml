import QtQuick 2.5

// The node types of presets, by type name.
TModel {
    table: "nodeType"
    relations: ({
        "modules": belongsToMany("module", "module_nodeType", "guid", "uid"),
        "packs": belongsToMany("pack", "pack_nodeType"),
        "presets_depend": belongsToMany("preset", "depend_nodeType"),
        "presets_parentNode": hasMany("preset", "parentNode_guid")
    })
}
