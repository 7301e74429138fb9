import QtQuick 2.5

// The file suffixes of a resource's files ("_thumb.png", ".png", ...).
TModel {
    table: "resourceExtension"
    primaryKey: "uid"
    relations: ({
        "resources": belongsToMany("resource", "resource_extension_type", "uid", "guid")
    })
}
