import QtQuick 2.5
import QtQuick.Dialogs 1.2
import QtTest 1.1
import TLightFlare 1.0
import "qrc:/TLightFlare"

// The preference loader and its dialog: Clear stores at once, and the
// dialog opens again after OK and after it was dismissed.
Item {
    id: root
    width: 600
    height: 400

    TMainPreferrence { id: preference }

    TestCase {
        name: "Preferences"
        when: windowShown

        function opened() {
            tryVerify(function () { return preference.item !== null && preference.item.visible }, 3000)
            return preference.item
        }

        function test_clearStoresAtOnceAndTheDialogOpensAgain_data() {
            return [{tag: "after OK", close: function (d) { d.click(StandardButton.Ok) }},
                    {tag: "dismissed", close: function (d) { d.close() }},
                    {tag: "hidden", close: function (d) { d.visible = false }}]
        }
        function test_clearStoresAtOnceAndTheDialogOpensAgain(data) {
            compare(preference.settings.category, "LightFlare")
            preference.settings.initialExampleImage = "file:///tmp/start.jpg"
            preference.open()
            var dialog = opened()
            compare(dialog.settings, preference.settings)
            var text = findChild(dialog, "autoImage")
            compare(text.text, "file:///tmp/start.jpg")
            var clear = findChild(dialog, "clearButton")
            verify(clear !== null)
            clear.clicked()
            compare(String(preference.settings.initialExampleImage), "", "written before OK")
            compare(text.text, "")
            data.close(dialog)
            tryCompare(preference, "status", Loader.Null)
            preference.open()
            verify(opened() !== dialog, "a fresh dialog")
            opened().close()
            tryCompare(preference, "status", Loader.Null)
        }
    }
}
