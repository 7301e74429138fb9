import QtQuick 2.5

// Texture categories, named by their English text, in their group.
TModel {
    table: "textureCategory"
    defaultOptions: ({ "include": [], "flatten": { "name": "en_US" } })
    relations: ({
        "author": belongsTo("user", "created_by"),
        "name": morphTo("internationalString", "name_guid", "string_type_guid"),
        "node": belongsTo("textureCategoryGroup", "textureCategoryGroup_uid", "uid"),
        "textures": hasMany("texture", "textureCategory_guid")
    })
}
