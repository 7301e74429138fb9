import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtTest 1.1
import TBase 1.0
import TControls 1.0
import TextureTest 1.0

// The texture manager on the store: opening a group, adding and deleting
// categories, importing picture files (summary, cancel, files written) and
// deleting imported textures, with the store's failures.
TextureShell {
    id: shell

    readonly property string group: "ManagerGroup"

    TextureManager {
        id: manager
    }

    TestCase {
        name: "TextureManager"
        when: windowShown

        property int photoCount: 0

        function part(name) {
            return findChild(manager.dialog, name)
        }
        function categoryPane() {
            return part("categoryManager")
        }
        function gallery() {
            return part("textureGallery")
        }
        function store(statement, values) {
            return tDatabase.local.query(statement, values)
        }
        function shownNames() {
            return categoryPane().categoryModel.map(function (c) { return c.name })
        }
        function loggedWith(text) {
            return TestEnv.messages().filter(function (m) { return m.indexOf(text) >= 0 })
        }
        function categoryRow(row) {
            var list = part("categoryList")
            list.positionViewAtIndex(row, ListView.Contain)
            return findChild(list, "categoryRow" + row)
        }
        function textureCell(row) {
            var grid = part("textureGrid")
            grid.positionViewAtIndex(row, GridView.Contain)
            var found = null
            tryVerify(function () {
                found = findChild(grid, "textureCell" + row)
                return found !== null
            })
            return found
        }

        function buttonOf(item, text) {
            if (item.text === text && item.clicked !== undefined && item.visible)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = buttonOf(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        // A picture file for an import, as a file URL.
        function photoUrl(fileName) {
            photoCount += 1
            var path = TestEnv.dataFolder + "/photos/" + photoCount + "/" + fileName
            verify(TestEnv.writeImageCopy(TestEnv.photoFolder + "/coffee.png", path), path)
            return TUtils.localFilePathToUrl(path)
        }
        function brokenUrl(fileName) {
            photoCount += 1
            var path = TestEnv.dataFolder + "/photos/" + photoCount + "/" + fileName
            verify(TestEnv.writeText(path, "not a picture"))
            return TUtils.localFilePathToUrl(path)
        }

        // Imports the files as a person's Import does, to the import's end.
        function importAll(urls) {
            gallery().importFiles(urls)
            tryVerify(function () { return !gallery().importRunning }, 30000)
        }

        // A fresh group with the given categories; the manager is opened on it.
        function openWith(categoryNames) {
            store("DELETE FROM textureCategory WHERE textureCategoryGroup_uid = ?", [group])
            categoryNames.forEach(function (name) { tDatabase.resource.createCategory(group, name) })
            manager.open(group)
            tryVerify(function () { return manager.dialog.visible })
        }

        function initTestCase() {
            store("INSERT OR REPLACE INTO textureCategoryGroup (uid, module_uid) VALUES (?, 'TLightFlare')", [group])
        }

        function init() {
            TestEnv.clearMessages()
        }

        function cleanup() {
            ["addCategoryDialog", "categoryAlreadyExistsDialog", "deleteCategoryDialog", "deleteTextureDialog",
             "copyingTextureDialog"].forEach(function (name) { part(name).close() })
            manager.dialog.close()
        }

        function test_open_lists_the_groups_categories_and_selects_the_first_data() {
            return [{ tag: "group uid", args: ["LayerTexture"] },
                    { tag: "node editor's three arguments", args: [tDatabase.resource, TUtils, "LayerTexture"] }]
        }

        function test_open_lists_the_groups_categories_and_selects_the_first(data) {
            manager.open.apply(manager, data.args)
            compare(manager.categoriesGroup, "LayerTexture")
            var expected = tDatabase.resource.getCategories("LayerTexture").map(function (c) { return c.guid })
            verify(expected.length > 0)
            compare(manager.categories.map(function (c) { return c.guid }), expected)
            compare(categoryPane().categoryModel.map(function (c) { return c.guid }), expected)
            compare(categoryPane().currentIndex, 0)
            compare(categoryPane().currentCategory.guid, expected[0])
            compare(gallery().currentTextures.length, 1, "the seeded layer texture")
            verify(!findChild(categoryRow(0), "deleteCategoryButton").visible, "a built-in category has no trash")
            verify(!findChild(textureCell(0), "deleteCorner").visible, "a built-in texture has no delete corner")
        }

        function test_close_hides_the_dialog_and_then_reports_it() {
            openWith(["One"])
            var visibleWhenReported = []
            var report = function () { visibleWhenReported.push(manager.dialog.visible) }
            manager.textureManagerClosed.connect(report)
            mouseClick(part("closeButton"))
            manager.textureManagerClosed.disconnect(report)
            compare(visibleWhenReported, [false])
        }

        function test_open_reloads_what_an_earlier_opening_changed() {
            openWith(["One"])
            categoryPane().addCategory("Two")
            compare(shownNames(), ["One", "Two"])
            manager.dialog.close()
            tDatabase.resource.createCategory(group, "Three")
            manager.open(group)
            compare(shownNames(), ["One", "Two", "Three"])
            compare(categoryPane().currentIndex, 0)
        }

        // The gallery follows the selected row; a reload of the list selects
        // row 0 anew and brings its textures even when row 0 stays selected.
        function test_the_gallery_reloads_on_every_change_of_the_row() {
            openWith(["First", "Second"])
            var first = categoryPane().categoryModel[0]
            tDatabase.resource.importTexture(TUtils.urlToLocalFilePath(photoUrl("p.png")),
                                             categoryPane().categoryModel[1])
            compare(gallery().currentCategoryIndex, 0)
            compare(gallery().currentTextures.length, 0)
            mouseClick(categoryRow(1))
            compare(gallery().currentCategoryIndex, 1)
            compare(gallery().currentCategory.name, "Second")
            compare(gallery().currentTextures.length, 1, "the row's texture")
            mouseClick(categoryRow(0))
            compare(gallery().currentTextures.length, 0)

            tDatabase.resource.importTexture(TUtils.urlToLocalFilePath(photoUrl("q.png")), first)
            manager.dialog.close()
            manager.open(group)
            compare(gallery().currentCategoryIndex, 0)
            compare(gallery().currentTextures.length, 1, "row 0's textures read again")
        }

        function test_adding_a_category_data() {
            return [
                { tag: "trimmed", typed: "  Grunge  Paper \t", created: "Grunge  Paper" },
                { tag: "other letter case", typed: "stone", created: "stone" },
                { tag: "existing", typed: "Stone", created: "" },
                { tag: "existing after trimming", typed: " Stone ", created: "" },
                { tag: "blank", typed: "   ", created: "" },
                { tag: "empty", typed: "", created: "" }
            ]
        }

        function test_adding_a_category(data) {
            openWith(["Stone"])
            var box = part("addCategoryBox")
            mouseClick(box)
            var dialog = part("addCategoryDialog")
            tryVerify(function () { return dialog.visible })
            var field = part("categoryNameField")
            compare(field.text, "", "the field starts empty")
            compare(field.placeholderText, "Enter category name")
            field.text = data.typed
            dialog.click(StandardButton.Ok)
            var warning = part("categoryAlreadyExistsDialog")
            if (data.created === "") {
                tryVerify(function () { return warning.visible })
                compare(warning.title, "Warning: cannot make new category with given name")
                compare(shownNames(), ["Stone"], "nothing is created")
                compare(tDatabase.resource.getCategories(group).length, 1)
                return
            }
            verify(!warning.visible)
            compare(shownNames(), ["Stone", data.created])
            var stored = tDatabase.resource.getCategories(group)
            compare(stored[1].name, data.created)
            compare(stored[1].userCreated, 1)
            compare(categoryPane().currentIndex, 1, "the new category is selected")
            compare(categoryPane().currentCategory.guid, stored[1].guid)
            compare(gallery().currentTextures.length, 0, "its texture list is shown")
            verify(findChild(categoryRow(1), "deleteCategoryButton").visible, "a category of the user has a trash")
        }

        function test_deleting_a_category_data() {
            return [{ tag: "with textures asks first", textures: 1, confirm: true },
                    { tag: "cancelled", textures: 1, confirm: false },
                    { tag: "without textures at once", textures: 0 }]
        }

        function test_deleting_a_category(data) {
            openWith(["Keep", "Doomed"])
            var doomed = categoryPane().categoryModel[1]
            for (var i = 0; i < data.textures; ++i)
                tDatabase.resource.importTexture(TUtils.urlToLocalFilePath(photoUrl("p.png")), doomed)
            compare(categoryPane().currentIndex, 0, "the category shown is another one")
            mouseClick(findChild(categoryRow(1), "deleteCategoryButton"))
            compare(categoryPane().currentIndex === 1 || data.textures === 0, true, "the row is selected first")
            var dialog = part("deleteCategoryDialog")
            if (data.textures > 0) {
                tryVerify(function () { return dialog.visible })
                compare(dialog.title, "Deleting Textures")
                compare(shownNames(), ["Keep", "Doomed"], "nothing is deleted before the answer")
                dialog.click(data.confirm ? StandardButton.Ok : StandardButton.Cancel)
            } else {
                verify(!dialog.visible)
            }
            var deleted = data.textures === 0 || data.confirm
            compare(shownNames(), deleted ? ["Keep"] : ["Keep", "Doomed"])
            compare(tDatabase.resource.getCategories(group).length, deleted ? 1 : 2)
            if (deleted) {
                compare(categoryPane().currentIndex, 0)
                compare(store("SELECT COUNT(*) AS n FROM texture WHERE textureCategory_guid = ? AND deleted_at IS NULL",
                              [doomed.guid])[0].n, data.textures, "its textures stay in the store")
            }
        }

        function test_import_summary_data() {
            var unreadable = "the picture could not be read (unsupported image format)"
            return [
                { tag: "one of three unreadable", files: ["a.png", "broken.png", "b.png"],
                  status: "Successfully imported 2 textures.\nWith 1 error.\nCannot import \"broken.png\": " + unreadable
                          + "." },
                { tag: "two of five failing", files: ["a.png", "broken.png", "c.png", "notes.txt", "d.png"],
                  status: "Successfully imported 3 textures.\nWith 2 errors.\nCannot import \"broken.png\": " + unreadable
                          + ".\nCannot import \"notes.txt\": its file type is TXT, and textures are made from PNG files." },
                { tag: "a JPEG and a picture beyond the pixel budget", files: ["photo.jpg", "bomb.png", "e.png"],
                  status: "Successfully imported 1 textures.\nWith 2 errors.\nCannot import \"photo.jpg\": its file "
                          + "type is JPG, and textures are made from PNG files.\nCannot import \"bomb.png\": the image is "
                          + "too large (60000 \u00d7 60000 pixels)." },
                { tag: "no failure", files: ["a.png", "b.png"], status: "Successfully imported 2 textures." }
            ]
        }

        // A picture file of that name: unreadable for "broken" and ".txt"
        // names, a grey PNG of 60000 x 60000 pixels for "bomb".
        function importedUrl(name) {
            if (name.indexOf("broken") === 0 || name.indexOf(".txt") > 0)
                return brokenUrl(name)
            if (name.indexOf("bomb") !== 0)
                return photoUrl(name)
            photoCount += 1
            var path = TestEnv.dataFolder + "/photos/" + photoCount + "/" + name
            verify(TestEnv.writeGreyPngBomb(path, 60000, 60000), path)
            return TUtils.localFilePathToUrl(path)
        }

        function test_import_summary(data) {
            openWith(["Imports"])
            var urls = data.files.map(importedUrl)
            var resourceFiles = TUtils.directoryList(TUtils.zmrcFolder()).length
            importAll(urls)
            var progress = part("copyingTextureDialog")
            verify(progress.visible)
            compare(part("statusLine").text, data.status)
            compare(progress.filesCopied, String(data.files.length))
            compare(progress.totalFiles, String(data.files.length))
            compare(progress.standardButtons, StandardButton.Ok)
            var imported = data.files.length - (data.status.match(/With (\d)/) ? Number(data.status.match(/With (\d)/)[1]) : 0)
            compare(gallery().currentTextures.length, imported, "the grid is reloaded")
            compare(TUtils.directoryList(TUtils.zmrcFolder()).length, resourceFiles + 2 * imported,
                    "a thumbnail and a copy for each imported file, nothing for the others")
            compare(loggedWith("begin sql debug output: ").length, 1)
            // The box grows to show the whole status above its button.
            var view = part("statusView")
            tryCompare(view, "height", part("statusLine").height)
            var ok = buttonOf(progress.contentItem, "OK")
            verify(ok)
            var bottom = function () { return view.mapToItem(null, 0, view.height).y }
            // The window takes its new height once the display has resized it.
            tryVerify(function () { return bottom() <= ok.mapToItem(null, 0, 0).y }, 5000,
                      "the status ends at " + bottom() + ", the button starts at " + ok.mapToItem(null, 0, 0).y)
            verify(part("statusLine").paintedWidth <= view.width, "the lines wrap")
            var right = view.mapToItem(null, view.width, 0).x
            verify(right < progress.contentItem.width, "inside the box: " + right + " in " + progress.contentItem.width)
        }

        function test_imported_files_lie_in_the_resource_folder_and_in_the_grid() {
            openWith(["Imports"])
            // The file dialog's URL with its escapes.
            var path = TUtils.urlToLocalFilePath(photoUrl("my photo é.png"))
            var url = "file://" + path.split("/").map(encodeURIComponent).join("/")
            verify(url.indexOf("my%20photo%20%C3%A9.png") > 0 && url.indexOf("%23") > 0, url)
            importAll([url])
            compare(part("statusLine").text, "Successfully imported 1 textures.")
            var textures = gallery().currentTextures
            compare(textures.length, 1)
            var guid = textures[0].image.guid
            var folder = TUtils.cleanPath(TUtils.zmrcFolder())
            verify(TestEnv.exists(folder + guid + ".png"))
            verify(TestEnv.exists(folder + guid + "_thumb.png"))
            compare(store("SELECT originalFileName FROM texture WHERE guid = ?", [textures[0].guid])[0].originalFileName,
                    "my photo é.png")
            var cell = textureCell(0)
            var image = findChild(cell, "previewImageThumb")
            tryCompare(image, "status", Image.Ready)
            compare(String(image.source), String(TUtils.boundedImageUrl(TUtils.localFilePathToUrl(folder + guid + "_thumb.png"))))
            verify(findChild(cell, "deleteCorner").visible, "an imported texture has a delete corner")
            compare(loggedWith("not found"), [])
        }

        // Cancel is pressed once the second file is handled; the loop stops
        // before the third and the controls wait for the end of the import.
        function test_cancel_after_the_second_of_five() {
            openWith(["Imports"])
            var urls = ["1.png", "2.png", "3.png", "4.png", "5.png"].map(photoUrl)
            var progress = part("copyingTextureDialog")
            var seen = []
            var watcher = function () {
                if (progress.filesCopied !== "2")
                    return
                seen = [part("closeButton").enabled, part("importButton").enabled, part("addCategoryArea").enabled]
                progress.reject()
            }
            progress.filesCopiedChanged.connect(watcher)
            importAll(urls)
            progress.filesCopiedChanged.disconnect(watcher)
            compare(seen, [false, false, false], "Close, Import and Add Category are disabled during the import")
            compare(progress.filesCopied, "2")
            compare(part("statusLine").text, "Successfully imported 2 textures.")
            compare(gallery().currentTextures.length, 2, "the grid is reloaded")
            verify(part("closeButton").enabled && part("importButton").enabled)
        }

        // Cancel while a file's pictures are written ends the import there:
        // nothing of that file stays, and the window drew on meanwhile.
        function test_cancel_while_a_file_is_imported() {
            openWith(["Imports"])
            var urls = ["1.png", "2.png"].map(photoUrl)
            var files = TUtils.directoryList(TUtils.zmrcFolder()).join(" ")
            gallery().importFiles(urls)
            verify(gallery().importRunning)
            verify(findChild(part("copyingTextureDialog"), "importStrip").visible, "the strip moves while a file imports")
            part("copyingTextureDialog").reject()
            tryVerify(function () { return !gallery().importRunning }, 30000)
            compare(part("copyingTextureDialog").filesCopied, "0")
            compare(part("statusLine").text, "Successfully imported 0 textures.")
            compare(gallery().currentTextures.length, 0)
            tryVerify(function () { return TUtils.directoryList(TUtils.zmrcFolder()).join(" ") === files }, 30000)
        }

        function test_delete_controls_are_disabled_during_an_import() {
            openWith(["Mine"])
            importAll([photoUrl("x.png")])
            categoryPane().addCategory("Other")
            categoryPane().selectRow(0)
            var progress = part("copyingTextureDialog")
            var seen = []
            var watcher = function () {
                seen = [findChild(categoryRow(0), "deleteCategoryButton").enabled,
                        findChild(textureCell(0), "deleteCorner").enabled]
            }
            progress.filesCopiedChanged.connect(watcher)
            importAll([photoUrl("y.png")])
            progress.filesCopiedChanged.disconnect(watcher)
            compare(seen, [false, false])
            verify(findChild(categoryRow(0), "deleteCategoryButton").enabled)
        }

        function test_deleting_an_imported_texture_data() {
            return [{ tag: "confirmed", confirm: true }, { tag: "cancelled", confirm: false }]
        }

        function test_deleting_an_imported_texture(data) {
            openWith(["Mine"])
            importAll([photoUrl("x.png"), photoUrl("y.png")])
            part("copyingTextureDialog").close()
            var doomed = gallery().currentTextures[0].guid
            mouseClick(findChild(textureCell(0), "deleteCorner"))
            var dialog = part("deleteTextureDialog")
            tryVerify(function () { return dialog.visible })
            dialog.click(data.confirm ? StandardButton.Ok : StandardButton.Cancel)
            var left = gallery().currentTextures.map(function (t) { return t.guid })
            compare(left.length, data.confirm ? 1 : 2)
            compare(left.indexOf(doomed) >= 0, !data.confirm)
        }

        function test_a_store_error_while_loading_textures_opens_the_error_dialog() {
            openWith(["A", "B"])
            importAll([photoUrl("x.png")])
            part("copyingTextureDialog").close()
            var boxes = shell.errorBoxes.length
            store("ALTER TABLE texture RENAME TO texture_away")
            try {
                mouseClick(categoryRow(1))
                compare(categoryPane().currentIndex, 1)
            } finally {
                store("ALTER TABLE texture_away RENAME TO texture")
            }
            compare(shell.errorBoxes.length, boxes + 1, "one error dialog")
            var box = shell.errorBoxes[shell.errorBoxes.length - 1]
            verify(findChild(box, "genericTextureBrowserErrorDialogText").text.indexOf("texture") >= 0)
            compare(gallery().currentTextures.length, 1, "the grid keeps its content")
            findChild(box, "genericTextureBrowserErrorDialog").close()
        }

        function test_import_waits_for_a_category() {
            openWith([])
            compare(categoryPane().currentIndex, -1)
            verify(!categoryPane().currentCategory)
            mouseClick(part("importButton"))
            verify(!part("importTextureDialog").visible, "no file dialog without a category")
        }
    }
}
