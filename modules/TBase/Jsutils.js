// Small helpers shared by the QML documents, imported as JS. No library pragma:
// each importer evaluates its own copy, so moduleLoader, dynamicObjectCreator
// and dlog are found through the importing document's scope.

// The last path element, backslashes read as "/"; empty when there is no "/"
// or nothing follows the last one.
function getFileName(fileUrl) {
    var s = getFilePathFromUrl(fileUrl)
    var start = s.lastIndexOf("/") + 1
    if (start > 0 && start < s.length)
        return s.substring(start)
    return ""
}

function getFileNameNoExt(fileUrl) {
    var name = getFileName(fileUrl)
    var ext = getFileExt(fileUrl)
    return name.replace(ext, "")
}

// The extension of the file name in upper case, without its dot; a dot in a
// folder name or at the start of the file name does not count.
function getFileExt(fileUrl) {
    var s = getFilePathFromUrl(fileUrl)
    var name = s.substring(s.lastIndexOf("/") + 1)
    var i = name.lastIndexOf(".")
    var ext = i > 0 ? name.substring(i + 1) : ""
    return ext.toUpperCase()
}

// Every "%5C" (a percent-encoded backslash) becomes a backslash, then every
// backslash a "/".
function getFilePathFromUrl(fileUrl) {
    return fileUrl.split("%5C").join("\\").split("\\").join("/")
}

// False only for a drive-letter path ("C:...").
function isMacUrl(fileUrl) {
    return !(fileUrl[1] == ":")
}

// Given the part of a "file:///" URL after "///": a macOS path gets its
// leading "/" back, a Windows path keeps its drive letter first.
function convertFileUrlForCurrentOS(fileUrl) {
    if (isMacUrl(fileUrl))
        return "/" + fileUrl
    return fileUrl
}

function toQMLModel(arr, parent) {
    if (!parent) {
        dlog("toQMLModel: exiting function, parent is null")
        return undefined
    }
    var model = Qt.createQmlObject("import QtQml.Models 2.2; ListModel {}", parent)
    for (var i = 0; i < arr.length; i++)
        model.append(arr[i])
    return model
}

// "qrc:/TEVelarte/TModuleEntry.qml" gives "TEVelarte".
function getCurrentModuleNameFromModuleUrl(moduleUrl) {
    var t = moduleUrl.toString()
    var match = t.match("qrc:/(.*)/")
    if (!match)
        return ""
    return match[1]
}

function currentModuleName() {
    if (moduleLoader.source !== "" && moduleLoader.source)
        return getCurrentModuleNameFromModuleUrl(moduleLoader.source)
    return ""
}

// Copies every enumerable member of the sources into destination; later
// sources win. Object values are shared, not copied.
function merge(destination) {
    var sources = Array.prototype.slice.call(arguments, 1)
    for (var s = 0; s < sources.length; s++) {
        for (var key in sources[s])
            destination[key] = sources[s][key]
    }
    return destination
}

// As merge, but a member that is an object in destination is merged member by
// member instead of being replaced.
function mergeRecursive(destination) {
    var sources = Array.prototype.slice.call(arguments, 1)
    for (var s = 0; s < sources.length; s++) {
        for (var key in sources[s]) {
            if (typeof destination[key] === "object")
                destination[key] = mergeRecursive(destination[key], sources[s][key])
            else
                destination[key] = sources[s][key]
        }
    }
    return destination
}

// A shallow copy of the enumerable members.
function dereference(reference) {
    return merge({}, reference)
}

function errorDialog(message) {
    var dialog = dynamicObjectCreator.create("qrc:///TControls/TErrorDialog.qml")
    dialog.open(message)
}
