import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import TPresets 1.0
import TPresetsTest 1.0

// Importing photos as textures, brush records, image resources and texture
// deletion through the facade's texture controller, on the seeded store.
TestCase {
    name: "TextureImport"

    TDatabaseInterface {
        id: tDatabase
    }

    TexturePhotos {
        id: photos
    }

    readonly property var resource: tDatabase.resource
    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"
    readonly property string group: "TextureImportGroup"
    readonly property string separator: "',\n\n'"
    readonly property string importLine: "ERROR: tpresets::TControllerTexture::importTexture(): "
    property var category

    function initTestCase() {
        tDatabase.local.query("INSERT OR REPLACE INTO textureCategoryGroup (uid, module_uid) VALUES (?, 'TLightFlare');", [group])
        category = resource.createCategory(group, "Imported")
    }

    function query(statement, values) {
        return tDatabase.local.query(statement, values)
    }

    function count(table) {
        return query("SELECT COUNT(*) AS n FROM " + table)[0].n
    }

    function resourceFiles() {
        return TUtils.directoryList(TUtils.zmrcFolder()).filter(function (name) { return name !== "." && name !== ".." })
    }

    function filesNamed(guid) {
        return resourceFiles().filter(function (name) { return name.indexOf(guid) >= 0 }).sort()
    }

    function sizeOf(fileName) {
        var size = TUtils.getImageSize(TUtils.zmrcFolder() + "/" + fileName)
        return [size.width, size.height]
    }

    function links(resourceGuid) {
        return query("SELECT resourceExtension_uid AS extension, resourceType_uid AS type FROM resource_extension_type "
                     + "WHERE resource_guid = ? ORDER BY rowid", [resourceGuid])
            .map(function (row) { return row.extension + " " + row.type })
    }

    // The texture guid the seed text names (the first value of its last statement).
    function seededGuid(seed) {
        var statements = seed.split(separator)
        return /VALUES \("([^"]*)"/.exec(statements[6])[1]
    }

    function failure(work) {
        TestEnv.clearMessages()
        try {
            work()
        } catch (error) {
            return { "message": error.message, "reason": error.reason, "lines": TestEnv.messages().filter(function (m) { return m.indexOf("ERROR:") === 0 }) }
        }
        fail("no error")
    }

    function test_import_data() {
        return [
            // The path as it follows "file:///" in a file URL.
            { "tag": "PNG copy, URL path", "width": 0, "height": 0, "urlPath": true, "thumb": [500, 333], "copy": [600, 400] },
            { "tag": "wide", "width": 2000, "height": 1000, "urlPath": false, "thumb": [500, 250], "copy": [2000, 1000] },
            { "tag": "tall", "width": 1000, "height": 2000, "urlPath": false, "thumb": [250, 500], "copy": [1000, 2000] }
        ]
    }

    function test_import(data) {
        var path = photos.copy("photo.png", data.width, data.height)
        var before = resourceFiles().length
        var guid = seededGuid(resource.importTexture(data.urlPath ? path.substring(1) : path, category))

        compare(filesNamed(guid), [guid + ".png", guid + "_thumb.png"])
        compare(resourceFiles().length, before + 2)
        compare(sizeOf(guid + "_thumb.png"), data.thumb)
        compare(sizeOf(guid + ".png"), data.copy)

        var row = query("SELECT * FROM texture WHERE guid = ?", [guid])[0]
        compare([row.textureCategory_guid, row.created_by, row.userCreated, row.originalFileName],
                [category.guid, maker, 1, "photo.png"])
        var stored = resource.texture.find(guid)
        compare(stored.name, "texture")
        compare(stored.image.storageUrl, "texture/")
        compare(links(stored.image.guid), ["_thumb.png thumbnail", ".png original"])

        // The browsers' rule: image resource guid + the extension linked as thumbnail.
        var listed = resource.getTexturesForCategoryGroup(group).filter(function (t) { return t.guid === guid })
        compare(listed.length, 1)
        compare(sizeOf(listed[0].image.guid + listed[0].extension), data.thumb)
        // The manager's: the extension that the image resource links to "thumbnail".
        compare(sizeOf(guid + resource.image.find(guid).getExtension("thumbnail").uid), data.thumb)
    }

    function test_prefix_suffix_and_container() {
        var guid = seededGuid(resource.importTexture(photos.copy("photo.png"), category, true, "a_", "_b"))
        compare(filesNamed(guid), ["a_" + guid + "_b.png", "a_" + guid + "_b.tx", "a_" + guid + "_thumb.png"])
    }

    function test_seed_text() {
        var path = photos.copy("seed.png")
        var seed = resource.importTexture(path, category)
        var statements = seed.split(separator)
        compare(statements.length, 8)
        compare(statements[7], "")
        var guid = seededGuid(seed)
        verify(statements[0].indexOf("INSERT OR REPLACE INTO image_type (guid) VALUES (") === 0)
        verify(/, "_thumb\.png", "thumbnail"\);$/.test(statements[2]), statements[2])
        verify(/, "\.png", "original"\);$/.test(statements[3]), statements[3])
        verify(statements[5].indexOf("\"canvas\"") > 0)
        compare(statements[6], "INSERT OR REPLACE INTO texture (guid, image_guid, author_guid, textureCategory_guid, name_guid, "
                + "originalFileName) VALUES (\"" + guid + "\", " + /VALUES \(("[^"]*")/.exec(statements[0])[1] + ", \"" + maker
                + "\", \"a70ee486-852b-4bca-a3f8-82ad3f3e3c5f\", " + /VALUES \(("[^"]*")/.exec(statements[4])[1] + ", \""
                + path + "\");")
    }

    function test_refused_file_types_data() {
        return [
            { "tag": "JPG", "fileName": "photo.JPG", "type": "JPG",
              "reason": "its file type is JPG, and textures are made from PNG files" },
            { "tag": "no extension", "fileName": "photo", "type": "",
              "reason": "its name has no file type, and textures are made from PNG files" }
        ]
    }

    function test_refused_file_types(data) {
        var path = photos.copy("photo.png")
        var renamed = path.replace(/photo\.png$/, data.fileName)
        TUtils.fileCopy(path, renamed)
        var files = resourceFiles().length
        var rows = [count("texture"), count("resource")]
        var failed = failure(function () { resource.importTexture(renamed, category) })
        var line = importLine + "cannot import texture image of file type: " + data.type
        compare(failed.message, line)
        compare(failed.lines, [line])
        compare(failed.reason, data.reason, "told to the person")
        compare(resourceFiles().length, files)
        compare([count("texture"), count("resource")], rows)
    }

    // A PNG whose header reads but whose image data ends early: told
    // damaged before any pixel is read.
    function test_truncated_png_leaves_no_file() {
        var path = photos.truncatedPng()
        compare(TUtils.getImageSize(path).width, -1)
        var files = resourceFiles()
        var textures = count("texture")
        var failed = failure(function () { resource.importTexture(path, category) })
        compare(failed.lines.length, 1)
        verify(failed.lines[0].indexOf(importLine + "There was a problem importing texture " + path
                                       + " while exporting texture images to local app data. Details: ") === 0, failed.lines[0])
        compare(failed.reason, "the picture could not be read, or its texture files could not be written")
        compare(resourceFiles(), files)
        compare(count("texture"), textures)
    }

    // A PNG whose complete image data holds more pixels than the budget lets
    // a file declare: refused from its header, before anything is decoded or
    // written.
    function test_png_beyond_the_pixel_budget_is_refused_before_decoding() {
        var path = photos.bomb()
        var files = resourceFiles()
        var rows = [count("texture"), count("resource")]
        var failed = failure(function () { resource.importTexture(path, category) })
        var tooLarge = "the image is too large (60000 \u00d7 60000 pixels)"
        compare(failed.reason, tooLarge)
        compare(failed.lines, [importLine + "There was a problem importing texture " + path
                               + " while exporting texture images to local app data. Details: " + tooLarge])
        compare(resourceFiles(), files)
        compare([count("texture"), count("resource")], rows)
    }

    // startImportTexture to its end: { seed, error }, cancelled at once when asked.
    function importedOffTheGuiThread(path, cancel) {
        var end = null
        verify(resource.startImportTexture(path, category, function (seed, error) {
            end = { "seed": seed, "error": error }
        }))
        if (cancel)
            resource.cancelImport()
        tryVerify(function () { return end !== null }, 30000)
        return end
    }

    // The files and rows of importTexture, written off the GUI thread.
    function test_import_off_the_gui_thread() {
        var before = resourceFiles().length
        var end = importedOffTheGuiThread(photos.copy("photo.png", 2000, 1000))
        verify(end.error === undefined, end.error ? end.error.message : "")
        var guid = seededGuid(end.seed)
        compare(filesNamed(guid), [guid + ".png", guid + "_thumb.png"])
        compare(resourceFiles().length, before + 2)
        compare(sizeOf(guid + "_thumb.png"), [500, 250])
        compare(sizeOf(guid + ".png"), [2000, 1000])
        var row = query("SELECT * FROM texture WHERE guid = ?", [guid])[0]
        compare([row.textureCategory_guid, row.userCreated, row.originalFileName], [category.guid, 1, "photo.png"])
    }

    // Each failure's reason names its cause; a cancel is told as one. None
    // leaves a file or a row.
    function test_import_off_the_gui_thread_that_fails_or_is_cancelled_data() {
        return [
            { "tag": "file type", "path": function () {
                var path = photos.copy("photo.png")
                TUtils.fileCopy(path, path.replace(/photo\.png$/, "photo.JPG"))
                return path.replace(/photo\.png$/, "photo.JPG")
            }, "reason": "its file type is JPG, and textures are made from PNG files" },
            { "tag": "truncated", "path": function () { return photos.truncatedPng() }, "reason": "the picture could not be read (the file is damaged or incomplete)" },
            { "tag": "beyond the pixel budget", "path": function () { return photos.bomb() },
              "reason": "the image is too large (60000 \u00d7 60000 pixels)" },
            { "tag": "cancelled", "path": function () { return photos.copy("photo.png") }, "cancel": true,
              "reason": "the import was cancelled" }
        ]
    }

    function test_import_off_the_gui_thread_that_fails_or_is_cancelled(data) {
        var path = data.path()
        var files = resourceFiles()
        var rows = [count("texture"), count("resource")]
        var end = importedOffTheGuiThread(path, data.cancel)
        verify(end.error !== undefined)
        compare(end.error.reason, data.reason)
        compare(!!end.error.cancelled, !!data.cancel)
        // A cancelled job's thread removes what it wrote once its reader has answered.
        tryVerify(function () { return resourceFiles().join(" ") === files.join(" ") }, 30000)
        compare([count("texture"), count("resource")], rows)
    }

    // A category record without a guid: the store refuses the texture row
    // after every file was written.
    function test_refused_texture_row_removes_the_files() {
        var files = resourceFiles()
        var textures = count("texture")
        var failed = failure(function () { resource.importTexture(photos.copy("photo.png"), {}, true) })
        var lines = failed.lines.filter(function (m) { return m.indexOf(importLine) === 0 })
        compare(lines.length, 1)
        verify(lines[0].indexOf(importLine + "Error creating texture. Details: ") === 0, lines[0])
        compare(resourceFiles(), files)
        compare(count("texture"), textures)
    }

    function test_generate_brush() {
        var files = resourceFiles()
        var guid = resource.generateBrush("Oil")
        compare(resourceFiles(), files)
        var image = resource.image.find(guid)
        compare(image.storageUrl, "brush/")
        compare(links(guid), [".json json", "normal.png normal", "_thumb.png thumbnail"])
        var brush = query("SELECT t.* FROM texture t JOIN internationalString s ON s.string_type_guid = t.name_guid "
                          + "WHERE t.image_guid = ?", [image.resource_type_guid])
        compare(brush.length, 1)
        compare([brush[0].textureCategory_guid, brush[0].created_by], ["b93dd769-750d-43c8-afa5-cdaaa5b74214", maker])
        compare(resource.texture.find(brush[0].guid).name, "Oil")
        verify(brush[0].guid !== guid)
    }

    function test_save_image() {
        var resources = count("resource")
        var groups = count("resource_type")
        var links0 = count("resource_extension_type")
        var empty = resource.saveImage("texture/", [])
        compare([count("resource"), count("resource_type"), count("resource_extension_type")], [resources + 1, groups + 1, links0])
        compare(empty.storageUrl, "texture/")

        var meta = [{ "extension": "_thumb.png", "type": "thumbnail" }]
        var stored = resource.saveImage("canvas/", meta)
        compare([meta[0].extension.uid, meta[0].type.uid, meta[0].image], ["_thumb.png", "thumbnail", stored.guid])
        compare(links(stored.guid), ["_thumb.png thumbnail"])

        var unregistered = failure(function () { resource.saveImage("canvas/", [{ "extension": ".gif", "type": "thumbnail" }]) })
        verify(unregistered.message.length > 0)
        compare(resource.checkFilesExist(stored.guid, [".png"]), undefined)
    }

    function test_delete_texture() {
        var guid = seededGuid(resource.importTexture(photos.copy("photo.png"), category))
        var files = filesNamed(guid)
        resource.deleteTexture(guid)
        compare(resource.texture.find(guid), undefined)
        verify(resource.texture.find(guid, { "showDeleted": true }).deleted_at !== null)
        compare(filesNamed(guid), files)
        var textures = count("texture WHERE deleted_at IS NULL")
        resource.deleteTexture("no-such-texture")
        compare(count("texture WHERE deleted_at IS NULL"), textures)
    }
}
