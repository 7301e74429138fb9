import QtQuick 2.5

// The roles of a resource's files ("thumbnail", "original", ...).
TModel {
    table: "resourceType"
    primaryKey: "uid"
    relations: ({
        "resourceExtensions": belongsToMany("resourceExtension", "resource_extension_type", "uid", "uid"),
        "resources": belongsToMany("resource", "resource_extension_type", "uid", "guid")
    })
}
