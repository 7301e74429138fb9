import QtQuick 2.5
import QtTest 1.1
import TBase 1.0
import "../qml"

// The gallery's tool bar: the controls a width shows and the filters a
// refresh then uses, the sort labels by community scope, the hidden community
// box, the search field and the saved category index.
TestShell {
    id: shell

    GalleryTestCase {
        id: tc
        name: "GalleryToolBar"
        shell: shell

        SignalSpy {
            id: syncSpy
            signalName: "syncProgress"
        }

        function init() {
            clearStore()
        }

        function cleanup() {
            unload()
        }

        function sortLabels() {
            var menu = part("sortDownMenu")
            var labels = []
            for (var i = 0; i < menu.items.length; ++i)
                labels.push(menu.items[i].text + (menu.items[i].checked ? "*" : ""))
            return labels
        }

        // Every filter set away from its default: category "Alpha", scope
        // "Both", sort "(Z-A)", search "ta". A hidden control keeps its value
        // but the query does not use it.
        function test_the_width_decides_controls_and_filters_data() {
            return [
                { tag: "320", width: 320, shown: "category selector", names: ["Alpha", "Beta"] },
                { tag: "350", width: 350, shown: "category selector", names: ["Alpha", "Beta"] },
                { tag: "351", width: 351, shown: "sort category selector", names: ["Beta", "Alpha"] },
                { tag: "450", width: 450, shown: "sort category selector", names: ["Beta", "Alpha"] },
                { tag: "451", width: 451, shown: "sort community category selector", names: ["Delta", "Beta", "Alpha"] },
                { tag: "630", width: 630, shown: "sort community category selector", names: ["Delta", "Beta", "Alpha"] },
                { tag: "631", width: 631, shown: "sort community category search", names: ["Delta", "Beta"] },
                { tag: "320 searching", width: 320, search: true, shown: "search selector", names: ["Beta"] }
            ]
        }

        function test_the_width_decides_controls_and_filters(data) {
            var alpha = addCategory("Alpha")
            addPreset("Alpha", 0.1, [alpha])
            addPreset("Beta", 0.2, [alpha], { "shared_by": "someone" })
            addPreset("Gamma", 0.3)
            addPreset("Delta", 0.4, [alpha], { "shared_by": "someone", "local": 0 })
            load(3)
            widen(data.width)
            if (data.search)
                part("presetEditMenuItemSearch").trigger()
            gallery.setCommunityDropDownToIndex(2)
            part("sortDownMenu").items[1].trigger()
            part("searchTextField").text = "ta"
            gallery.refreshPresets()

            var shown = [["sort", "cbSort"], ["community", "cbCommunity"], ["category", "cbCategory"],
                         ["search", "searchTextField"], ["selector", "cbSelector"]]
                .filter(function (control) { return part(control[1]).visible })
                .map(function (control) { return control[0] })
            compare(shown.join(" "), data.shown)
            verify(part("expandPresetGalleryButton").visible && part("goToEditingPanelButton").visible)
            compare(namesShown(), data.names)
        }

        // At every width the shown controls stand apart, left to right,
        // the first of the right-hand cluster clear of "Browse", and the
        // community box shows each of its entries unelided.
        function test_the_controls_stand_apart_data() {
            return [
                { tag: "351", width: 351 },
                { tag: "351 searching", width: 351, search: true },
                { tag: "451", width: 451 },
                { tag: "451 searching", width: 451, search: true },
                { tag: "631", width: 631 },
                { tag: "640, the wide browse view", width: 640 },
                { tag: "900", width: 900 }
            ]
        }

        function test_the_controls_stand_apart(data) {
            load()
            widen(data.width)
            if (data.search)
                part("presetEditMenuItemSearch").trigger()
            var bar = part("tBar")
            var order = ["expandPresetGalleryButton", "cbSort", "cbCommunity", "cbCategory", "searchTextField",
                         "cbSelector", "goToEditingPanelButton"]
            var shown = order.map(part).filter(function (control) { return control.visible })
            verify(shown.length >= 4, "Browse, sort, a box and Edit at " + data.width)
            for (var i = 1; i < shown.length; ++i) {
                var end = shown[i - 1].mapToItem(bar, shown[i - 1].width, 0).x
                var start = shown[i].mapToItem(bar, 0, 0).x
                // The selector overlaps the Edit button by design.
                var room = shown[i].objectName === "goToEditingPanelButton" ? -10 : (i === 1 ? 5 : 0)
                verify(start - end >= room, shown[i - 1].objectName + " ends at " + end + ", "
                       + shown[i].objectName + " starts at " + start)
            }
            verify(shown[shown.length - 1].mapToItem(bar, shown[shown.length - 1].width, 0).x <= bar.width)

            var box = part("cbCommunity")
            if (!box.visible)
                return
            var label = findChild(box, "label")
            for (var entry = 0; entry < box.count; ++entry) {
                box.currentIndex = entry
                verify(!label.truncated, box.currentText + " elided in a box " + box.width + " wide")
            }
        }

        // Whether a synchronisation is under way, as the store's own helper
        // knows it: one that fails (the service is a closed port here) ends
        // without a signal.
        function syncRunning() {
            var parts = shell.database.dbSync.resources
            for (var i = 0; i < parts.length; ++i) {
                if (parts[i].running !== undefined)
                    return parts[i].running
            }
            fail("the synchronisation's helper")
        }

        function test_the_community_scope_sets_the_sort_labels() {
            addPreset("P1", 0.1)
            load()
            widen(451)
            part("sortDownMenu").items[1].trigger()
            addPreset("P2", 0.2)
            tryVerify(function () { return !syncRunning() }, 5000, "the synchronisation the saving asked for ends")
            syncSpy.target = shell.database.dbSync
            syncSpy.clear()
            part("cbCommunity").currentIndex = 1
            compare(sortLabels(), ["(A-Z)*", "(Z-A)", "New", "Downloads"])
            compare(syncSpy.count, 1, "a synchronisation starts")
            compare(namesShown(), [], "refreshed: nothing shared")
            part("sortDownMenu").items[1].trigger()
            tryVerify(function () { return !syncRunning() }, 5000, "the synchronisation ends")
            syncSpy.clear()
            // One started now would report its start at once.
            part("cbCommunity").currentIndex = 0
            compare(sortLabels(), ["(A-Z)*", "(Z-A)"])
            compare(namesShown(), ["P1", "P2"])
            compare(syncSpy.count, 0, "no synchronisation for Local")
        }

        function test_the_hidden_community_box_changes_only_its_index() {
            addPreset("P1", 0.1)
            load()
            addPreset("P2", 0.2)
            gallery.setCommunityDropDownToIndex(2)
            compare(part("cbCommunity").currentIndex, 2)
            compare(sortLabels(), ["(A-Z)*", "(Z-A)"])
            compare(namesShown(), ["P1"])
        }

        function test_the_search_field_takes_word_characters_and_queries_on_return() {
            addPreset("ab one", 0.1)
            addPreset("xy", 0.2)
            load()
            widen(631)
            var field = part("searchTextField")
            mouseClick(field)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Minus)
            keyClick(Qt.Key_B)
            compare(field.text, "ab")
            compare(namesShown(), ["ab one", "xy"], "typing alone does not query")
            keyClick(Qt.Key_P)
            keyClick(Qt.Key_Backspace)
            verify(entry.actions.actShowPreset.checked, "P typed into the field is only a letter")
            keyClick(Qt.Key_Return)
            compare(namesShown(), ["ab one"])
        }

        function test_the_category_index_is_saved_at_once_and_used_by_reset() {
            addCategory("Alpha")
            addCategory("Beta")
            load(3)
            gallery.setCurrentCategoryByIndex(4)
            compare(shell.settings.savedCategory, 4)
            shell.settings.savedCategory = 1
            gallery.reset()
            compare(part("cbCategory").currentIndex, 1)
            compare(gallery.resetCount, 1)
            unload()
            load(2)
            compare(part("cbCategory").currentIndex, 2, "a new gallery starts at the saved index")
        }

        // The saved index is shared by all modules: one of another module's
        // categories is past the end of a module without categories.
        function test_a_saved_index_past_the_categories_starts_at_all() {
            addPreset("P1", 0.1)
            addPreset("P2", 0.2)
            load(3)
            compare(part("cbCategory").currentIndex, 0)
            compare(part("cbCategory").currentCategory.text, "All")
            compare(namesShown(), ["P1", "P2"])
            gallery.reset()
            compare(namesShown(), ["P1", "P2"], "after reset")
            compare(shell.settings.savedCategory, 3, "the other modules' index is kept")
        }
    }
}
