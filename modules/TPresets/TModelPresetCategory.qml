import QtQuick 2.5

// Preset categories of a module, named by their English text.
TModel {
    table: "presetCategory"
    defaultOptions: ({ "flatten": { "name": "en_US" } })
    relations: ({
        "module": belongsTo("module", "module_uid", "uid"),
        "name": morphTo("internationalString", "name_guid", "string_type_guid"),
        "presets": belongsToMany("preset", "preset_category")
    })
}
