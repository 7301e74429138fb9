import QtQuick 2.5

// Texture category groups ("VelarteBrushes", "VelarteCanvases", ...).
TModel {
    table: "textureCategoryGroup"
    primaryKey: "uid"
    relations: ({
        "categories": hasMany("textureCategory", "textureCategoryGroup_uid", "uid"),
        "module": belongsTo("module", "module_uid", "uid"),
        "textures": hasManyThrough("texture", "categories", "guid", "textureCategory_guid")
    })
}
