import QtQuick 2.5

// Community accounts known to this installation.
TModel {
    table: "user"
    relations: ({
        "favorite_presets": belongsToMany("preset", "favorite_preset"),
        "own_packs": belongsToMany("pack", "own_pack"),
        "presets": hasMany("preset", "created_by"),
        "textureCategories": hasMany("textureCategory", "created_by"),
        "textures": hasMany("texture", "created_by")
    })
}
