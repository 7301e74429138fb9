import QtQuick 2.5

// The effect modules, keyed by uid ("TVelarte", "TLightFlare", ...).
TModel {
    table: "module"
    primaryKey: "uid"
    relations: ({
        "nodeTypes": belongsToMany("nodeType", "module_nodeType", "uid", "guid"),
        "packs": hasMany("pack", "module_uid", "uid"),
        "presetCategories": hasMany("presetCategory", "module_uid", "uid"),
        "presets": hasMany("preset", "module_uid", "uid"),
        "textureCategoryGroups": hasMany("textureCategoryGroup", "module_uid", "uid")
    })
}
