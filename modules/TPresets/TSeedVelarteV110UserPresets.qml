import QtQuick 2.5
import TBase 1.0

// Import of the user's own 1.x presets with new guids, linked by name to the
// painterly categories the store already has.
TSeedLegacyImport {
    readonly property var pseudoCategories: ["All Effects", "My Presets"]

    function categoryMap() {
        var map = {}
        local.query("SELECT c.guid AS guid, i.en_US AS name FROM presetCategory AS c JOIN internationalString AS i "
                    + "ON i.string_type_guid = c.name_guid WHERE c.module_uid = 'TVelarte';")
            .forEach(function (row) { map[row.name] = row.guid })
        console.log(JSON.stringify(map))
        return map
    }

    function run() {
        if (local.alreadyRanMigration(key) || !legacyAvailable("VelarteUser"))
            return
        startCollecting()
        try {
            var categories = categoryMap()
            local.queryLegacy("SELECT name, params, tags FROM presets;", "VelarteUser").forEach(function (row) {
                var preset = collectPreset(row, TUtils.jsonGuid)
                tagNames(row.tags, 2).forEach(function (name) {
                    if (pseudoCategories.indexOf(name) < 0 && categories.hasOwnProperty(name))
                        collected.preset_category.push([preset, categories[name]])
                })
            })
        } catch (error) {
            console.log(error.message || error)
            return
        }
        local.queryBatch(presetStatements(false).concat([migrationInsert()]))
    }
}
