import QtQuick 2.5

// A developer's test page of the painterly module; no screen loads it.
Item {
    property QtObject debug: QtObject {
        property bool categoryOutput: false
    }

    // Fetches the module's real preset categories (no pseudo categories).
    function testPresetDatabaseSeedingFunction() {
        var categories = tDatabase.preset.getCategories(false)
    }
}
