import QtQuick 2.5
import TBase 1.0

// What the two imports of the 1.x presets share: the rows of one imported
// preset, its converted parameters and its tag names. An import whose 1.x
// file is missing is skipped (opening it would create an empty one) and
// stays pending.
TSeed {
    readonly property string spriteNodeType: "053d4087-9958-4222-9429-935d1329ca0c"

    // Rows of the imported presets, table by table.
    property var collected: ({})

    function startCollecting() {
        collected = { "string_type": [], "internationalString": [], "preset": [], "preset_category": [],
                      "preset_texture": [], "presetCategory": [], "categoryTexts": [], "categoryNames": [] }
    }

    function legacyAvailable(legacyName) {
        if (local.storeFile.databaseExists(legacyName))
            return true
        console.log("TSeed::run() - no 1.x database \"" + legacyName + "\": " + key + " waits for it")
        return false
    }

    function convertedParams(text) {
        var params = TUtils.stringToPreset(text)
        params["version"] = 101
        params["className"] = "TVelarte"
        return TUtils.presetToString(params)
    }

    // The category names of a tags text once its framing characters are dropped.
    function tagNames(tags, dropFront) {
        if (typeof tags !== "string")
            throw "a 1.x preset without tags"
        return tags.substring(dropFront, tags.length - 1).split("''")
    }

    // Collects the name and description texts and the preset row; the
    // guids, drawn in the order NS, NI, DI, DS, P, come from draw().
    function collectPreset(legacyRow, draw, creator) {
        var ns = draw(), ni = draw(), di = draw(), ds = draw(), preset = draw()
        collected.string_type.push([ns], [ds])
        collected.internationalString.push([ni, ns, legacyRow.name], [di, ds, "Velarte description"])
        var row = [preset, convertedParams(legacyRow.params), spriteNodeType, ns, ds, "TVelarte", "TVelarte", "101"]
        if (creator)
            row.push(creator)
        collected.preset.push(row)
        return preset
    }

    function presetStatements(withCreator) {
        var columns = ["guid", "params", "parentNode_guid", "name_guid", "description_guid", "module_uid", "className", "version"]
        if (withCreator)
            columns.push("created_by")
        return [].concat(
            insert("string_type", ["guid"], collected.string_type),
            insert("internationalString", ["guid", "string_type_guid", "en_US"], collected.internationalString),
            insert("preset", columns, collected.preset),
            insert("preset_category", ["preset_guid", "presetCategory_guid"], collected.preset_category))
    }
}
