import QtQuick 2.5
import QtQuick.Window 2.2
import QtTest 1.1
import TControls 1.0

// The "Save Effect" window as the module frame uses it: created from its URL
// for one save, wired, shown, answered, gone. The preset store is a stand-in
// whose preset controller records its calls.
Item {
    id: root
    width: 100
    height: 100

    property var categories: [{ guid: "g-a", text: "Alpha" }, { guid: "g-b", text: "Beta" },
                              { guid: "g-c", text: "Gamma" }]
    property var packs: []
    property var storeCalls: []
    property var saved: []
    // Guarded: null once the window is gone.
    property QtObject window: null

    QtObject {
        id: tDatabase
        property QtObject preset: QtObject {
            function getCategories() {
                root.storeCalls.push({ name: "getCategories", args: Array.prototype.slice.call(arguments) })
                return root.categories.slice()
            }
            function getPresetPacks() {
                root.storeCalls.push({ name: "getPresetPacks", args: Array.prototype.slice.call(arguments) })
                return root.packs.slice()
            }
        }
    }

    TestCase {
        id: testCase
        name: "TEffectSaveDialog"
        when: windowShown

        function init() {
            root.packs = []
            root.storeCalls = []
            root.saved = []
        }

        function cleanup() {
            if (root.window !== null)
                root.window.destroy()
        }

        // As the callers do: create, connect, hand over the settings, show
        // (open is the light-flare editor's way of showing it).
        function openWindow() {
            var component = Qt.createComponent("qrc:///TControls/TEffectSaveDialog.qml")
            compare(component.status, Component.Ready, component.errorString())
            root.window = component.createObject(root)
            verify(root.window !== null)
            root.window.savePreset.connect(function(name, desc, params, categories, packs, favorite) {
                root.saved.push({ name: name, desc: desc, params: params, categories: categories, packs: packs,
                                  favorite: favorite, windowVisible: root.window.visible })
            })
            root.window.presetParams = "{\"className\":\"TVelarte\"}"
            root.window.open()
            // Without a window manager activation waits for the display,
            // which is slow while many tests share it.
            root.window.requestActivate()
            tryVerify(function() { return root.window.active }, 20000, "the window never became active")
            return root.window
        }

        function control(name) {
            var item = findChild(root.window.contentItem, name)
            verify(item !== null, "no control " + name)
            return item
        }

        function clickOk() {
            mouseClick(control("okButton"))
        }

        function verifyGone() {
            tryVerify(function() { return root.window === null }, 5000, "the window still exists")
        }

        function test_windowAndDefaults() {
            var w = openWindow()
            compare(w.title, "Save Effect")
            compare(w.modality, Qt.ApplicationModal)
            compare(w.width, 600)
            compare(w.minimumWidth, 600)
            compare(w.maximumWidth, 600)
            verify(w.height > 0)
            compare(w.minimumHeight, w.height)
            compare(w.maximumHeight, w.height)
            verify(Qt.colorEqual(w.color, "#F5F5F5"))
            compare(w.presetName, "")
            compare(w.presetDesc, "")
            compare(w.presetFavorite, false)
            compare(w.presetNode, "")
            compare(w.effect, null)
            compare(w.selectedPresetCategories, [])
            compare(w.presetPacks, [])
            compare(control("presetNameField").placeholderText, "Effect name")
            compare(control("presetDescField").placeholderText, "Effect description")
            tryVerify(function() { return w.presetNameField.activeFocus }, 5000, "the name field has no focus")
            var calls = root.storeCalls.slice().sort(function(a, b) { return a.name < b.name ? -1 : 1 })
            compare(calls, [{ name: "getCategories", args: [false] }, { name: "getPresetPacks", args: [] }])
        }

        function test_categoriesOffered() {
            var w = openWindow()
            compare(w.selectableCategories, root.categories)
            for (var i = 0; i < root.categories.length; ++i) {
                var box = control("category_" + root.categories[i].guid)
                compare(box.text, root.categories[i].text)
                verify(!box.checked)
            }
        }

        function test_emptyNameIsRefused() {
            var w = openWindow()
            control("presetDescField").insert(0, "no name")
            clickOk()
            compare(root.saved.length, 0)
            verify(w.visible)
            var notice = findChild(w, "emptyPresetNameDialog")
            verify(notice !== null)
            verify(notice.visible)
            compare(notice.title, "Empty Effect Name")
            compare(notice.text, "Please name your effect.")
            tryVerify(function() { return w.presetNameField.activeFocus }, 5000, "the name field has no focus")
            notice.close()

            w.presetNameField.insert(0, "Named")
            clickOk()
            compare(root.saved.length, 1)
            compare(root.saved[0].name, "Named")
            verifyGone()
        }

        // The receivers run before the window closes; it is destroyed after.
        function test_okEmitsTheChoices() {
            var w = openWindow()
            w.presetNameField.insert(0, "Oil sketch  ")
            control("presetDescField").insert(0, "warm tones")
            mouseClick(control("category_g-b"))
            mouseClick(control("category_g-a"))
            mouseClick(control("presetFavoriteBox"))
            w.presetNode = "TNodeRoot"
            clickOk()
            compare(root.saved, [{ name: "Oil sketch  ", desc: "warm tones", params: "{\"className\":\"TVelarte\"}",
                                   categories: ["g-b", "g-a"], packs: [], favorite: true, windowVisible: true }])
            verifyGone()
        }

        function test_categoryUnchecked() {
            var w = openWindow()
            mouseClick(control("category_g-a"))
            mouseClick(control("category_g-c"))
            mouseClick(control("category_g-a"))
            compare(w.selectedPresetCategories, ["g-c"])
            mouseClick(control("category_g-c"))
            compare(w.selectedPresetCategories, [])
        }

        function test_nameInput_data() {
            return [
                { tag: "letters, digits, underscore, blank", typed: ["Paint_2 me"], name: "Paint_2 me" },
                { tag: "leading blank refused", typed: [" ", "Oil"], name: "Oil" },
                { tag: "hyphen refused", typed: ["a", "-", "b"], name: "ab" },
                { tag: "accented letter refused", typed: ["caf", "\u00e9"], name: "caf" },
                { tag: "trailing blanks kept", typed: ["Oil  "], name: "Oil  " }
            ]
        }

        // Each piece is one edit at the end of the field, as typing or a paste.
        function test_nameInput(data) {
            var w = openWindow()
            for (var i = 0; i < data.typed.length; ++i)
                w.presetNameField.insert(w.presetNameField.length, data.typed[i])
            compare(w.presetName, data.name)
        }

        function test_descriptionInput_data() {
            return [
                { tag: "words and blanks", typed: ["warm tones 2"], desc: "warm tones 2" },
                { tag: "accented letters", typed: ["caf\u00e9 cr\u00e8me"], desc: "caf\u00e9 cr\u00e8me" },
                { tag: "full stop refused", typed: ["warm", ".", " tones"], desc: "warm tones" },
                { tag: "comma refused", typed: ["warm", ",", "x"], desc: "warmx" }
            ]
        }

        function test_descriptionInput(data) {
            openWindow()
            var field = control("presetDescField")
            for (var i = 0; i < data.typed.length; ++i)
                field.insert(field.length, data.typed[i])
            compare(root.window.presetDesc, data.desc)
        }

        function test_closingEmitsNothing_data() {
            return [
                { tag: "Cancel", byButton: true },
                { tag: "title bar", byButton: false }
            ]
        }

        function test_closingEmitsNothing(data) {
            var w = openWindow()
            w.presetNameField.insert(0, "Kept")
            if (data.byButton)
                mouseClick(control("cancelButton"))
            else
                w.close()
            verifyGone()
            compare(root.saved.length, 0)
        }

        function test_packSectionHiddenWithoutPacks() {
            openWindow()
            compare(root.window.presetPacks, [])
            var label = findChild(root.window.contentItem, "packLabel")
            verify(label !== null)
            verify(!label.visible)
        }

        // At most one pack; unchecking it leaves none.
        function test_packChoice() {
            root.packs = [{ guid: "p-1", text: "Autumn" }, { guid: "p-2", text: "Winter" }]
            var w = openWindow()
            verify(findChild(w.contentItem, "packLabel").visible)
            mouseClick(control("pack_p-1"))
            compare(w.presetPacks, ["p-1"])
            mouseClick(control("pack_p-2"))
            compare(w.presetPacks, ["p-2"])
            verify(!control("pack_p-1").checked)
            mouseClick(control("pack_p-2"))
            compare(w.presetPacks, [])
            mouseClick(control("pack_p-1"))
            w.presetNameField.insert(0, "Packed")
            clickOk()
            compare(root.saved.length, 1)
            compare(root.saved[0].packs, ["p-1"])
        }
    }
}
