import QtQuick 2.5

// Translatable texts: each string is the only member of a string_type group
// and holds its English text in en_US.
TModel {
    table: "internationalString"
    morphInfo: ({ "column": "string_type_guid", "table": "string_type" })
    relations: ({
        "parent": morphParents([
            { "tableName": "preset", "theirKey": "name_guid" },
            { "tableName": "preset", "theirKey": "description_guid" },
            { "tableName": "presetCategory", "theirKey": "name_guid" },
            { "tableName": "pack", "theirKey": "name_guid" },
            { "tableName": "pack", "theirKey": "description_guid" },
            { "tableName": "texture", "theirKey": "name_guid" },
            { "tableName": "textureCategory", "theirKey": "name_guid" }
        ], "string_type_guid")
    })

    function create(obj) {
        return p.createInGroup(obj)
    }

    function createEnglish(s) {
        return create({ "en_US": s })
    }
}
