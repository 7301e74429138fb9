import QtQuick 2.5
import "TModelSql.js" as Sql

// The stored file sets of images: each resource is the only member of a
// resource_type group and lists its files as (extension, type) variants.
TModel {
    table: "resource"
    morphInfo: ({ "column": "resource_type_guid", "table": "resource_type" })
    defaultOptions: ({ "include": ["extensions", "types"] })
    relations: ({
        "extensions": belongsToMany("resourceExtension", "resource_extension_type", "guid", "uid"),
        "types": belongsToMany("resourceType", "resource_extension_type", "guid", "uid"),
        "getExtension": intersectsThrough("resourceExtension", "resource_extension_type", "resourceType", "guid", "uid", "uid"),
        "getType": intersectsThrough("resourceType", "resource_extension_type", "resourceExtension", "guid", "uid", "uid"),
        "parent": morphParents([{ "tableName": "preset", "theirKey": "image_guid" },
                                { "tableName": "texture", "theirKey": "image_guid" }], "resource_type_guid")
    })

    function create(obj) {
        return p.createInGroup(obj)
    }

    // Records one file variant; rows given for the three are replaced by their keys.
    function addImageMeta(imageMeta) {
        if (typeof imageMeta.extension === "object" && imageMeta.extension)
            imageMeta.extension = imageMeta.extension.uid
        if (typeof imageMeta.type === "object" && imageMeta.type)
            imageMeta.type = imageMeta.type.uid
        if (typeof imageMeta.image === "object" && imageMeta.image)
            imageMeta.image = imageMeta.image.guid
        var s = Sql.statement("INSERT OR REPLACE INTO resource_extension_type ( " + table + "_" + primaryKey
                              + ", resourceExtension_uid, resourceType_uid ) VALUES")
            .bindList([imageMeta.image, imageMeta.extension, imageMeta.type]).add(";")
        p.local().query(s.text, s.values)
    }
}
