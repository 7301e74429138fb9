.pragma library
.import TBase 1.0 as TB
.import "qrc:/TBase/Jsutils.js" as JS

// The URL of the shared resource folder, ending in "/"; a texture's file is
// this followed by its GUID and the file's ending. Made from the absolute
// path, so a blank or "#" in the folder's path is escaped, not cut.
function resourceFolderUrl() {
    var folder = TB.TUtils.cleanPath(JS.getFilePathFromUrl(TB.TUtils.zmrcFolder()))
    return TB.TUtils.localFilePathToUrl(folder).toString()
}
