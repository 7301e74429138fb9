import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import FrameTest 1.0
import ZvQmlTest 1.0

// The frame's test entry over the real store of this run, with helpers that
// fill the store with presets of the tests' own module (parameter records the
// recording effect takes) and find the gallery's parts.
TestCase {
    id: tc
    when: windowShown

    property var shell
    property var entry: null
    property var gallery: null
    property var grid: null
    property var effect: null
    readonly property string moduleUid: "TGalleryTest"

    RecordingEffect {
        id: template
    }

    function sql(statement, values) {
        return shell.database.local.query(statement, values || [])
    }

    // The store without presets or categories of the module; nobody logged in.
    function clearStore() {
        sql("INSERT OR IGNORE INTO module (uid) VALUES (?);", [moduleUid])
        var ofModule = "(SELECT guid FROM preset WHERE module_uid = '" + moduleUid + "')"
        ;["preset_category", "favorite_preset", "download_preset", "preset_texture"].forEach(function (table) {
            sql("DELETE FROM " + table + " WHERE preset_guid IN " + ofModule + ";")
        })
        sql("DELETE FROM preset WHERE module_uid = ?;", [moduleUid])
        sql("DELETE FROM presetCategory WHERE module_uid = ?;", [moduleUid])
        shell.database.module_uid = moduleUid
        shell.database.user.authed = null
    }

    // A record of the recording effect with the given opacity, or of another
    // class; extra sets further keys.
    function params(opacity, className, extra) {
        var preset = template.getPreset()
        preset.opacity = opacity
        if (className)
            preset.className = className
        Object.keys(extra || {}).forEach(function (key) { preset[key] = extra[key] })
        return JSON.stringify(preset)
    }

    function addCategory(name) {
        var stringGuid = "str-" + name
        var guid = "cat-" + name
        sql("INSERT OR REPLACE INTO string_type (guid) VALUES (?);", [stringGuid])
        sql("INSERT OR REPLACE INTO internationalString (guid, string_type_guid, en_US) VALUES (?, ?, ?);",
            [stringGuid, stringGuid, name])
        sql("INSERT OR REPLACE INTO presetCategory (guid, name_guid, module_uid) VALUES (?, ?, ?);",
            [guid, stringGuid, moduleUid])
        return guid
    }

    // A stored preset; columns sets further columns of its row. Its guid.
    function addPreset(name, opacity, categories, columns, className) {
        var guid = shell.database.preset.savePreset(name, "", params(opacity, className), "", "", categories || [], [],
                                                    false)
        Object.keys(columns || {}).forEach(function (column) {
            sql("UPDATE preset SET " + column + " = ? WHERE guid = ?;", [columns[column], guid])
        })
        return guid
    }

    // Presets named P1 … Pn (the list's order) with opacities 0.1 … ; their guids.
    function addPresets(n) {
        var guids = []
        for (var i = 1; i <= n; ++i)
            guids.push(addPreset("P" + i, i / 10))
        return guids
    }

    // The frame's entry with the gallery shown, starting at the category
    // index; effectSettings are set on the effect before the cells are made.
    function load(categoryIndex, effectSettings) {
        shell.settings.savedCategory = categoryIndex === undefined ? 0 : categoryIndex
        shell.appDelegate.editorMode = 0
        shell.settings.showStartupWindow = false
        entry = shell.load("TFrameTest")
        verify(entry, "the entry loads")
        entry.actions.actShowPreset.checked = true
        gallery = entry.presetPan
        grid = findChild(gallery, "presetThumbnailGalleryGridView")
        effect = entry.teffect
        Object.keys(effectSettings || {}).forEach(function (key) { effect[key] = effectSettings[key] })
        // The first cells were made before the screen showed the grid and
        // stay empty; these are made on screen.
        gallery.refreshPresets()
        effect.recordsParamsInfo = true
        effect.clearRecord()
        verify(FrameWait.waitForRendering(gallery), "a frame drawn")
    }

    function unload() {
        closeErrorDialog()
        shell.unload()
        entry = gallery = grid = effect = null
    }

    function part(name) {
        return findChild(gallery, name)
    }

    function guidsShown() {
        var guids = []
        for (var i = 0; i < gallery.currentPresets.count; ++i)
            guids.push(gallery.currentPresets.get(i).guid)
        return guids
    }

    function namesShown() {
        var names = []
        for (var i = 0; i < gallery.currentPresets.count; ++i)
            names.push(gallery.currentPresets.get(i).name)
        return names
    }

    // The living cell of a row (the grid creates the visible ones; cells
    // of a replaced list may linger until they are deleted).
    function cellAt(row) {
        var columns = Math.max(1, Math.floor(grid.width / grid.cellWidth))
        var x = (row % columns + 0.5) * grid.cellWidth
        var y = (Math.floor(row / columns) + 0.5) * grid.cellHeight
        var cell = null
        tryVerify(function () {
            cell = grid.itemAt(x, y)
            return !!cell
        }, 2000, "a cell for row " + row)
        return cell
    }

    function widen(width) {
        entry.rightPanel.width = width
        tryCompare(part("tBar"), "width", width)
    }

    function clickCell(row) {
        grid.positionViewAtIndex(row, GridView.Contain)
        var cell = cellAt(row)
        mouseClick(findChild(cell, "cellArea"))
        return cell
    }

    // The error dialog the gallery created last, or null.
    function errorText() {
        var holder = shell.objectCreator.lastCreated
        var text = holder ? findChild(holder, "genericTextureBrowserErrorDialogText") : null
        return text ? text.text : null
    }

    function closeErrorDialog() {
        var holder = shell.objectCreator.lastCreated
        var dialog = holder ? findChild(holder, "genericTextureBrowserErrorDialog") : null
        if (dialog)
            dialog.close()
        shell.objectCreator.lastCreated = null
    }
}
