.pragma library

// The picture file of a saved light-flare preset: "<guid>_thumb.jpg" in the
// shared resource folder. Only a lowercase GUID names one: the guid comes
// from records other users' presets bring along, and it becomes a path.
var guidPattern = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/

function isGuid(guid) {
    return typeof guid === "string" && guidPattern.test(guid)
}

// The file's path, "" for anything but a lowercase GUID.
function path(folder, guid) {
    if (!isGuid(guid))
        return ""
    return String(folder).replace(/\/+$/, "") + "/" + guid + "_thumb.jpg"
}
